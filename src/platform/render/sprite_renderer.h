#pragma once
// The picture of a world body: the sprite centred on the object's transform, sprite pixels divided
// by its pixels-per-unit giving its size in world units, sorted by its own layer and order.
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/renderable.h"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderable> {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  void draw(RenderContext& context) const override;
  const SortingKey* ownSorting() const override;

  // The sprite's size in world units before the transform's scale.
  Vector2 size() const;

 private:
  mutable SortingKey key_;
};

}  // namespace engine
