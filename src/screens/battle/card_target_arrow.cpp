/*
 * Lays a chain of segments along a quadratic curve from the arrow's origin to the pointer, every
 * frame while it is active. `Awake` finds and hides the two templates, the first `OnEnable` that
 * has both clones them, and later openings reuse the clones. When the primary button is released,
 * the owner's callback runs and the arrow deactivates itself.
 */
#include "screens/battle/card_target_arrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/event_system.h"
#include "platform/scene/transform.h"

namespace modules::battle {

namespace {

constexpr float kTailScale = 0.6f, kHeadScale = 1.6f;

}  // namespace

void CardTargetArrow::Awake() {
  point = Child("point").findIn(gameObject());
  pointHead = Child("pointHead").findIn(gameObject());
  for (const auto& shape : {point, pointHead})
    if (shape) shape->SetActive(false);
}

void CardTargetArrow::OnEnable() {
  if (points.empty()) makeSegments();
  // Placed at once, so the chain does not appear where it was last left.
  place();
}

void CardTargetArrow::makeSegments() {
  if (!point || !pointHead || pointCount < 1) return;
  points.reserve(static_cast<std::size_t>(pointCount));
  for (int i = 0; i < pointCount; ++i) {
    // The last segment is the head: with a `pointCount` of 22, indexes 0 to 20 copy the body and
    // 21 copies the head.
    engine::GameObject* segment = engine::Instantiate(i + 1 < pointCount ? *point : *pointHead, &gameObject());
    segment->name = i + 1 < pointCount ? "point" + std::to_string(i) : "head";
    // The templates were hidden in `Awake`, so their copies need activating.
    segment->SetActive(true);
    points.emplace_back(segment);
  }
}

engine::Vector2 CardTargetArrow::curveAt(engine::Vector2 to, float t) const {
  const engine::Vector2 control{to.x * (1 + yPathScale), 0};
  const float u = 1 - t;
  // The start point is the origin, so its term drops out. For `to` (100, 200) and a `yPathScale`
  // of 0.1 the control point is (110, 0), and t = 0.5 gives (80, 50).
  return control * (2 * u * t) + to * (t * t);
}

void CardTargetArrow::place() {
  if (!engine::EventSystem::isRunning()) return;  // no pointer to follow
  const engine::Vector2 to = transform().InverseTransformPoint(engine::EventSystem::current().pointerWorldPosition());
  const auto n = static_cast<float>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::GameObject* segment = points[i].get();
    if (!segment) continue;
    const float t0 = std::clamp(static_cast<float>(i) / n, 0.0f, 1.0f);
    const float t1 = std::clamp(static_cast<float>(i + 1) / n, 0.0f, 1.0f);
    const engine::Vector2 at = curveAt(to, t0);
    // The chord to the next segment's place gives the direction; for the last segment t1 is 1, the
    // pointer itself.
    const engine::Vector2 along = curveAt(to, t1) - at;
    engine::Transform& tf = segment->transform();
    tf.setLocalPosition({at.x, at.y, 0});
    // The segment's up axis along the curve.
    tf.setLocalRotation(std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float> - 90.0f);
    // Sizes grow from 0.6 at the card; the last of 22 segments has t0 = 21/22 and a scale of about
    // 1.55.
    const float scale = kTailScale + (kHeadScale - kTailScale) * t0;
    tf.setLocalScale({scale, scale, 1});
  }
}

void CardTargetArrow::Update() {
  place();
  if (engine::EventSystem::current().primaryButtonReleasedThisFrame() && OnSelectFinish) {
    OnSelectFinish();
    gameObject().SetActive(false);
  }
}

}  // namespace modules::battle
