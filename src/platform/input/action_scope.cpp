/*
 * Enabled scopes stand on one program-wide stack, and an action goes to the scope on its top.
 * There `take` first asks the registered handlers, then falls back to pressing or moving the
 * focus. Candidates for a move come from focus_navigation, and a press goes out through the
 * EventSystem, so confirming a focused object needs one running.
 */
#include "platform/input/action_scope.h"

#include <algorithm>
#include <iterator>

#include "platform/input/event_system.h"
#include "platform/input/focus_navigation.h"

namespace engine {

namespace {
// Enabled scopes in the order they were enabled; a scope leaves before it is destroyed.
std::vector<ActionScope*>& openScopes() {
  static std::vector<ActionScope*> scopes;
  return scopes;
}
}  // namespace

ActionScope* ActionScope::topmost() { return openScopes().empty() ? nullptr : openScopes().back(); }

ActionScope* ActionScope::of(const GameObject& go) {
  for (const GameObject* at = &go; at; at = at->parent())
    if (ActionScope* scope = at->GetComponent<ActionScope>()) return scope;
  return nullptr;
}

bool ActionScope::perform(InputAction action) {
  ActionScope* scope = topmost();
  return scope && scope->take(action);
}

void ActionScope::OnEnable() { openScopes().push_back(this); }

// Removed by value rather than popped, because a scope may close while others stand above it;
// enabling it again puts it on top.
void ActionScope::OnDisable() { std::erase(openScopes(), this); }

void ActionScope::on(InputAction action, Component& owner, Handler handler) {
  live_.handlers.push_back({action, Ref<Component>(&owner), std::move(handler)});
}

bool ActionScope::take(InputAction action) {
  std::erase_if(live_.handlers, [](const Entry& e) { return !e.owner; });
  // A handler may register others or end its owner: run over a copy of the ones asked.
  std::vector<Entry> asked;
  for (auto it = live_.handlers.rbegin(); it != live_.handlers.rend(); ++it)
    if (it->action == action) asked.push_back(*it);
  const Ref<ActionScope> self(this);
  // Each owner is checked right before its call, since a handler that ran earlier may have
  // disabled or destroyed it.
  for (const Entry& e : asked)
    if (e.owner && e.owner->isActiveAndEnabled() && e.handler()) return true;
  // A handler can return false and still have ended this scope; the fallbacks below read its
  // members.
  if (!self) return false;
  if (action == InputAction::Confirm) return pressFocused();
  return moveFocus(action);
}

GameObject* ActionScope::focused() const {
  // The reference stays when the object stops being focusable, so the focus returns once it is
  // focusable again.
  GameObject* go = live_.focus.get();
  return go && isFocusable(*go) ? go : nullptr;
}

void ActionScope::focus(GameObject* go) { live_.focus = go; }

void ActionScope::addGuest(GameObject& root) {
  // Adding a root twice would list its objects twice, so the old entry goes, along with dead ones.
  std::erase_if(live_.guests, [&root](const Ref<GameObject>& guest) { return !guest || guest.get() == &root; });
  live_.guests.emplace_back(&root);
}

bool ActionScope::moveFocus(InputAction action) {
  std::vector<GameObject*> list = focusablesUnder(gameObject());
  for (const Ref<GameObject>& guest : live_.guests)
    if (guest && guest->activeInHierarchy()) std::ranges::copy(focusablesUnder(*guest), std::back_inserter(list));
  const GameObject* current = focused();
  GameObject* next = nullptr;
  switch (action) {
    case InputAction::FocusNext: next = stepFocus(list, current, 1); break;
    case InputAction::FocusPrevious: next = stepFocus(list, current, -1); break;
    case InputAction::FocusLeft: next = focusToward(list, current, {-1, 0}); break;
    case InputAction::FocusRight: next = focusToward(list, current, {1, 0}); break;
    case InputAction::FocusUp: next = focusToward(list, current, {0, 1}); break;
    case InputAction::FocusDown: next = focusToward(list, current, {0, -1}); break;
    default: return false;
  }
  if (!next) return false;
  focus(next);
  return true;
}

bool ActionScope::pressFocused() {
  GameObject* go = focused();
  if (!go) return false;
  EventSystem::current().pressWithoutPointer(*go);
  return true;
}

}  // namespace engine
