/*
 * Registers two member functions with the global dispatcher, filters the show and hide events by
 * module number and passes the matching ones to stored callbacks. listen() stores the number and
 * callbacks before it registers, and the destructor unregisters through stop(), so the dispatcher
 * is left with no listener bound to a destroyed object.
 */
#pragma once
// Hears a module's screen being shown and hidden, so that its service runs the visit's rules
// whether or not the screen itself could be built. Held by the module; stops listening with it.
#include <cstdint>
#include <functional>
#include <utility>

#include "frame/event_data.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"

namespace modules::adventure {

class ScreenVisit {
 public:
  using Shown = std::function<void(const kestrel::basic::Args&)>;
  using Hidden = std::function<void()>;

  ScreenVisit() = default;
  // Listeners are bound to this object's address, so a copy would claim to be listening without
  // being registered itself.
  ScreenVisit(const ScreenVisit&) = delete;
  ScreenVisit& operator=(const ScreenVisit&) = delete;
  ~ScreenVisit() { stop(); }

  void listen(std::int32_t moduleID, Shown shown, Hidden hidden) {
    // Calling listen() again replaces the earlier registration instead of adding a second one.
    stop();
    moduleID_ = moduleID;
    shown_ = std::move(shown);
    hidden_ = std::move(hidden);
    auto& global = kestrel::basic::EventDispatcher::globalDispatcher();
    global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                            kestrel::basic::Listener::of(this, &ScreenVisit::onShow));
    global.AddEventListener(kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                            kestrel::basic::Listener::of(this, &ScreenVisit::onHide));
    listening_ = true;
  }

 private:
  std::int32_t moduleID_ = 0;
  Shown shown_;
  Hidden hidden_;
  bool listening_ = false;

  void stop() {
    if (!listening_) return;
    auto& global = kestrel::basic::EventDispatcher::globalDispatcher();
    global.RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                               kestrel::basic::Listener::of(this, &ScreenVisit::onShow));
    global.RemoveEventListener(kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                               kestrel::basic::Listener::of(this, &ScreenVisit::onHide));
    listening_ = false;
  }
  void onShow(kestrel::basic::EventData& e) {
    // Shows of other modules arrive here too. An empty callback is skipped, so an owner may pass
    // nullptr for the side it does not need.
    if (e.intVal == moduleID_ && shown_) shown_(e.aryVal);
  }
  void onHide(kestrel::basic::EventData& e) {
    if (e.intVal == moduleID_ && hidden_) hidden_();
  }
};

}  // namespace modules::adventure
