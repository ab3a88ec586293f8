/*
 * Switches an object between named looks. ChangeToState passes a name to each UIState on the
 * object, and receive decides there whether to apply, undo or just remember it.
 */
#include "platform/ui/widgets/ui_state.h"

#include "platform/scene/transform.h"

namespace engine {

void UIState::ChangeToState(const std::string& name, bool revert) {
  for (UIState* state : gameObject().GetComponents<UIState>()) state->receive(name, revert);
}

void UIState::SetLastState(const std::string& name) {
  for (UIState* state : gameObject().GetComponents<UIState>()) state->lastState = name;
}

void UIState::receive(const std::string& name, bool revert) {
  if (revert) {
    if (name == stateName) SetBoolState(false);
    return;
  }
  // The name is noted even by states it does not match, so going A, B, A applies A again despite
  // ignorSameState.
  if (ignorSameState && name == lastState) return;
  lastState = name;
  if (name != stateName) return;
  SetBoolState(true);
  // Stops at the shorter list, so an item without a position stays where it is.
  for (std::size_t i = 0; i < moveItems.size() && i < movePos.size(); ++i)
    if (GameObject* item = moveItems[i].get(); item && item->rectTransform())
      item->rectTransform()->anchoredPosition = movePos[i];
}

void UIState::SetBoolState(bool on) {
  for (const auto& item : showItems)
    if (item) item->SetActive(on);
  for (const auto& item : hideItems)
    if (item) item->SetActive(!on);
}

void UIState::remapReferences(const CloneMap& copies) {
  for (auto* list : {&showItems, &hideItems, &moveItems})
    for (auto& item : *list) copies.remap(item);
}

}  // namespace engine
