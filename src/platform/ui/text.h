#pragma once
// A block of text in an interface rectangle: UTF-8, one font and size, aligned in nine ways,
// wrapped at the rectangle's width or running over it, lines beyond its height cut or shown, and
// with best fit shrunk (down to a floor) until every line fits the rectangle and no word is cut.
// Glyphs are rasterised at the pixel size the current screen needs, so text stays sharp at every
// resolution; layout sizes are in interface units.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/renderable.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/text_layout.h"

namespace engine {

struct Quad;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
 public:
  std::string text;
  std::shared_ptr<const FontFace> font;
  float fontSize = 24;  // interface units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;  // times the font's line height
  // Shrink from fontSize towards minFontSize until the text fits; at the floor it is wrapped,
  // cut or shown as the wrap modes say.
  bool bestFit = false;
  float minFontSize = 10;
  // A ring of outlineColor round every glyph, outlineWidth interface units wide (none at 0), so
  // that a number stays readable over any picture.
  Color outlineColor{0.06f, 0.08f, 0.07f, 1};
  float outlineWidth = 0;

  Text() = default;
  Text(const Text&) = default;

  void draw(RenderContext& context) const override;

  // The widest line without wrapping, and the height of all lines as wrapped at the rectangle's
  // width (when wrapping), in interface units on the current screen.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The lines as laid out on the current screen.
  std::vector<std::string> lines() const;
  // The size the text is set in on the current screen (below fontSize when best fit shrank it),
  // and whether all of it fits its rectangle there: no line cut off, none wider, no word cut.
  float shownFontSize() const;
  bool fitsRect() const;

 private:
  struct Shaped {
    std::string text;
    const void* face = nullptr;
    int requestedSize = 0;         // fontSize in pixels
    std::optional<int> fitHeight;  // best fit: the rectangle's height in pixels
    int pixelSize = 0;             // what it is set in
    std::optional<int> maxWidth;
    std::vector<TextLine> lines;
    int lineSkip = 0;
    std::vector<SurfacePtr> rasters;  // made when first drawn
  };

  bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }
  // Screen pixels per interface unit of this text: for drawing, and for layout on the main camera.
  float pixelScale(float pixelsPerWorldUnit) const;
  float layoutScale() const;
  // The text shaped for a pixel scale, wrapped or not; null when there is nothing to shape.
  Shaped* shape(float scale, bool wrapped) const;
  // The font at one pixel size; null when it cannot be opened (reported once).
  TTF_Font* openAt(int pixelSize) const;
  // Every line of `s` inside a rectangle of that many pixels, and no word cut.
  bool fits(const Shaped& s, float widthPixels, float heightPixels) const;
  void drawOutline(RenderContext& context, const SurfacePtr& raster, const Affine2D& toWorld, const Quad& quad) const;

  mutable Shaped wrapped_;
  mutable Shaped unwrapped_;
  mutable const void* failedFace_ = nullptr;  // a font that could not be opened, reported once
};

}  // namespace engine
