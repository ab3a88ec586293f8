/*
 * Turns each command into one event on the global dispatcher: the module ID travels in intVal, the
 * tab name in strVal and the arguments in aryVal.
 */
#include "frame/commands.h"

#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"

namespace kestrel::ui {

using kestrel::basic::EventData;
using kestrel::basic::EventDispatcher;

void ShowViewCmd::execute() {
  EventData e;
  e.eventType = ModuleEvent::SHOW_MAIN_VIEW;
  e.intVal = moduleID;
  e.strVal = tabName;
  e.aryVal = aryObj;
  EventDispatcher::globalDispatcher().DispatchEvent(e);
}

void HideViewCmd::execute() {
  EventDispatcher::globalDispatcher().DispatchEvent(ModuleEvent::HIDE_MAIN_VIEW, moduleID);
}

}  // namespace kestrel::ui
