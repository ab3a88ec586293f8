#pragma once
// The order in which things are drawn, shared by drawing and by the pointer's ray cast (which walks
// it backwards: top-most first). Sorting layer, then order, then hierarchy (depth first, parents
// before children, children in sibling order).
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/ui/renderable.h"

namespace engine {

class RectTransform;
class Stage;

struct DrawItem {
  const Renderable* renderable;
  int layer;
  int order;
  std::size_t index;         // position in the hierarchy walk
  float alpha;               // product of the CanvasGroup alphas above
  bool blocksRaycasts;       // false when a CanvasGroup above does not block
  bool interactable;         // false when a CanvasGroup above is not interactable
  std::optional<Rect> clip;  // world-space clip of the RectMasks above (axis-aligned)
};

// The axis-aligned world rectangle that holds the rectangle; clips are made of these.
Rect worldBounds(const RectTransform& rect);
// The overlap of two rectangles; empty (zero size) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

// Every active, enabled renderable of the stage in drawing order.
std::vector<DrawItem> collectDrawOrder(const Stage& stage);

}  // namespace engine
