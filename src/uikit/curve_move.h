#pragma once
// Moves its object along a direction by a curve of the share of a run that has passed, one step per
// execute(); frame animations set dt, len and initPos and call it every frame of a clip.
#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/math.h"
#include "platform/scene/component.h"

class CurveMove : public engine::Cloneable<CurveMove> {
 public:
  std::string tag;  // tells the movers of one template apart
  engine::AnimationCurve move;
  engine::Vector3 dir{-1, 0, 0};
  float dt = 0;   // seconds of the run so far
  float len = 0;  // seconds of the whole run
  engine::Vector3 initPos;

  // World position = initPos + dir x move(dt / len); a run of no length reads the curve's end.
  void execute();
};
