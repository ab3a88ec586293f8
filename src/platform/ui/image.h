#pragma once
// A picture in an interface rectangle: stretched (Simple), nine-sliced with the sprite's borders
// so its corners keep their size (Sliced), or partly shown (Filled: from one side, or a sector
// around the centre). Without a sprite it is a rectangle of its colour.
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/renderable.h"

namespace engine {

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where the fill starts: Left or Right for Horizontal, Bottom or Top for Vertical, any edge's
  // middle for Radial360.
  enum class FillOrigin { Bottom, Right, Top, Left };

  std::shared_ptr<const Sprite> sprite;
  Type imageType = Type::Simple;  // named apart from a template component's "type"
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;
  bool preserveAspect = false;  // Simple and Filled: fit the sprite inside the rectangle

  Image() = default;
  Image(const Image&) = default;

  // Sizes the rectangle to the sprite's pixels (one interface unit per pixel).
  void setNativeSize();

  void draw(RenderContext& context) const override;

  // The sprite's size (Simple, Filled) or the sum of its borders (Sliced), in interface units.
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Rect aspectFitted(const Rect& rect) const;
  void drawSliced(RenderContext& context, const Rect& rect) const;
  void drawFilled(RenderContext& context, const Rect& rect) const;
  void drawRadial(RenderContext& context, const Rect& rect, FillOrigin origin, bool clockwise, float amount) const;
  void drawGrown(RenderContext& context, const Rect& rect) const;
};

}  // namespace engine
