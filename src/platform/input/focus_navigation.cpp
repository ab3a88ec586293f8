/*
 * Lists what can take the focus under a root and picks the next object from such a list, either by
 * order or by direction. The list's order is the tree's own, parents before their children, and
 * stepping follows it; directional moves compare world centres instead. Nothing is stored here:
 * the caller keeps the focus and passes it in as `current`.
 */
#include "platform/input/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/action_scope.h"
#include "platform/input/focusable.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

namespace {

void collect(const GameObject& go, std::vector<GameObject*>& out) {
  for (const auto& child : go.children()) {
    if (!child->activeInHierarchy()) continue;
    const ActionScope* own = child->GetComponent<ActionScope>();
    // A live nested scope keeps its own focus, so its whole subtree is left out.
    if (own && own->isActiveAndEnabled()) continue;
    if (isFocusable(*child)) out.push_back(child.get());
    collect(*child, out);
  }
}

}  // namespace

bool isFocusable(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  // A widget that is not interactable does not settle it; the components below may still take the
  // focus.
  if (const Selectable* widget = go.GetComponent<Selectable>(); widget && widget->IsInteractable()) return true;
  for (const auto& c : go.components())
    if (const auto* target = dynamic_cast<const IFocusTarget*>(c.get()); target && c->isActiveAndEnabled() && target->takesFocus())
      return true;
  return false;
}

std::vector<GameObject*> focusablesUnder(const GameObject& root) {
  std::vector<GameObject*> out;
  collect(root, out);
  return out;
}

Vector2 focusCentre(const GameObject& go) {
  if (const RectTransform* rect = go.rectTransform()) return worldBounds(*rect).center();
  const Vector3 p = go.transform().position();
  return {p.x, p.y};
}

GameObject* stepFocus(const std::vector<GameObject*>& list, const GameObject* current, int step) {
  if (list.empty()) return nullptr;
  const auto n = static_cast<int>(list.size());
  const auto at = std::find(list.begin(), list.end(), current);
  if (at == list.end()) return step > 0 ? list.front() : list.back();
  const int index = static_cast<int>(at - list.begin());
  // C++ remainders keep the sign, hence the second one: from 0 back by 1 among 3, -1 becomes 2.
  return list[static_cast<std::size_t>(((index + step) % n + n) % n)];
}

GameObject* focusToward(const std::vector<GameObject*>& list, const GameObject* current, Vector2 direction) {
  if (!current || std::find(list.begin(), list.end(), current) == list.end())
    return list.empty() ? nullptr : list.front();
  const Vector2 from = focusCentre(*current);
  const Vector2 across{-direction.y, direction.x};
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* candidate : list) {
    if (candidate == current) continue;
    const Vector2 d = focusCentre(*candidate) - from;
    const float ahead = d.x * direction.x + d.y * direction.y;
    if (ahead <= 1e-4f) continue;
    // Off to the side counts double, so the next one in a row wins over a nearer one in another row.
    const float score = ahead + 2 * std::abs(d.x * across.x + d.y * across.y);
    // Going right, offset (5,0) scores 5 and the nearer (2,2) scores 2 + 2*2 = 6, so the first
    // wins. On a tie the earlier in the list stays.
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

}  // namespace engine
