/*
 * Draws two nested frames around whatever object has the focus. The target is looked up again on
 * each draw, so nothing has to tell the ring that the focus moved. Its world bounds are converted
 * to the ring's own units, widened there, and painted back through the ring's transform.
 */
#include "platform/ui/widgets/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "platform/input/action_scope.h"
#include "platform/render/render_context.h"
#include "platform/scene/game_object.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"

namespace engine {

namespace {

constexpr int kAboveEverything = 32000;

// Four bars `width` wide just inside the outline of `r`.
void frame(RenderContext& context, const Affine2D& toWorld, const Rect& r, float width, Color color) {
  const Paint paint{color, {}};
  context.fill(toWorld, {r.x, r.y, r.width, width}, paint);
  context.fill(toWorld, {r.x, r.yMax() - width, r.width, width}, paint);
  // The side bars leave out the height of the top and bottom bars, so the corners are not painted
  // twice.
  context.fill(toWorld, {r.x, r.y + width, width, r.height - 2 * width}, paint);
  context.fill(toWorld, {r.xMax() - width, r.y + width, width, r.height - 2 * width}, paint);
}

Rect grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

FocusRing& FocusRing::install() {
  // An existing ring on the current stage is reused, so repeated calls do not stack up canvases.
  if (GameObject* existing = Stage::current().Find("focusRing"))
    if (auto* ring = existing->GetComponent<FocusRing>()) return *ring;
  GameObject* go = GameObject::create("focusRing", nullptr, GameObject::Kind::Interface);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->screenSpace = true;
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI_UP";
  canvas->sortingOrder = kAboveEverything;
  return *go->AddComponent<FocusRing>();
}

std::optional<Rect> FocusRing::framedRect() {
  const ActionScope* scope = ActionScope::topmost();
  const GameObject* target = scope ? scope->focused() : nullptr;
  if (!target) return std::nullopt;
  if (const RectTransform* rect = target->rectTransform()) return worldBounds(*rect);
  // A focused object without a RectTransform gives an empty rectangle at its position, and the
  // ring is drawn around that point.
  const Vector3 p = target->transform().position();
  return Rect{p.x, p.y, 0, 0};
}

void FocusRing::draw(RenderContext& context) const {
  const std::optional<Rect> target = framedRect();
  const RectTransform* own = rectTransform();
  if (!target || !own) return;
  // The ring is drawn in its canvas's units, so its width is the same on every screen size.
  const Affine2D toWorld = own->localToWorld();
  const Affine2D toLocal = toWorld.inverse();
  // Screen canvases are upright, so two corners span the rectangle.
  const Vector2 a = toLocal.apply({target->x, target->y});
  const Vector2 b = toLocal.apply({target->xMax(), target->yMax()});
  // Minimum and absolute difference keep the size positive even if the conversion flips an axis.
  const Rect local{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  // frame paints inward from its outline, so the growth covers gap and band: 100 by 40 becomes 124
  // by 64, with the gold in the outer 6 units. The ink outline is then 128 by 68.
  const Rect gold = grown(local, kGap + kGold);
  frame(context, toWorld, gold, kGold, kGoldColor);
  frame(context, toWorld, grown(gold, kEdge), kEdge, kInkColor);
}

}  // namespace engine
