/*
 * Routes a click on the backdrop and the Back action to one `dismiss`, which does nothing until
 * the dialog has set `onDismiss`. A dialog without a backdrop child still closes on Back.
 */
#include "screens/battle/dialog_dismiss.h"

#include "platform/input/action_scope.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets/ui_event_listener.h"

namespace modules::battle {

void DialogDismiss::Awake() {
  if (engine::GameObject* backdrop = gameObject().Find(kBackdrop))
    engine::UIEventListener::Get(*backdrop).onClick = [self = engine::Ref<DialogDismiss>(this)](engine::GameObject&) {
      if (self) self->dismiss();
    };
  auto* scope = GetComponent<engine::ActionScope>();
  // A scope already on the dialog is shared, not doubled.
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  scope->on(engine::InputAction::Back, *this, [this] {
    dismiss();
    return true;
  });
}

void DialogDismiss::dismiss() {
  if (onDismiss) onDismiss();
}

}  // namespace modules::battle
