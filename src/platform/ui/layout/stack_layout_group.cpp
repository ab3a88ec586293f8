/*
 * Computes and applies a row or column layout, one axis per call. calculateLayoutInput() folds the
 * children's sizes into totals that include padding, and setLayout() later reads those totals
 * along the stacking axis to share out the room the object really got. Both go through
 * childSizes(), so they agree on what each child asks for. The totals for an axis must therefore
 * be computed before its setLayout().
 */
#include "platform/ui/layout/stack_layout_group.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/ui/layout/axis.h"

namespace engine {

LayoutSizes StackLayoutGroup::childSizes(const LayoutChild& child, int axis) const {
  LayoutSizes s = child.sizes;
  if (!controls(axis)) {
    const float own = along(child.rect->size(), axis);
    s = {own, own, 0};
  }
  if (forcesExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void StackLayoutGroup::calculateLayoutInput(int axis, std::span<const LayoutChild> children) {
  const float pad = innerPadding(axis);
  LayoutSizes total{pad, pad, 0};
  const bool stacked = stacksAlong(axis);
  for (const LayoutChild& child : children) {
    const LayoutSizes s = childSizes(child, axis);
    if (stacked) {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // n children have n - 1 gaps: three of 10 with spacing 5 add up to 45, less 5 is 40, plus
  // padding.
  if (stacked && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  setTotals(axis, total);
}

void StackLayoutGroup::setLayout(int axis, std::span<const LayoutChild> children) {
  const float size = along(rectTransform()->size(), axis);
  const float alignment = alignmentOnAxis(axis);
  const bool control = controls(axis);
  auto place = [&](const LayoutChild& child, float position, float space) {
    if (control) {
      setChildAlongAxis(*child.rect, axis, position, space);
    } else {
      // An uncontrolled child keeps its size inside its cell: 40 wide in a cell of 100 with
      // alignment 0.5, it moves 30 in.
      const float offsetInCell = (space - along(child.rect->size(), axis)) * alignment;
      setChildAlongAxis(*child.rect, axis, position + offsetInCell);
    }
  };

  if (!stacksAlong(axis)) {
    const float inner = size - innerPadding(axis);
    for (const LayoutChild& child : children) {
      const LayoutSizes s = childSizes(child, axis);
      // A flexible child may take all the inner room, others stop at preferred. std::clamp needs a
      // maximum no lower than s.min, hence the std::max.
      const float space = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : s.preferred);
      place(child, startOffset(axis, size, space), space);
    }
    return;
  }

  const LayoutSizes& total = totals(axis);
  float position = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  if (const float surplus = size - total.preferred; surplus > 0) {
    if (total.flexible == 0)
      position = startOffset(axis, size, total.preferred - innerPadding(axis));
    else
      perFlexible = surplus / total.flexible;
  }
  // Between the minimum and the preferred sizes in proportion to the room there is.
  const float minToPreferred =
      total.min != total.preferred ? clamp01((size - total.min) / (total.preferred - total.min)) : 0.0f;
  const std::size_t count = children.size();
  for (std::size_t i = 0; i < count; ++i) {
    const LayoutChild& child = children[reverseArrangement ? count - 1 - i : i];
    const LayoutSizes s = childSizes(child, axis);
    // With minimum 50, preferred 100 and room halfway between the totals, a child gets 75. A
    // surplus of 60 over total flexible 3 adds 20 per flexible unit.
    const float space = lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    place(child, position, space);
    position += space + spacing;
  }
}

}  // namespace engine
