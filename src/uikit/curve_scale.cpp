/*
 * Awake records the scale before Update first changes it. Update then writes a scale computed from
 * the start scale, so frames don't compound.
 */
#include "uikit/curve_scale.h"

#include "platform/scene/transform.h"
#include "platform/time.h"

void CurveScale::Awake() { initScale = transform().localScale(); }

void CurveScale::Update() {
  // An overshooting curve stops at the end scale: 1.2 counts as 1.
  const float t = engine::clamp01(curve.evaluate(static_cast<float>(engine::Time::time())));
  transform().setLocalScale(engine::Vector3::lerp(startScale(), toScale, t));
}

void CurveScale::OnDisable() { transform().setLocalScale(startScale()); }
