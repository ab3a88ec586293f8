#pragma once
// Fills an image along a curve: each frame the fill is lerp(fromValue, toValue, curve(seconds since
// the last playEffect)).
#include "platform/anim/animation_curve.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

class CurveSpriteFill : public engine::Cloneable<CurveSpriteFill> {
 public:
  engine::AnimationCurve curve;
  float fromValue = 0;
  float toValue = 1;
  engine::Ref<engine::Image> image;  // the object's own image when not set
  float startTime = 0;

  // Restarts the fill from `from` to `to`.
  void playEffect(float from, float to);
  // Restarts it from the current fill.
  void playEffect(float to);

  void remapReferences(const engine::CloneMap& copies) override { copies.remap(image); }

 protected:
  void Awake() override;
  void Update() override;
};
