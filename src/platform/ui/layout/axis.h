#pragma once
// Layout and sliders work one axis at a time: 0 = horizontal (x, width), 1 = vertical (y, height).
#include "platform/math.h"

namespace engine {

inline float& along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
