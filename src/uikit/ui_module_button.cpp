/*
 * Turns a left click into one view command, built from the button's fields and executed at once.
 */
#include "uikit/ui_module_button.h"

#include "frame/commands.h"

void UIModuleButton::OnPointerClick(const engine::PointerEventData& data) {
  if (data.button != engine::PointerButton::Left) return;
  if (clickMode != 0)
    kestrel::ui::HideViewCmd(moduleID).execute();
  else
    kestrel::ui::ShowViewCmd(moduleID, tabName).execute();
}
