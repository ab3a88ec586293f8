#pragma once
// The hand's magnifier: how much a card at a distance from the pointer grows, which card is the
// magnified one, how far its neighbours step aside and how far apart the row's cards stand. Plain
// arithmetic, so the view can lay the hand out every frame without allocating.
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/math.h"

namespace modules::battle::hand {

inline constexpr float kMagnifiedScale = 1.3f;  // the magnified face, relative to the row's faces
inline constexpr float kMaxSpacing = 164;       // the row's spacing when the cards have room
inline constexpr float kMinRatio = 1.1f;        // the largest weight over the smallest that magnifies

// The magnifier weight at a distance x (interface units) from the pointer: `peak` at the pointer,
// falling off as (sin(1.5u) / 1.5u)^2 with u = x / 100.
inline float getScale(float x, float peak) {
  const float u = x / 100.0f;
  if (u == 0) return peak;
  const float s = std::sin(1.5f * u) / (1.5f * u);
  return peak * s * s;
}

// The index of the magnified card of a row of `count` cards at local positions position(i), for the
// pointer at `pointer` in the same space, or -1: the card whose size grows most, when it grows at
// least 1.1 times more than the least grown. A lone card never is.
template <class PositionOf>
int magnifiedIndex(std::size_t count, PositionOf position, engine::Vector2 pointer, float rowScale, float peak) {
  float smallest = std::numeric_limits<float>::max();
  float largest = 0;
  int largestAt = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vector2 p = position(i);
    const float e = rowScale * (1 + getScale(0.5f * (p.y - pointer.y), peak) * getScale(p.x - pointer.x, peak));
    if (e < smallest) smallest = e;
    if (e > largest) {
      largest = e;
      largestAt = static_cast<int>(i);
    }
  }
  return largestAt >= 0 && largest / smallest >= kMinRatio ? largestAt : -1;
}

// How far (world units, along the row) card i steps aside from the magnified card g: none without a
// magnified card or for g itself; 0.5 / (i - g) to the left, and 0.5 more to the right, where the
// grown card reaches further.
inline float pushOf(int i, int g) {
  if (g < 0 || i == g) return 0;
  const float h = 0.5f / static_cast<float>(i - g);
  return h > 0 ? h + 0.5f : h;
}

// The spacing of `count` cards in a row `width` wide: 164 while they fit, closer when they do not.
inline float rowSpacing(float width, std::size_t count) {
  return std::fmin(kMaxSpacing, width / (static_cast<float>(count) + 0.00001f));
}

}  // namespace modules::battle::hand
