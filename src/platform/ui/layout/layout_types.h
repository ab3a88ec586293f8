#pragma once
// Values shared by the layout groups: where children gather, the space kept free along the edges,
// and the sizes of one child on the axis being laid out.
#include "platform/ui/text_anchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// What an object reports on one axis (see measureLayout).
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// A child of a layout group in this layout pass, with its sizes on the current axis.
struct LayoutChild {
  RectTransform* rect = nullptr;
  LayoutSizes sizes;
};

}  // namespace engine
