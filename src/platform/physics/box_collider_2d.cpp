/*
 * Hit-tests a point by moving it into the body's local space, then comparing its distance from the
 * offset centre with half the size, edges included.
 */
#include "platform/physics/box_collider_2d.h"

#include <cmath>

#include "platform/scene/transform.h"

namespace engine {

bool BoxCollider2D::overlapPoint(Vector2 worldPoint) const {
  if (!isActiveAndEnabled()) return false;
  const Vector2 local = transform().InverseTransformPoint(worldPoint) - offset;
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace engine
