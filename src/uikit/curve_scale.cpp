/*
 * Each frame sets the local scale between the start scale and toScale by the curve's value,
 * clamped to 0..1 so that an overshooting curve stops at either end.
 */
#include "uikit/curve_scale.h"

#include "platform/scene/transform.h"
#include "platform/time.h"

void CurveScale::Awake() { initScale = transform().localScale(); }

void CurveScale::Update() {
  const auto now = static_cast<float>(engine::Time::time());
  if (curve.changesAfter(now)) engine::Time::requestFrame();
  const float t = engine::clamp01(curve.evaluate(now));
  transform().setLocalScale(engine::Vector3::lerp(startScale(), toScale, t));
}

void CurveScale::OnDisable() { transform().setLocalScale(startScale()); }
