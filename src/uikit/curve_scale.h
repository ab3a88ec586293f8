#pragma once
// Scales an object along a curve read at the game time (so it repeats with the curve's wrap mode):
// from its scale when it woke (or fromScale) toward toScale. Disabled, it takes that start scale back.
#include "platform/anim/animation_curve.h"
#include "platform/math.h"
#include "platform/scene/component.h"

class CurveScale : public engine::Cloneable<CurveScale> {
 public:
  engine::AnimationCurve curve;
  engine::Vector3 fromScale{1, 1, 1};
  engine::Vector3 toScale{2, 2, 2};
  bool useFromScaleMode = false;
  engine::Vector3 initScale{1, 1, 1};  // the scale when the object woke

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Vector3 startScale() const { return useFromScaleMode ? fromScale : initScale; }
};
