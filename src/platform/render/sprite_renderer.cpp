/*
 * Draws a sprite as a quad centred on the object's origin, sized in world units.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/render_context.h"
#include "platform/scene/transform.h"

namespace engine {

const SortingKey* SpriteRenderer::ownSorting() const {
  key_.layerName = sortingLayerName;
  key_.order = sortingOrder;
  return &key_;
}

Vector2 SpriteRenderer::size() const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return {};
  // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide, so draw() spans x from -1 to
  // 1.
  return sprite->size() * (1 / sprite->pixelsPerUnit);
}

void SpriteRenderer::draw(RenderContext& context) const {
  if (!sprite) return;
  const Vector2 s = size();
  const Quad quad{{-s.x / 2, -s.y / 2, s.x, s.y}, sprite->rect, flipX, flipY};
  context.draw(sprite->pixels, transform().localToWorld(), quad, {color, {}});
}

}  // namespace engine
