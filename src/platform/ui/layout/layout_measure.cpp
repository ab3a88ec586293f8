/*
 * Merges what an object's layout elements report on one axis, choosing minimum, preferred and
 * flexible sizes independently, so each may come from a different element.
 */
#include "platform/ui/layout/layout_measure.h"

#include <algorithm>

#include "platform/ui/layout_element.h"

namespace engine {

namespace {

struct Answer {
  float value = 0;
  int priority = 0;
  bool given = false;

  void offer(float v, int p) {
    if (v < 0) return;
    // The first usable value is taken whatever its priority; later a higher priority wins, and on
    // a tie the larger value.
    if (!given || p > priority || (p == priority && v > value)) {
      value = v;
      priority = p;
      given = true;
    }
  }
};

}  // namespace

LayoutSizes combineLayoutSizes(std::span<const ILayoutElement* const> elements, int axis) {
  Answer min, preferred, flexible;
  for (const ILayoutElement* e : elements) {
    const int p = e->layoutPriority();
    min.offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
    preferred.offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
    flexible.offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
  }
  // Preferred is raised to the minimum if it is smaller.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace engine
