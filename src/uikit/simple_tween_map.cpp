/*
 * Blends from the object's current position each frame, with no stored start, so a move made
 * elsewhere in between is taken into account.
 */
#include "uikit/simple_tween_map.h"

#include "platform/scene/transform.h"
#include "platform/time.h"

void SimpleTweenMap::reset(engine::Vector3 target, float newSpeed, bool local) {
  targetPos = target;
  speed = newSpeed;
  localMode = local;
  time = 0;
}

void SimpleTweenMap::Update() {
  // At speed 2 with frames of 0.1 s the progress runs 0.2, 0.4: the object covers 20% of the way,
  // then 40% of the remaining 80%, 52% in all.
  time = engine::clamp01(time + static_cast<float>(engine::Time::deltaTime()) * speed);
  // Frames are requested only until arrival, yet later updates still set the target again.
  if (time < 1) engine::Time::requestFrame();
  engine::Transform& tf = transform();
  if (engine::RectTransform* rect = rectTransform(); uguiMode && rect) {
    rect->anchoredPosition = rect->anchoredPosition + (targetPos.xy() - rect->anchoredPosition) * time;
  } else if (localMode) {
    tf.setLocalPosition(engine::Vector3::lerp(tf.localPosition(), targetPos, time));
  } else {
    tf.setPosition(engine::Vector3::lerp(tf.position(), targetPos, time));
  }
  if (useScale) tf.setLocalScale(engine::Vector3::lerp(tf.localScale(), targetLocalScale, time));
}
