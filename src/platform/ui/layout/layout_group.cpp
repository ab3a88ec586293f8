/*
 * Converts alignment and padding into a block's starting offset, and writes such offsets into
 * child rectangles. Offsets run rightwards from the left edge and downwards from the top; only
 * setChildAlongAxis() turns the vertical one into upward y.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/scene/transform.h"
#include "platform/ui/layout/axis.h"

namespace engine {

float LayoutGroup::alignmentOnAxis(int axis) const {
  // The anchor is read as rows of three: value 5 gives 1 across and 0.5 down.
  const int anchor = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float available, float requiredSpace) const {
  const float surplus = available - (requiredSpace + innerPadding(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  along(child.anchorMin, axis) = along(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  along(child.sizeDelta, axis) = size;
  const float pivot = along(child.pivot, axis);
  // Vertically the pivot is measured from the bottom: position 10, size 40 and pivot 0.5 give -10
  // - 20 = -30.
  along(child.anchoredPosition, axis) = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position) {
  setChildAlongAxis(child, axis, position, along(child.size(), axis));
}

}  // namespace engine
