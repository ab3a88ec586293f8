#pragma once
// Tints a graphic along a curve read at the game time (so it repeats with the curve's wrap mode).
#include "platform/anim/animation_curve.h"
#include "platform/math.h"
#include "platform/scene/game_object.h"
#include "platform/ui/renderable.h"

class CurveColor : public engine::Cloneable<CurveColor> {
 public:
  engine::AnimationCurve curve;
  engine::Color fromColor = engine::Color::white();
  engine::Color toColor{0, 0, 0, 1};
  engine::Ref<engine::Graphic> ui;  // the object's own graphic when not set

  void remapReferences(const engine::CloneMap& copies) override { copies.remap(ui); }

 protected:
  void Awake() override;
  void Update() override;
};
