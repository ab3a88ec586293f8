/*
 * Pointer events only pick targetScale; Update then moves the transform towards it frame by frame.
 * Both hover and press sizes come from the scale found in Awake, so repeated hovers do not add up.
 */
#include "platform/ui/widgets/scaled_button.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/time.h"

namespace engine {

void ScaledButton::Awake() { initScale = targetScale = transform().localScale(); }

void ScaledButton::OnPointerEnter(const PointerEventData&) {
  targetScale = initScale * kHoverScale;
  hited = true;
}

void ScaledButton::OnPointerExit(const PointerEventData&) {
  targetScale = initScale;
  hited = false;
}

void ScaledButton::OnPointerDown(const PointerEventData&) { targetScale = initScale * kPressScale; }

void ScaledButton::OnPointerUp(const PointerEventData&) { targetScale = hited ? initScale * kHoverScale : initScale; }

void ScaledButton::Update() {
  const Vector3 scale = transform().localScale();
  const Vector3 gap = targetScale - scale;
  if (std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) <= 0.001f) return;
  // With tweenSpeed 25, a 0.02 s frame covers half the gap; the clamp keeps a long frame from
  // overshooting.
  const float step = clamp01(static_cast<float>(Time::deltaTime()) * tweenSpeed);
  transform().setLocalScale(scale + gap * step);
}

}  // namespace engine
