#pragma once
// A rectangle on a world body that the pointer can hit when no interface graphic is in the way.
// Size and offset are in the body's own space, so they turn and scale with it.
#include "platform/math.h"
#include "platform/scene/component.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D> {
 public:
  Vector2 size{1, 1};
  Vector2 offset{};

  // True when the world point lies inside the box; a disabled collider or inactive body is never hit.
  bool overlapPoint(Vector2 worldPoint) const;
};

}  // namespace engine
