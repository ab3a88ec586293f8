/*
 * Computes world placement by walking up the parent chain on each call; nothing is cached, so a
 * change to a parent shows at once. Plain transforms store their local position, while rect
 * transforms derive x and y from the parent's rectangle, the anchors and anchoredPosition. The
 * shared matrix code reaches both through the virtual localPosition().
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

Affine2D Transform::localMatrix() const {
  const Vector3 p = localPosition();
  return Affine2D::trs(p.xy(), localRotation_, localScale_.xy());
}

Affine2D Transform::localToWorld() const {
  Affine2D m = localMatrix();
  for (const Transform* t = parent(); t; t = t->parent()) m = t->localMatrix() * m;
  return m;
}

// Depth is a plain sum along the chain, untouched by scale or rotation; x and y go through the
// matrices. setPosition() relies on the same rule: under a parent at depth 5, world z 7 is stored
// as 2.
Vector3 Transform::position() const {
  float z = localPosition().z;
  for (const Transform* t = parent(); t; t = t->parent()) z += t->localPosition().z;
  const Vector2 xy = localToWorld().apply({});
  return {xy.x, xy.y, z};
}

void Transform::setPosition(Vector3 world) {
  const Transform* p = parent();
  Vector2 local = world.xy();
  float z = world.z;
  if (p) {
    local = p->worldToLocal().apply(world.xy());
    z -= p->position().z;
  }
  setLocalPosition({local.x, local.y, z});
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent(); t; t = t->parent()) r += t->localRotation_;
  return r;
}

// A product per axis that ignores rotation between the levels.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent(); t; t = t->parent()) {
    s.x *= t->localScale_.x;
    s.y *= t->localScale_.y;
    s.z *= t->localScale_.z;
  }
  return s;
}

// Built from the summed rotation with unit scale, so parent scaling cannot bend or stretch the
// direction. At 90 degrees the result is (-1, 0).
Vector2 Transform::up() const {
  const Affine2D m = Affine2D::trs({}, rotation(), {1, 1});
  return m.applyVector({0, 1});
}

Vector2 Transform::right() const {
  const Affine2D m = Affine2D::trs({}, rotation(), {1, 1});
  return m.applyVector({1, 0});
}

void Transform::copyPlacement(const Transform& from) {
  localPosition_ = from.localPosition_;
  localRotation_ = from.localRotation_;
  localScale_ = from.localScale_;
}

// From a plain transform only depth, rotation and scale take effect, since x and y here come from
// the anchors, which keep their values.
void RectTransform::copyPlacement(const Transform& from) {
  Transform::copyPlacement(from);
  if (const auto* r = dynamic_cast<const RectTransform*>(&from)) {
    anchorMin = r->anchorMin;
    anchorMax = r->anchorMax;
    anchoredPosition = r->anchoredPosition;
    sizeDelta = r->sizeDelta;
    pivot = r->pivot;
  }
}

Vector2 RectTransform::parentSize() const {
  GameObject* p = gameObject().parent();
  const RectTransform* pr = p ? p->rectTransform() : nullptr;
  return pr ? pr->size() : Vector2{};
}

// The point in the parent's local space from which anchoredPosition is measured. With a parent 400
// wide, pivot 0.5 and anchors 0 to 1, x is -200 + 400 * 0.5 = 0. Without an interface parent it is
// the origin.
Vector2 RectTransform::anchorReference() const {
  GameObject* p = gameObject().parent();
  const RectTransform* pr = p ? p->rectTransform() : nullptr;
  if (!pr) return {};
  const Rect r = pr->rect();
  return {r.x + r.width * lerp(anchorMin.x, anchorMax.x, pivot.x), r.y + r.height * lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

// Anchors 0 to 1 in a parent 400 wide with sizeDelta -20 give a width of 380; equal anchors make
// sizeDelta the size itself.
Rect RectTransform::rect() const {
  const Vector2 ps = parentSize();
  const float w = ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::setSize(Vector2 size) { sizeDelta = size - parentSize() * (anchorMax - anchorMin); }

void RectTransform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and position
// 0, moving the offset from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
void RectTransform::setOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta = sizeDelta - offset;
  anchoredPosition = anchoredPosition + offset * (Vector2{1, 1} - pivot);
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta = sizeDelta + offset;
  anchoredPosition = anchoredPosition + offset * pivot;
}

Vector3 RectTransform::localPosition() const {
  const Vector2 p = anchorReference() + anchoredPosition;
  return {p.x, p.y, localPosition_.z};
}

// The inverse of localPosition(): the anchors stay, and only depth is kept in localPosition_.
void RectTransform::setLocalPosition(Vector3 p) {
  anchoredPosition = p.xy() - anchorReference();
  localPosition_.z = p.z;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  const Rect r = rect();
  const Affine2D m = localToWorld();
  out[0] = m.apply({r.x, r.y});
  out[1] = m.apply({r.x, r.yMax()});
  out[2] = m.apply({r.xMax(), r.yMax()});
  out[3] = m.apply({r.xMax(), r.y});
}

}  // namespace engine
