/*
 * Dispatches one ShowAlertTip event on the global dispatcher, with alertTip as its objVal payload.
 */
#include "frame/tip_commands.h"

#include "frame/event_dispatcher.h"

namespace modules::tipmanager {

void ShowAlertCmd::execute() {
  kestrel::basic::EventData e(TipManagerEvent::ShowAlertTip, alertTip);
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(e);
}

}  // namespace modules::tipmanager
