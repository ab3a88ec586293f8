/*
 * Gets or creates the action scope of an object and puts a default press on its Confirm action.
 */
#include "screens/rest/rest_keys.h"

namespace modules::rest {

engine::ActionScope& scopeOf(engine::GameObject& part) {
  auto* scope = part.GetComponent<engine::ActionScope>();
  return scope ? *scope : *part.AddComponent<engine::ActionScope>();
}

void pressWithNothingFocused(engine::GameObject& part, engine::Component& owner, std::function<void()> press) {
  engine::ActionScope& scope = scopeOf(part);
  scope.on(engine::InputAction::Confirm, owner, [scope = engine::Ref<engine::ActionScope>(&scope), press] {
    // Tested at each Confirm, not at binding; a destroyed scope or a focused control leaves
    // `press` uncalled.
    if (!scope || scope->focused()) return false;
    press();
    return true;
  });
}

}  // namespace modules::rest
