#pragma once
// Length, direction and dot product of 3D vectors, which the scene's small vector types leave out.
#include <cmath>

#include "platform/math.h"

inline float lengthOf(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The unit vector along v; zero for the zero vector.
inline engine::Vector3 normalized(engine::Vector3 v) {
  const float length = lengthOf(v);
  return length > 0 ? v * (1 / length) : engine::Vector3{};
}
