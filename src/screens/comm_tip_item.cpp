#include "screens/comm_tip_item.h"

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/tip_commands.h"

namespace modules::tipmanager {

void CommTipItem::OnPointerEnter(const engine::PointerEventData&) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(TipManagerEvent::ShowCommTip,
                                                                    kestrel::basic::Args{title, info});
}

void CommTipItem::OnPointerExit(const engine::PointerEventData&) {
  kestrel::ui::HideViewCmd(ModuleEnum::TipManager).execute();
}

}  // namespace modules::tipmanager
