#pragma once
// The charges of a countdown widget: a single-charge countdown (maxCount below 2) is ready when its
// time is up; one with several charges takes one per start and gets one back per finished count.
#include <algorithm>

namespace engine {

struct CooldownCharges {
  int maxCount = 0;
  int leftCount = 0;

  bool single() const { return maxCount < 2; }
  void init(int max) { maxCount = leftCount = max; }
  void take(bool needMinus) {
    if (!single() && needMinus) leftCount = std::max(0, leftCount - 1);
  }
  void giveBack() { leftCount = std::min(maxCount, leftCount + 1); }
  bool ready(bool running) const { return single() ? !running : leftCount > 0; }
};

}  // namespace engine
