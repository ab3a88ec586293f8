/*
 * Binds Back and Confirm on a screen's scope to whichever buttons the screen names at that moment,
 * and presses them through the event system.
 */
#include "screens/shop/page_keys.h"

#include "platform/input/action_scope.h"
#include "platform/input/event_system.h"

namespace modules::shop {

bool pressShown(engine::GameObject* button) {
  if (!button || !button->activeInHierarchy()) return false;
  engine::EventSystem::current().pressWithoutPointer(*button);
  return true;
}

void bindPageKeys(engine::Component& owner, PageButtons buttons) {
  auto* scope = owner.GetComponent<engine::ActionScope>();
  if (!scope) scope = owner.gameObject().AddComponent<engine::ActionScope>();
  // The getter runs at each press, so the answer follows the shown page. `back` must be set; only
  // `confirm` may be left empty.
  scope->on(engine::InputAction::Back, owner, [back = buttons.back] { return pressShown(back()); });
  scope->on(engine::InputAction::Confirm, owner, [scope = engine::Ref<engine::ActionScope>(scope),
                                                  confirm = buttons.confirm] {
    if (!scope || scope->focused() || !confirm) return false;
    return pressShown(confirm());
  });
}

}  // namespace modules::shop
