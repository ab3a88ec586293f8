#pragma once
// The two program-wide dispatchers, emptied before and after a test; the UI one receives the
// global one's events as in the running game.
#include "frame/event_dispatcher.h"
#include "frame/ui_event_dispatcher.h"

namespace testsupport {

class CleanDispatchers {
 public:
  CleanDispatchers() { reset(true); }
  ~CleanDispatchers() { reset(false); }
  CleanDispatchers(const CleanDispatchers&) = delete;
  CleanDispatchers& operator=(const CleanDispatchers&) = delete;

  kestrel::basic::EventDispatcher& global = kestrel::basic::EventDispatcher::globalDispatcher();
  kestrel::basic::UIEventDispatcher& ui = kestrel::basic::UIEventDispatcher::globalUIDispatcher();

 private:
  void reset(bool forward) {
    global.RemoveAllEventListeners();
    ui.RemoveAllEventListeners();
    global.fromTransmitParent = ui.fromTransmitParent = false;
    global.transmitDispatcher = forward ? &ui : nullptr;
  }
};

}  // namespace testsupport
