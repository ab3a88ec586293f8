/*
 * Tells the component registry how to fill each drawing component from a template's fields.
 * registerRenderComponents pairs a component name with a reader function, and the reader hands
 * field names and the members they fill to a FieldReader. Image and Text first pass through
 * readGraphic for the fields of their common Graphic base, then read their own.
 */
#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"

namespace engine {

namespace {

void readGraphic(Graphic& g, FieldReader& r) {
  r.read("color", g.color);
  r.read("raycastTarget", g.raycastTarget);
  // Only the mode comes from the template. The material's onEnableTime, from which a dissolve
  // counts its progress, has no field here.
  r.readEnum<Material::Mode>("material", g.material.mode,
                             {{"Normal", Material::Mode::Normal},
                              {"Grey", Material::Mode::Grey},
                              {"SectorFill", Material::Mode::SectorFill},
                              {"Dissolve", Material::Mode::Dissolve},
                              {"GrowFill", Material::Mode::GrowFill}});
}

void readImage(Image& image, FieldReader& r) {
  readGraphic(image, r);
  r.readSprite("sprite", image.sprite);
  r.readEnum<Image::Type>(
      "imageType", image.imageType,
      {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
  r.readEnum<Image::FillMethod>("fillMethod", image.fillMethod,
                                {{"Horizontal", Image::FillMethod::Horizontal},
                                 {"Vertical", Image::FillMethod::Vertical},
                                 {"Radial360", Image::FillMethod::Radial360}});
  // Origin, method and amount are read independently of each other and of imageType, so a template
  // may give them in any combination, even on a Simple image.
  r.readEnum<Image::FillOrigin>("fillOrigin", image.fillOrigin,
                                {{"Bottom", Image::FillOrigin::Bottom},
                                 {"Right", Image::FillOrigin::Right},
                                 {"Top", Image::FillOrigin::Top},
                                 {"Left", Image::FillOrigin::Left}});
  r.read("fillAmount", image.fillAmount);
  r.read("fillClockwise", image.fillClockwise);
  r.read("preserveAspect", image.preserveAspect);
}

void readText(Text& text, FieldReader& r) {
  readGraphic(text, r);
  r.read("text", text.text);
  r.readFont("font", text.font);
  r.read("fontSize", text.fontSize);
  // The names of the anchors are handled by readTextAnchor, so they are not listed here like the
  // enums below.
  readTextAnchor(r, "alignment", text.alignment);
  r.readEnum<HorizontalWrapMode>("horizontalOverflow", text.horizontalOverflow,
                                 {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  // "Overflow" is a name in both lists, but each list maps it to its own enum.
  r.readEnum<VerticalWrapMode>("verticalOverflow", text.verticalOverflow,
                               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  r.read("lineSpacing", text.lineSpacing);
  r.read("bestFit", text.bestFit);
  r.read("minFontSize", text.minFontSize);
  r.read("outlineColor", text.outlineColor);
  r.read("outlineWidth", text.outlineWidth);
}

// The colour is read here and not through readGraphic, which takes a Graphic, so a SpriteRenderer
// template has no "material" or "raycastTarget" field.
void readSpriteRenderer(SpriteRenderer& s, FieldReader& r) {
  r.readSprite("sprite", s.sprite);
  r.read("color", s.color);
  r.read("flipX", s.flipX);
  r.read("flipY", s.flipY);
  r.read("sortingLayerName", s.sortingLayerName);
  r.read("sortingOrder", s.sortingOrder);
}

void readCamera(Camera& c, FieldReader& r) {
  r.read("orthographicSize", c.orthographicSize);
  r.read("backgroundColor", c.backgroundColor);
}

void readCanvas(Canvas& c, FieldReader& r) {
  // The sorting layer and order below are read whether or not this flag is set.
  r.read("overrideSorting", c.overrideSorting);
  r.read("sortingLayerName", c.sortingLayerName);
  r.read("sortingOrder", c.sortingOrder);
  r.read("screenSpace", c.screenSpace);
}

void readCanvasGroup(CanvasGroup& g, FieldReader& r) {
  r.read("alpha", g.alpha);
  r.read("interactable", g.interactable);
  r.read("blocksRaycasts", g.blocksRaycasts);
}

}  // namespace

void registerRenderComponents() {
  ComponentRegistry& registry = ComponentRegistry::instance();
  // These strings are the names templates use, so changing one breaks the templates that hold it.
  registry.add<Image>("Image", readImage);
  registry.add<Text>("Text", readText);
  registry.add<SpriteRenderer>("SpriteRenderer", readSpriteRenderer);
  registry.add<Camera>("Camera", readCamera);
  registry.add<Canvas>("Canvas", readCanvas);
  registry.add<CanvasGroup>("CanvasGroup", readCanvasGroup);
  // RectMask takes no fields; the empty reader is there so that its name is still registered.
  registry.add<RectMask>("RectMask", [](RectMask&, FieldReader&) {});
}

}  // namespace engine
