/*
 * Moves a content rectangle within a view and keeps it from leaving gaps at the edges. Dragging,
 * the wheel and the glide all go through moveContent, which asks clampOffset for a correction
 * computed from both bounds in the space of the content's parent. Handlers move the content as
 * events arrive; LateUpdate then advances the glide or clamps again, measures the drag speed and
 * reports a changed position. The shared motion_ state links them: a drag records its start there,
 * and LateUpdate leaves the velocity that carries on after release.
 */
#include "platform/ui/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/time.h"
#include "platform/ui/layout/axis.h"

namespace engine {

namespace {

// Below this speed (content units per second) a glide stops.
constexpr float kRestSpeed = 1;

}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : rectTransform(); }

Vector2 ScrollRect::parentPoint(const RectTransform& c, Vector2 worldPoint) const {
  const GameObject* parent = c.gameObject().parent();
  // Content without a parent lives in world space, so the point is already right.
  return parent ? parent->transform().InverseTransformPoint(worldPoint) : worldPoint;
}

ScrollRect::Bounds ScrollRect::viewBounds(const RectTransform& c) const {
  const RectTransform* view = viewRect();
  // Without a view rectangle the content's own bounds stand in, which makes clampOffset cancel
  // every move.
  if (!view) return contentBounds(c);
  Vector2 corners[4];
  view->GetWorldCorners(corners);
  Bounds b{parentPoint(c, corners[0]), parentPoint(c, corners[0])};
  // Taking the extremes of all four corners gives an upright box even when the view is rotated
  // relative to the content's parent.
  for (const Vector2& corner : corners) {
    const Vector2 p = parentPoint(c, corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

ScrollRect::Bounds ScrollRect::contentBounds(const RectTransform& c) const {
  const Rect r = c.rect();
  const Affine2D m = c.localMatrix();
  const Vector2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.yMax()}), m.apply({r.xMax(), r.yMax()}),
                              m.apply({r.xMax(), r.y})};
  Bounds b{corners[0], corners[0]};
  for (const Vector2& p : corners) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// With a view of 0..100 and content at -50..150, a delta of 80 puts the low edge at 30, so the
// offset is -30 and the content really moves 50.
Vector2 ScrollRect::clampOffset(const RectTransform& c, Vector2 delta) const {
  const Bounds view = viewBounds(c);
  const Bounds box = contentBounds(c);
  Vector2 offset{};
  for (int a = 0; a < 2; ++a) {
    // A locked axis gets no correction, so clamping can't shift it.
    if (!(a == 0 ? horizontal : vertical)) continue;
    float lo = along(box.min, a) + along(delta, a), hi = along(box.max, a) + along(delta, a);
    const float viewLo = along(view.min, a), viewHi = along(view.max, a);
    // Content smaller than the view stays where its pivot puts it inside the view.
    if (const float excess = (viewHi - viewLo) - (hi - lo); excess > 0) {
      // The content is treated as if it filled the view, with the spare room split by the pivot.
      // In a view of 0..100, content at 10..50 with pivot 0.5 widens to -20..80 and is moved by
      // 20, to the centre at 30..70.
      lo -= excess * along(c.pivot, a);
      hi += excess * (1 - along(c.pivot, a));
    }
    if (lo > viewLo)
      along(offset, a) = viewLo - lo;
    else if (hi < viewHi)
      along(offset, a) = viewHi - hi;
  }
  return offset;
}

void ScrollRect::moveContent(RectTransform& c, Vector2 position) {
  Vector2 delta = position - c.anchoredPosition;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // clampOffset must see the content before it moves, as it adds delta to the present bounds
  // itself.
  c.anchoredPosition = c.anchoredPosition + delta + clampOffset(c, delta);
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.get();
  if (!c) return {};
  const Bounds view = viewBounds(*c), box = contentBounds(*c);
  Vector2 n{};
  for (int a = 0; a < 2; ++a) {
    const float excess = (along(box.max, a) - along(box.min, a)) - (along(view.max, a) - along(view.min, a));
    // With a view of 0..100 and content at -50..150 the excess is 100 and the result 0.5. An axis
    // without overflow reads 0.
    if (excess > 0) along(n, a) = clamp01((along(view.min, a) - along(box.min, a)) / excess);
  }
  return n;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds view = viewBounds(*c), box = contentBounds(*c);
  for (int a = 0; a < 2; ++a) {
    const float excess = (along(box.max, a) - along(box.min, a)) - (along(view.max, a) - along(view.min, a));
    if (excess <= 0) continue;
    // The inverse of normalizedPosition: in a view of 0..100 with content at -50..150, 0.25 asks
    // for a low edge at -25 and moves the content by 25. The horizontal and vertical switches are
    // not consulted here.
    const float wantedMin = along(view.min, a) - clamp01(along(position, a)) * excess;
    along(c->anchoredPosition, a) += wantedMin - along(box.min, a);
  }
  // A glide still running would carry the content away from the position just set.
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (data.button != PointerButton::Left || !c) return;
  motion_.dragging = true;
  // From where the press began, so the content keeps to the pointer across the drag threshold.
  motion_.pointerStart = parentPoint(*c, data.pressWorldPosition);
  motion_.contentStart = c->anchoredPosition;
  StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (data.button != PointerButton::Left || !motion_.dragging || !c) return;
  // The target is computed from the drag's start, not added up event by event, so after
  // overshooting an edge the content doesn't drift from the pointer.
  moveContent(*c, motion_.contentStart + (parentPoint(*c, data.worldPosition) - motion_.pointerStart));
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (data.button == PointerButton::Left) motion_.dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (!c) return;
  // Rolling the wheel away from the user shows what lies above (or, when only sideways, to the left).
  const Vector2 wheel = data.scrollDelta;
  Vector2 move{-wheel.x, -wheel.y};
  // When only sideways scrolling is on, the stronger wheel axis wins: a wheel of (0, 1) moves the
  // content right by scrollSensitivity.
  if (horizontal && !vertical) move.x = std::abs(wheel.x) >= std::abs(wheel.y) ? -wheel.x : wheel.y;
  StopMovement();
  moveContent(*c, c->anchoredPosition + move * scrollSensitivity);
}

void ScrollRect::OnDisable() {
  motion_.dragging = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = static_cast<float>(Time::deltaTime());
  Vector2& v = motion_.velocity;
  if (!motion_.dragging && (v.x != 0 || v.y != 0) && dt > 0) {
    const Vector2 before = c->anchoredPosition;
    const Vector2 step = v * dt;
    // If the move falls short of the step by more than 0.001 on an axis, clamping cut it, and the
    // loop below ends the glide there.
    moveContent(*c, before + step);
    // An edge stops the glide on its axis.
    for (int a = 0; a < 2; ++a)
      if (std::abs(along(c->anchoredPosition, a) - along(before, a) - along(step, a)) > 1e-3f) along(v, a) = 0;
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
    // 1000 is about 135 after one second.
    v = v * std::pow(decelerationRate, dt);
    if (std::abs(v.x) < kRestSpeed) v.x = 0;
    if (std::abs(v.y) < kRestSpeed) v.y = 0;
  } else {
    moveContent(*c, c->anchoredPosition);  // the content may have shrunk
  }
  if (motion_.dragging && inertia && dt > 0) {
    const Vector2 measured = (c->anchoredPosition - motion_.previousPosition) * (1 / dt);
    // Blending smooths uneven pointer movement: at dt 0.02 the new measurement weighs 20%, and
    // from 0.1 on it replaces the old speed.
    v = {lerp(v.x, measured.x, std::min(1.0f, dt * 10)), lerp(v.y, measured.y, std::min(1.0f, dt * 10))};
  }
  motion_.previousPosition = c->anchoredPosition;
  // The first pass only records the position, so the initial layout isn't reported as a scroll.
  if (motion_.reported && c->anchoredPosition != motion_.reportedPosition) onValueChanged.Invoke(normalizedPosition());
  motion_.reported = true;
  // Read after the listeners ran, so a move made by one of them is not reported again next frame.
  motion_.reportedPosition = c->anchoredPosition;
}

void ScrollRect::remapReferences(const CloneMap& copies) {
  copies.remap(content);
  copies.remap(viewport);
}

}  // namespace engine
