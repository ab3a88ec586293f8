#pragma once
// Eases an object toward a target position (and optionally a scale) each frame: the progress grows
// by frame time x speed and the object covers that share of the remaining way, so it arrives when
// the progress reaches 1, after 1 / speed seconds. Interface objects move their anchored position
// (uguiMode); others their local (localMode) or world position.
#include "platform/math.h"
#include "platform/scene/component.h"

class SimpleTweenMap : public engine::Cloneable<SimpleTweenMap> {
 public:
  engine::Vector3 targetPos;
  float speed = 0;
  bool localMode = false;
  bool uguiMode = true;
  engine::Vector3 targetLocalScale{1, 1, 1};
  bool useScale = false;
  float time = 0;  // progress, 0..1

  // A new target and speed in local or world space; the progress starts again from 0.
  void reset(engine::Vector3 target, float newSpeed, bool local);

 protected:
  void Update() override;
};
