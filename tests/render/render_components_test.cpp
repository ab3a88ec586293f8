/*
 * Builds objects from JSON templates and checks that the render components receive each field, and
 * that a bad enum value is reported in full. The fixture registers the component types, then each
 * test stores a template in Assets and instantiates it. Sprite and font names in the template are
 * looked up through that same resolver. No frame is run, so the tests see the fields as the
 * template loader left them.
 */
#include "platform/render/render_components.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "render/render_fixture.h"

using engine::Image;
using nlohmann::json;

namespace {

// A resolver held in memory that knows one sprite, "frame", and one font, "body". Other names
// throw, so a misspelt asset fails the test instead of leaving a field empty.
class Assets : public engine::AssetResolver {
 public:
  std::map<std::string, json> templates;
  std::shared_ptr<const engine::Sprite> frame =
      rendertest::paintedSprite(4, 4, [](int, int) { return rendertest::kRed; });
  // The font has no data, which suffices because the text is never drawn; the tests only compare
  // the pointer.
  std::shared_ptr<const engine::FontFace> body = std::make_shared<engine::FontFace>(engine::FontFace{"body.ttc", {}});

  std::shared_ptr<const engine::Sprite> sprite(std::string_view name) override {
    if (name != "frame") throw std::runtime_error("no sprite '" + std::string(name) + "'");
    return frame;
  }
  std::shared_ptr<const engine::FontFace> font(std::string_view name) override {
    if (name != "body") throw std::runtime_error("no font '" + std::string(name) + "'");
    return body;
  }
  bool hasTemplate(std::string_view name) override { return templates.contains(std::string(name)); }
  std::shared_ptr<const json> templateJson(std::string_view name) override {
    // Hands out a copy, so replacing the stored template later leaves the JSON already given out
    // unchanged. A name not in the map throws from at().
    return std::make_shared<const json>(templates.at(std::string(name)));
  }
};

struct RenderComponents : ::testing::Test {
  // Runs once for every test, since each gets a new fixture, so registration has to bear being
  // repeated in one process.
  RenderComponents() { engine::registerRenderComponents(); }
  engine::App app;
  // Initialised from app, so it must stay declared after it.
  engine::Stage& stage = engine::Stage::install(app);
  Assets assets;
};

TEST_F(RenderComponents, TemplatesSetEveryFieldByItsMemberName) {
  assets.templates["screen"] = json::parse(R"({
    "rect": {},
    "components": [{"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI_UP", "sortingOrder": 3},
                   {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false},
                   {"type": "RectMask"}],
    "children": [
      {"name": "bar", "rect": {}, "components": [{"type": "Image", "sprite": "frame", "color": "#ff000080",
        "raycastTarget": false, "material": "Grey", "imageType": "Filled", "fillMethod": "Radial360",
        "fillOrigin": "Top", "fillAmount": 0.25, "fillClockwise": false, "preserveAspect": true}]},
      {"name": "title", "rect": {}, "components": [{"type": "Text", "text": "云峰", "font": "body", "fontSize": 32,
        "color": [0, 1, 0, 1], "alignment": "LowerRight", "horizontalOverflow": "Overflow",
        "verticalOverflow": "Overflow", "lineSpacing": 1.25, "material": "Dissolve"}]},
      {"name": "eye", "transform": {}, "components": [{"type": "Camera", "orthographicSize": 6,
        "backgroundColor": [0.1, 0.2, 0.3, 1]}]},
      {"name": "body", "transform": {}, "components": [{"type": "SpriteRenderer", "sprite": "frame",
        "color": "#00ff00", "flipX": true, "flipY": true, "sortingLayerName": "UI", "sortingOrder": -2}]}
    ]})");
  engine::GameObject* root = engine::instantiateTemplate("screen", assets);

  const auto* canvas = root->GetComponent<engine::Canvas>();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "UI_UP");
  EXPECT_EQ(canvas->sortingOrder, 3);
  const auto* group = root->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_NE(root->GetComponent<engine::RectMask>(), nullptr);

  const auto* image = root->Find("bar")->GetComponent<Image>();
  // Comparing the shared pointers proves that the name was resolved to the very sprite the
  // resolver holds, not to an equal copy.
  EXPECT_EQ(image->sprite, assets.frame);
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502 rather than 0.5.
  EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->material.mode, engine::Material::Mode::Grey);
  EXPECT_EQ(image->imageType, Image::Type::Filled);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin, Image::FillOrigin::Top);
  // 0.25 has an exact binary form, as have 0.5 and 1.25 elsewhere here, so plain equality works.
  EXPECT_EQ(image->fillAmount, 0.25f);
  EXPECT_FALSE(image->fillClockwise);
  EXPECT_TRUE(image->preserveAspect);

  const auto* text = root->Find("title")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "云峰");
  EXPECT_EQ(text->font, assets.body);
  EXPECT_EQ(text->fontSize, 32);
  EXPECT_EQ(text->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(text->alignment, engine::TextAnchor::LowerRight);
  EXPECT_EQ(text->horizontalOverflow, engine::HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->verticalOverflow, engine::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->lineSpacing, 1.25f);
  EXPECT_EQ(text->material.mode, engine::Material::Mode::Dissolve);

  const auto* eye = root->Find("eye")->GetComponent<engine::Camera>();
  EXPECT_EQ(eye->orthographicSize, 6);
  EXPECT_EQ(eye->backgroundColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(engine::Camera::main(), eye);

  const auto* body = root->Find("body")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(body->sprite, assets.frame);
  // Six hex digits carry no alpha, and the colour must come out opaque. The title's colour covers
  // the other notation, an array of four numbers.
  EXPECT_EQ(body->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(body->flipX);
  EXPECT_TRUE(body->flipY);
  EXPECT_EQ(body->ownSorting()->layerName, "UI");
  EXPECT_EQ(body->ownSorting()->order, -2);
}

TEST_F(RenderComponents, AnUnknownEnumValueNamesTheTemplateObjectFieldAndValue) {
  struct Case {
    const char* component;
    const char* field;
    const char* value;
  };
  // None of these values is a name its field accepts. The material row matters because that field
  // is a string which sets the mode inside a material, not an enum member of the component itself.
  const Case cases[] = {{"Image", "imageType", "Tiled"},
                        {"Image", "fillOrigin", "Centre"},
                        {"Text", "alignment", "Middle"},
                        {"Image", "material", "Glow"}};
  for (const Case& c : cases) {
    // The JSON library turns a braced list into an object when each element is a pair starting
    // with a string, and into an array otherwise. The additional braces around the child and
    // around the component therefore make one-element arrays.
    assets.templates["broken"] = {
        {"rect", json::object()},
        {"children",
         {{{"name", "bad"}, {"rect", json::object()}, {"components", {{{"type", c.component}, {c.field, c.value}}}}}}}};
    try {
      engine::instantiateTemplate("broken", assets);
      // Reached only when no exception came. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.field << " = " << c.value << " was accepted";
    } catch (const engine::TemplateError& e) {
      const std::string message = e.what();
      // For the first case the message must contain "broken", "bad", "imageType" and "Tiled",
      // enough to find the mistake in a template.
      for (const char* part : {"broken", "bad", c.field, c.value})
        EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    }
  }
}

}  // namespace
