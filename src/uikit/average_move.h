#pragma once
// Moves its object at a constant velocity, one frame's step per execute(); called every frame by
// frame animations.
#include "platform/math.h"
#include "platform/scene/component.h"

class AverageMove : public engine::Cloneable<AverageMove> {
 public:
  engine::Vector3 dir{-1, 0, 0};  // world units per second

  // World position += dir x frame time.
  void execute();
};
