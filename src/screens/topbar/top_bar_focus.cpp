#include "screens/topbar/top_bar_focus.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/renderable.h"

namespace modules::topinfo {

namespace {
// Where a tree draws: its own canvas' layer and order, or the plain screens' (layer "UI", order 0).
std::pair<int, int> drawOrderOf(const engine::GameObject& go) {
  const auto* canvas = go.GetComponent<engine::Canvas>();
  if (!canvas || !canvas->overrideSorting) return {engine::sortingLayerIndex("UI"), 0};
  return {engine::sortingLayerIndex(canvas->sortingLayerName), canvas->sortingOrder};
}
}  // namespace

bool TopBarFocus::standsUnder(const engine::GameObject& screen) const {
  return screen.parent() == gameObject().parent() && drawOrderOf(screen) < drawOrderOf(gameObject());
}

void TopBarFocus::Update() {
  engine::ActionScope* top = engine::ActionScope::topmost();
  if (!top || top == joined_.get()) return;
  joined_ = top;
  if (standsUnder(top->gameObject())) top->addGuest(gameObject());
}

}  // namespace modules::topinfo
