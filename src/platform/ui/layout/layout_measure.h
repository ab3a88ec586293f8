#pragma once
// How much room an object asks for: the answers of its enabled layout elements (its texts, images,
// groups, LayoutElement) on one axis. Among the answers (non-negative values) the highest layout
// priority wins and ties take the largest. No answer means 0, and the preferred size is at least
// the minimum.
#include <span>

#include "platform/ui/layout/layout_types.h"

namespace engine {

class ILayoutElement;

LayoutSizes combineLayoutSizes(std::span<const ILayoutElement* const> elements, int axis);

}  // namespace engine
