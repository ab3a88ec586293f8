/*
 * Ties a module to the global dispatcher: registering a panel subscribes the module to the show
 * and hide events, the handlers pick out their requests by module ID, and the destructor
 * unsubscribes. A show hands its list payload to loadResAndShow; a hide is counted and, if there
 * is a panel, passed on to it.
 */
#include "frame/base_module.h"

#include "frame/event_dispatcher.h"
#include "frame/ui/base_panel.h"

namespace kestrel::ui::basic {

using kestrel::basic::EventData;
using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

bool BaseModule::AutoUnloadResMode = false;

BaseModule::~BaseModule() {
  if (panelInitEvent.empty()) return;  // never registered a panel
  auto& global = EventDispatcher::globalDispatcher();
  // These listeners are bound to `this`; left in the dispatcher, they would be called on a
  // destroyed module.
  global.RemoveEventListener(ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &BaseModule::onShowEvent));
  global.RemoveEventListener(ModuleEvent::HIDE_MAIN_VIEW, Listener::of(this, &BaseModule::onHideEvent));
}

void BaseModule::registerPanel(std::int8_t id, std::optional<std::string> prefab, std::optional<std::string> res,
                               std::vector<std::string> refs) {
  moduleID = id;
  prefabName = std::move(prefab);
  moduleRes = std::move(res);
  refRes = std::move(refs);
  panelInitEvent = "InitPanel" + std::to_string(id);
  auto& global = EventDispatcher::globalDispatcher();
  global.AddEventListener(ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &BaseModule::onShowEvent));
  global.AddEventListener(ModuleEvent::HIDE_MAIN_VIEW, Listener::of(this, &BaseModule::onHideEvent));
}

void BaseModule::onShowEvent(EventData& eventData) {
  if (eventData.intVal != moduleID) return;
  showTabName = eventData.strVal;
  loadResAndShow(eventData.aryVal);
}

void BaseModule::onHideEvent(EventData& eventData) {
  if (eventData.intVal != moduleID) return;
  // Counted even when there is no panel yet, since a show may still be loading it.
  ++hides_;
  if (BasePanel<>* panel = getPanel()) panel->Hide();
}

}  // namespace kestrel::ui::basic

namespace kestrel::basic {
const char* toString(LoadStateEnum state) {
  switch (state) {
    case LoadStateEnum::EMPTY:
      return "EMPTY";
    case LoadStateEnum::LOADING:
      return "LOADING";
    case LoadStateEnum::LOADED:
      return "LOADED";
  }
  // Reached only with a value outside the enumerators.
  return "?";
}
}  // namespace kestrel::basic
