/*
 * Asks for the common tip through a global event when the pointer enters and hides the tip module
 * when the pointer leaves or the object is disabled.
 */
#include "screens/comm_tip_item.h"

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/tip_commands.h"

namespace modules::tipmanager {

void CommTipItem::OnPointerEnter(const engine::PointerEventData&) {
  showing_ = true;
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(TipManagerEvent::ShowCommTip,
                                                                    kestrel::basic::Args{title, info});
}

void CommTipItem::OnPointerExit(const engine::PointerEventData&) { hideOwnTip(); }

// Destroying an object disables it first, so this covers both.
void CommTipItem::OnDisable() {
  // Without this check, disabling an item the pointer is not on would hide the tip of another one.
  if (showing_) hideOwnTip();
}

void CommTipItem::hideOwnTip() {
  showing_ = false;
  kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
}

}  // namespace modules::tipmanager
