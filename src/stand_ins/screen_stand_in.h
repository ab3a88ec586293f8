#pragma once
// Base of the stand-ins: headless objects that play the part a screen plays in the flow of a fight or
// a run, for as long as that screen has no template in the packs (showing it only logs the missing
// template). Each listens on the global dispatcher from its construction to its destruction and calls
// the screen's contract, as the real screen will. One stand-in per screen; it goes when the screen
// comes.
#include <string>
#include <utility>
#include <vector>

#include "frame/event_data.h"
#include "frame/event_dispatcher.h"

namespace standins {

class ScreenStandIn {
 public:
  ScreenStandIn(const ScreenStandIn&) = delete;
  ScreenStandIn& operator=(const ScreenStandIn&) = delete;

 protected:
  ScreenStandIn() = default;
  ~ScreenStandIn() {
    for (const auto& [event, listener] : heard_)
      kestrel::basic::EventDispatcher::globalDispatcher().RemoveEventListener(event, listener);
  }

  template <class T>
  void hear(const char* event, void (T::*handler)(kestrel::basic::EventData&)) {
    auto listener = kestrel::basic::Listener::of(static_cast<T*>(this), handler);
    kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(event, listener);
    heard_.emplace_back(event, std::move(listener));
  }

 private:
  std::vector<std::pair<std::string, kestrel::basic::Listener>> heard_;
};

}  // namespace standins
