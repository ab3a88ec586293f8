/*
 * Wires a dialog's two buttons to closures, skipping the button whose view or callback was not
 * given.
 */
#include "uikit/comm_button_ui.h"

#include "frame/ui/base_panel.h"
#include "platform/ui/widgets/ui_event_listener.h"

void CommButtonUI::regButtons(engine::GameObject* closeView, std::function<void()> onConfirm) {
  if (closeView) {
    // The click comes long after this call, so the closure holds a Ref and does nothing once the
    // view is gone.
    engine::Ref<engine::GameObject> view = closeView;
    engine::UIEventListener::bindVoidClickAction(getUIObject("btn_exit"), [view] {
      if (!view) return;
      if (auto* panel = view->GetComponent<kestrel::ui::basic::BasePanel<void>>())
        panel->Hide();
      else
        view->SetActive(false);
    });
  }
  if (onConfirm) engine::UIEventListener::bindVoidClickAction(getUIObject("btn_confirm"), std::move(onConfirm));
}
