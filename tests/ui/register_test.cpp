/*
 * Checks that components can be built from JSON fields through the component registry, and that
 * bad fields give a precise message. The load() helper follows the path of a template: find the
 * entry by type name, make the component, read its fields, resolve its references to other objects
 * and attach it to its target. The first test compares the loaded members with the JSON; the
 * second feeds faulty fields and compares the whole error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/stack_layout_group.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"
#include "ui/ui_fixture.h"

namespace uitest {
namespace {

using nlohmann::json;

// Fails loudly on a request for a sprite or font. Loading must therefore get by without them: a
// dropdown option keeps its sprite as a name and does not look it up.
class NoAssets : public engine::AssetResolver {
 public:
  std::shared_ptr<const engine::Sprite> sprite(std::string_view name) override {
    throw std::runtime_error("no sprite '" + std::string(name) + "'");
  }
  std::shared_ptr<const engine::FontFace> font(std::string_view name) override {
    throw std::runtime_error("no font '" + std::string(name) + "'");
  }
  bool hasTemplate(std::string_view) override { return false; }
};

struct RegisterTest : UiTest {
  NoAssets assets;
  // Runs for each test, while the registry is reached through one shared instance, so registering
  // has to bear repetition.
  RegisterTest() { engine::registerUiComponents(); }

  // Makes a component of `type` on `target` from `fields`, resolving references below `root`.
  template <class T>
  T* load(const std::string& type, GameObject* target, const json& fields, GameObject* root = nullptr) {
    const auto* entry = engine::ComponentRegistry::instance().find(type);
    // An EXPECT does not leave the function, and an ASSERT cannot be used in one that returns a
    // value, so the missing entry is handled by the line below.
    EXPECT_NE(entry, nullptr) << type;
    if (!entry) return nullptr;
    auto component = entry->make();
    // The last argument opens the reader's error messages; the second test expects it there,
    // followed by the field and the problem.
    engine::FieldReader reader(fields, assets, "panel_test: " + target->name);
    entry->load(*component, reader);
    // Comes after the entry has read its fields, because only then is it known which ones were not
    // asked for.
    reader.finish();
    GameObject* base = root ? root : canvas;
    // References are collected while reading and resolved here, before the component is attached.
    // An empty path means the base object itself, as in the slider's targetGraphic; others are
    // looked up from the base, which is the canvas if no root is given.
    for (auto& [path, resolve] : reader.pendingRefs) resolve(path.empty() ? base : base->Find(path));
    // The registry hands out components by type name, so the cast checks that the name led to the
    // expected class.
    auto* typed = dynamic_cast<T*>(target->AddComponent(component));
    EXPECT_NE(typed, nullptr) << type;
    return typed;
  }
  // Loads onto the canvas, which is why the expected messages name "canvas" as the object. Other
  // exceptions than TemplateError pass through and fail the test.
  std::string loadError(const std::string& type, const json& fields) {
    try {
      load<engine::Component>(type, canvas, fields, canvas);
    } catch (const engine::TemplateError& e) {
      return e.what();
    }
    // Turns a load that wrongly succeeds into a readable mismatch instead of an empty text.
    return "no error";
  }
};

TEST_F(RegisterTest, EveryComponentLoadsItsFieldsByMemberName) {
  GameObject* root = rect("root", canvas, {0, 0}, {400, 400});
  GameObject* fill = rect("fill", root, {}, {}, false);
  GameObject* handle = rect("handle", root, {}, {}, false);
  GameObject* group = rect("group", root, {}, {}, false);
  GameObject* check = rect("check", root, {}, {});

  auto* slider = load<engine::Slider>("Slider", root,
                                      {{"fillRect", "fill"},
                                       {"handleRect", "handle"},
                                       {"targetGraphic", ""},
                                       {"direction", "TopToBottom"},
                                       {"minValue", 1.0},
                                       {"maxValue", 9.0},
                                       {"wholeNumbers", true},
                                       {"value", 4.6},
                                       {"pressedColor", "#ff000080"},
                                       {"fadeDuration", 0.0}},
                                      root);
  EXPECT_EQ(slider->fillRect.get(), fill->rectTransform());
  EXPECT_EQ(slider->handleRect.get(), handle->rectTransform());
  EXPECT_EQ(slider->targetGraphic.get(), root->GetComponent<Box>());
  EXPECT_EQ(slider->direction, engine::Slider::Direction::TopToBottom);
  // 4.6 lies within 1 to 9 and is rounded to 5 because wholeNumbers is set, so the value has to be
  // settled with the other fields taken into account.
  EXPECT_EQ(slider->value(), 5);
  // The last two hex digits are the alpha: 0x80 is 128, out of 255.
  EXPECT_EQ(slider->pressedColor, (engine::Color{1, 0, 0, 128 / 255.0f}));

  // Loaded before the toggle, whose "group" reference must find this component on the object.
  auto* toggleGroup = load<engine::ToggleGroup>("ToggleGroup", group, {{"allowSwitchOff", true}});
  EXPECT_TRUE(toggleGroup->allowSwitchOff);
  auto* toggle =
      load<engine::Toggle>("Toggle", check, {{"isOn", false}, {"group", "group"}, {"graphic", "check"}}, root);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(toggle->group.get(), toggleGroup);
  EXPECT_EQ(toggle->graphic.get(), check->GetComponent<Box>());

  // The first option leaves out its sprite and gets an empty name; the value 1 selects the second
  // option, as counting starts at 0.
  auto* dropdown = load<engine::Dropdown>("Dropdown", rect("dropdown", root, {}, {}),
                                          {{"listTemplate", "group"},
                                           {"options", {{{"text", "甲"}}, {{"text", "乙"}, {"sprite", "icon_yi"}}}},
                                           {"value", 1}},
                                          root);
  EXPECT_EQ(dropdown->listTemplate.get(), group);
  EXPECT_EQ(dropdown->options, (std::vector<engine::Dropdown::OptionData>{{"甲", ""}, {"乙", "icon_yi"}}));
  EXPECT_EQ(dropdown->value(), 1);

  auto* scroll = load<engine::ScrollRect>(
      "ScrollRect", rect("scroll", root, {}, {}),
      {{"content", "fill"}, {"horizontal", false}, {"decelerationRate", 0.5}, {"scrollSensitivity", 8.0}}, root);
  EXPECT_EQ(scroll->content.get(), fill->rectTransform());
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->scrollSensitivity, 8);

  auto* row = load<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup", rect("row", root, {}, {}),
                                                  {{"padding", {1, 2, 3, 4}},
                                                   {"spacing", 6.0},
                                                   {"childAlignment", "LowerCenter"},
                                                   {"childControlWidth", false},
                                                   {"childForceExpandHeight", false},
                                                   {"reverseArrangement", true}});
  // Packs the four sides into one number, 1 + 20 + 300 + 4000, so that two swapped sides would
  // change the result.
  EXPECT_EQ(row->padding.left + row->padding.right * 10 + row->padding.top * 100 + row->padding.bottom * 1000, 4321);
  EXPECT_EQ(row->childAlignment, engine::TextAnchor::LowerCenter);
  EXPECT_FALSE(row->childControlWidth);
  EXPECT_TRUE(row->reverseArrangement);
  EXPECT_NE(load<engine::VerticalLayoutGroup>("VerticalLayoutGroup", rect("column", root, {}, {}), {{"spacing", 2.0}}),
            nullptr);

  auto* grid = load<engine::GridLayoutGroup>("GridLayoutGroup", rect("grid", root, {}, {}),
                                             {{"cellSize", {80, 90}},
                                              {"spacing", {4, 5}},
                                              {"startCorner", "LowerRight"},
                                              {"startAxis", "Vertical"},
                                              {"constraint", "FixedRowCount"},
                                              {"constraintCount", 4}});
  EXPECT_EQ(grid->cellSize, (Vector2{80, 90}));
  EXPECT_EQ(grid->startCorner, engine::GridLayoutGroup::Corner::LowerRight);
  EXPECT_EQ(grid->constraint, engine::GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid->constraintCount, 4);

  auto* element = load<engine::LayoutElement>("LayoutElement", rect("element", root, {}, {}),
                                              {{"ignoreLayout", true}, {"preferredHeight", 44.0}, {"priority", 3}});
  EXPECT_TRUE(element->ignoreLayout);
  EXPECT_EQ(element->preferredHeight(), 44);
  // A size missing from the fields stays at -1, which marks it as unset and differs from a stated
  // 0.
  EXPECT_EQ(element->minHeight(), -1);
  EXPECT_EQ(element->layoutPriority(), 3);

  auto* fitter = load<engine::ContentSizeFitter>("ContentSizeFitter", rect("fitter", root, {}, {}),
                                                 {{"verticalFit", "PreferredSize"}});
  EXPECT_EQ(fitter->verticalFit, engine::ContentSizeFitter::FitMode::PreferredSize);
  // The field is absent from the JSON, so the member must keep its default.
  EXPECT_EQ(fitter->horizontalFit, engine::ContentSizeFitter::FitMode::Unconstrained);

  // Placed on an object outside the interface, since the collider belongs to world bodies. The
  // fields also include "enabled", which acts on the component's own switch and not on a member of
  // the box.
  auto* collider = load<engine::BoxCollider2D>("BoxCollider2D", GameObject::create("body"),
                                               {{"size", {2, 3}}, {"offset", {0.5, 0}}, {"enabled", false}});
  EXPECT_EQ(collider->size, (Vector2{2, 3}));
  EXPECT_FALSE(collider->enabled());

  // Checks that the button loads at all; the value of the field is not compared.
  EXPECT_NE(load<engine::Button>("Button", rect("button", root, {}, {}), {{"interactable", false}}), nullptr);
}

TEST_F(RegisterTest, BadFieldsNameTheTemplateTheFieldAndTheProblem) {
  // In nlohmann's braces a list made up of pairs that start with a string becomes an object, and
  // other lists become arrays. The extra braces around the options therefore matter: they make a
  // list of objects. Option numbers in messages count from 0, so "option 1" is the second one, the
  // one with the wrong key.
  const struct {
    const char* type;
    json fields;
    const char* error;
  } cases[] = {
      {"HorizontalLayoutGroup",
       {{"padding", {1, 2, 3}}},
       "panel_test: canvas: field 'padding': expected [left, right, top, bottom]"},
      {"GridLayoutGroup",
       {{"constraint", "Columns"}},
       "panel_test: canvas: field 'constraint': unknown value 'Columns'"},
      {"Dropdown",
       {{"options", {{{"text", "甲"}}, {{"label", "乙"}}}}},
       "panel_test: canvas: field 'options': option 1: expected {\"text\": text, \"sprite\": name}"},
      {"Dropdown",
       {{"options", "甲"}},
       "panel_test: canvas: field 'options': expected a list of {\"text\", \"sprite\"}"},
      {"Slider", {{"direction", "Upwards"}}, "panel_test: canvas: field 'direction': unknown value 'Upwards'"},
      {"ScrollRect", {{"elasticity", 0.1}}, "panel_test: canvas: field 'elasticity': unknown field"},
      {"Button", {{"interactable", "yes"}}, "panel_test: canvas: field 'interactable': expected true or false"},
  };
  // Compares the complete message, so a change to its wording or to the order of its parts has to
  // be made here too.
  for (const auto& c : cases) EXPECT_EQ(loadError(c.type, c.fields), c.error) << c.type;
}

}  // namespace
}  // namespace uitest
