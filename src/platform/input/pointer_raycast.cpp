/*
 * Finds the object under a world point in two passes. Interface graphics are tried first, from the
 * last drawn back to the first, and a hit there ends the search. Otherwise the stage's tree is
 * walked for box colliders, and the one with the highest BodyRank wins. An empty result has a null
 * object.
 */
#include "platform/input/pointer_raycast.h"

#include <tuple>

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/stage.h"
#include "platform/ui/draw_order.h"

namespace engine {

namespace {

// Walking the draw order backwards makes the first match the topmost. Graphics that take no ray
// casts, are inactive or are clipped away at this point let the pointer through to what lies
// below.
GameObject* topGraphicAt(const Stage& stage, Vector2 worldPoint) {
  const std::vector<DrawItem> items = collectDrawOrder(stage);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto* graphic = dynamic_cast<const Graphic*>(it->renderable);
    if (!graphic || !graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (!graphic->gameObject().activeInHierarchy()) continue;
    if (it->clip && !it->clip->contains(worldPoint)) continue;
    if (graphic->contains(worldPoint)) return &graphic->gameObject();
  }
  return nullptr;
}

// Bodies drawn later lie on top: sorting layer, then order of their own renderer, then hierarchy.
using BodyRank = std::tuple<int, int, std::size_t>;

// The first enabled renderer with sorting of its own decides; a body without one ranks as layer 0,
// order 0.
BodyRank rankOf(const GameObject& body, std::size_t hierarchyIndex) {
  for (const auto& c : body.components()) {
    const auto* r = dynamic_cast<const Renderable*>(c.get());
    if (!r || !r->enabled() || r->isDestroyed()) continue;
    if (const SortingKey* key = r->ownSorting()) return {sortingLayerIndex(key->layerName), key->order, hierarchyIndex};
  }
  return {0, 0, hierarchyIndex};
}

struct BodySearch {
  Vector2 point;
  std::size_t visited = 0;
  GameObject* best = nullptr;
  BodyRank bestRank{};

  void visit(GameObject& go) {
    // Returning here skips the children as well.
    if (!go.activeSelf() || go.isDestroyed()) return;
    // Numbered parents first, so of bodies with equal layer and order the later one wins: (0, 5,
    // 2) beats (0, 3, 9), but (0, 5, 4) beats both.
    const std::size_t index = visited++;
    for (const auto& c : go.components()) {
      const auto* collider = dynamic_cast<const BoxCollider2D*>(c.get());
      if (!collider || !collider->overlapPoint(point)) continue;
      const BodyRank rank = rankOf(go, index);
      if (!best || rank > bestRank) {
        best = &go;
        bestRank = rank;
      }
      // The rank belongs to the object, so one overlapping collider is enough.
      break;
    }
    for (const auto& child : go.children()) visit(*child);
  }
};

}  // namespace

PointerHit raycastPointer(const Stage& stage, Vector2 worldPoint) {
  if (GameObject* graphic = topGraphicAt(stage, worldPoint)) return {graphic, true};
  BodySearch search{worldPoint};
  for (const auto& root : stage.roots()) search.visit(*root);
  return {search.best, false};
}

}  // namespace engine
