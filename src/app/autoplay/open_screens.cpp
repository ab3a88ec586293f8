/*
 * Show and hide events from the global dispatcher maintain a list of open module ids, oldest
 * first, and a map of the arguments last seen for each. Hiding touches the list alone, so the
 * arguments outlast the screen until its next show replaces them.
 */
#include "app/autoplay/open_screens.h"

#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"

namespace app::autoplay {

using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

OpenScreens::OpenScreens() {
  EventDispatcher& global = EventDispatcher::globalDispatcher();
  // Heard first: a module that closes itself while it is being shown (an event that cannot start)
  // hides it before the later listeners of the show run.
  global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &OpenScreens::onShow), true);
  global.AddEventListener(kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW, Listener::of(this, &OpenScreens::onHide), true);
}

OpenScreens::~OpenScreens() {
  EventDispatcher& global = EventDispatcher::globalDispatcher();
  global.RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &OpenScreens::onShow));
  global.RemoveEventListener(kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW, Listener::of(this, &OpenScreens::onHide));
}

// Searches from the newest end and skips ids not asked for: with 3, 7 and 9 open, asking among 3
// and 7 gives 7.
int OpenScreens::top(const std::vector<int>& among) const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (std::ranges::find(among, *it) != among.end()) return *it;
  return -1;
}

void OpenScreens::onShow(kestrel::basic::EventData& e) {
  // Dropped first, so that a screen shown again moves to the end and is listed once.
  std::erase(open_, e.intVal);
  open_.push_back(e.intVal);
  args_[e.intVal] = e.aryVal;
}

const kestrel::basic::Args& OpenScreens::argsOf(int moduleID) const {
  // Static, because the reference handed out for a module never shown must outlive the call.
  static const kestrel::basic::Args none;
  const auto found = args_.find(moduleID);
  return found == args_.end() ? none : found->second;
}

void OpenScreens::onHide(kestrel::basic::EventData& e) { std::erase(open_, e.intVal); }

}  // namespace app::autoplay
