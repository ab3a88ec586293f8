/*
 * Flattens the stage's object trees into one list of renderables sorted for drawing. visit() walks
 * each root depth first, carrying the inherited sorting, alpha, input flags and clip in a Walk and
 * stamping them on every DrawItem; collectDrawOrder() then sorts the items by layer, order and
 * walk position.
 */
#include "platform/ui/draw_order.h"

#include <algorithm>

#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {

struct Walk {
  int layer = 0;
  int order = 0;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  bool insideCanvas = false;
  std::optional<Rect> clip;
};

// `walk` is passed by value, so what a canvas, group or mask changes reaches its own subtree but
// not its siblings. An inactive object hides all its descendants.
void visit(const GameObject& go, Walk walk, std::vector<DrawItem>& out) {
  if (!go.activeSelf() || go.isDestroyed()) return;
  // The outermost canvas sorts its subtree; nested ones only when they override the sorting.
  if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->enabled()) {
    if (!walk.insideCanvas || canvas->overrideSorting) {
      walk.layer = sortingLayerIndex(canvas->sortingLayerName);
      walk.order = canvas->sortingOrder;
    }
    walk.insideCanvas = true;
  }
  if (const CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) {
    // Alphas multiply: a group of 0.5 inside another of 0.5 gives 0.25. The input flags can only
    // be switched off on the way down.
    walk.alpha *= group->alpha;
    walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts;
    walk.interactable = walk.interactable && group->interactable;
  }
  for (const auto& c : go.components()) {
    const auto* r = dynamic_cast<const Renderable*>(c.get());
    if (!r || !r->enabled() || r->isDestroyed()) continue;
    DrawItem item{r, walk.layer, walk.order, out.size(), walk.alpha, walk.blocksRaycasts, walk.interactable, walk.clip};
    // A renderable's own sorting replaces the canvas's for this item alone; children still inherit
    // from the walk.
    if (const SortingKey* own = r->ownSorting()) {
      item.layer = sortingLayerIndex(own->layerName);
      item.order = own->order;
    }
    out.push_back(item);
  }
  // Set after the object's own renderables were collected, so a mask clips its descendants but not
  // itself.
  if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->enabled() && go.rectTransform()) {
    const Rect bounds = worldBounds(*go.rectTransform());
    walk.clip = walk.clip ? intersect(*walk.clip, bounds) : bounds;
  }
  for (const auto& child : go.children()) visit(*child, walk, out);
}

}  // namespace

// All four corners are compared because a rotated rectangle can have its extremes at any of them.
Rect worldBounds(const RectTransform& r) {
  Vector2 c[4];
  r.GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Spans 0 to 10 and 20 to 30 would give a width of -10, which is raised to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<DrawItem> collectDrawOrder(const Stage& stage) {
  std::vector<DrawItem> out;
  for (const auto& root : stage.roots()) visit(*root, Walk{}, out);
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
  return out;
}

}  // namespace engine
