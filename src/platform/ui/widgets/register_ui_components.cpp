/*
 * Ties component names used in templates to C++ types and to the functions that fill them from
 * template fields. registerUiComponents hands the registry one loader per name. Loaders for
 * related types build on shared ones: the selectable widgets start with loadSelectable, the layout
 * groups with loadLayoutGroup. Plain fields are read straight into the component, while state kept
 * behind a setter is read into a local first and then passed on. Where a setter depends on other
 * fields, those are read before it is called.
 */
#include "platform/ui/widgets/register_ui_components.h"

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/stack_layout_group.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"
#include "platform/ui/widgets/toggle_group.h"

namespace engine {

namespace {

// Shared by Button, Toggle, TextField, Slider and both dropdowns, so a field added here becomes
// readable for all of them.
void loadSelectable(Selectable& s, FieldReader& r) {
  r.read("interactable", s.interactable);
  r.readComponent("targetGraphic", s.targetGraphic);
  r.read("normalColor", s.normalColor);
  r.read("highlightedColor", s.highlightedColor);
  r.read("pressedColor", s.pressedColor);
  r.read("disabledColor", s.disabledColor);
  r.read("fadeDuration", s.fadeDuration);
}

void loadTextField(TextField& f, FieldReader& r) {
  loadSelectable(f, r);
  r.readComponent("textComponent", f.textComponent);
  // Read as a signed int so that a negative number can be recognised; converted straight to size_t
  // it would turn into a huge limit.
  int maxLength = static_cast<int>(f.maxLength);
  r.read("maxLength", maxLength);
  if (maxLength < 1) r.fail("maxLength", "must be at least 1");
  f.maxLength = static_cast<std::size_t>(maxLength);
}

void loadPadding(LayoutGroup& g, FieldReader& r) {
  // Without the field the group keeps the padding it already has.
  if (!r.has("padding")) return;
  std::vector<float> p;
  r.read("padding", p);
  // The length is checked before the four elements are indexed. The order is left, right, top,
  // bottom, so [1, 2, 3, 4] puts 3 at the top.
  if (p.size() != 4) r.fail("padding", "expected [left, right, top, bottom]");
  g.padding = {p[0], p[1], p[2], p[3]};
}

void loadLayoutGroup(LayoutGroup& g, FieldReader& r) {
  loadPadding(g, r);
  readTextAnchor(r, "childAlignment", g.childAlignment);
}

// Serves the horizontal and the vertical group alike, as both take the same fields; the direction
// comes from the registered type, not from the template.
void loadStack(StackLayoutGroup& g, FieldReader& r) {
  loadLayoutGroup(g, r);
  r.read("spacing", g.spacing);
  r.read("childControlWidth", g.childControlWidth);
  r.read("childControlHeight", g.childControlHeight);
  r.read("childForceExpandWidth", g.childForceExpandWidth);
  r.read("childForceExpandHeight", g.childForceExpandHeight);
  r.read("reverseArrangement", g.reverseArrangement);
}

void loadGrid(GridLayoutGroup& g, FieldReader& r) {
  loadLayoutGroup(g, r);
  using G = GridLayoutGroup;
  r.read("cellSize", g.cellSize);
  r.read("spacing", g.spacing);
  // The strings are the spellings templates use, so renaming one here breaks existing templates
  // even though the enum stays the same.
  r.readEnum("startCorner", g.startCorner,
             {{"UpperLeft", G::Corner::UpperLeft},
              {"UpperRight", G::Corner::UpperRight},
              {"LowerLeft", G::Corner::LowerLeft},
              {"LowerRight", G::Corner::LowerRight}});
  r.readEnum("startAxis", g.startAxis,
             {{"Horizontal", G::StartAxis::Horizontal}, {"Vertical", G::StartAxis::Vertical}});
  r.readEnum("constraint", g.constraint,
             {{"Flexible", G::Constraint::Flexible},
              {"FixedColumnCount", G::Constraint::FixedColumnCount},
              {"FixedRowCount", G::Constraint::FixedRowCount}});
  r.read("constraintCount", g.constraintCount);
}

void loadLayoutElement(LayoutElement& e, FieldReader& r) {
  r.read("ignoreLayout", e.ignoreLayout);
  r.read("minWidth", e.sizes.minWidth);
  r.read("preferredWidth", e.sizes.preferredWidth);
  r.read("flexibleWidth", e.sizes.flexibleWidth);
  r.read("minHeight", e.sizes.minHeight);
  r.read("preferredHeight", e.sizes.preferredHeight);
  r.read("flexibleHeight", e.sizes.flexibleHeight);
  r.read("priority", e.priority);
}

void loadFitter(ContentSizeFitter& f, FieldReader& r) {
  using M = ContentSizeFitter::FitMode;
  // One table for both axes, so the accepted names cannot drift apart.
  const std::initializer_list<std::pair<const char*, M>> modes = {
      {"Unconstrained", M::Unconstrained}, {"MinSize", M::MinSize}, {"PreferredSize", M::PreferredSize}};
  r.readEnum("horizontalFit", f.horizontalFit, modes);
  r.readEnum("verticalFit", f.verticalFit, modes);
}

void loadToggle(Toggle& t, FieldReader& r) {
  loadSelectable(t, r);
  r.readComponent("graphic", t.graphic);
  r.readComponent("group", t.group);
  // Starts from the current state, so a read that leaves the local untouched writes back what was
  // there.
  bool on = t.isOn();
  r.read("isOn", on);
  // Set silently: loading a template is not a user's change and must not reach onValueChanged
  // listeners.
  t.SetIsOnWithoutNotify(on);
}

void loadSlider(Slider& s, FieldReader& r) {
  loadSelectable(s, r);
  using D = Slider::Direction;
  r.readComponent("fillRect", s.fillRect);
  r.readComponent("handleRect", s.handleRect);
  r.readEnum("direction", s.direction,
             {{"LeftToRight", D::LeftToRight},
              {"RightToLeft", D::RightToLeft},
              {"BottomToTop", D::BottomToTop},
              {"TopToBottom", D::TopToBottom}});
  r.read("minValue", s.minValue);
  r.read("maxValue", s.maxValue);
  r.read("wholeNumbers", s.wholeNumbers);
  float value = s.value();
  r.read("value", value);
  // Applied after the limits and wholeNumbers have been read, so the setter works with the
  // slider's final settings and not its defaults.
  s.SetValueWithoutNotify(value);
}

// "options": [{"text": "...", "sprite": "..."}, ...]; the sprite may be left out.
void loadOptions(Dropdown& d, FieldReader& r) {
  // A template without the field leaves the present options alone, whereas an empty list clears
  // them.
  if (!r.has("options")) return;
  nlohmann::json list;
  r.read("options", list);
  if (!list.is_array()) r.fail("options", "expected a list of {\"text\", \"sprite\"}");
  // The list replaces earlier options instead of adding to them, so loading twice does not double
  // the entries.
  d.options.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& o = list[i];
    // The size test refuses unknown keys: {"text", "icon"} has two entries but no sprite, so just
    // one is allowed. The type checks come first because the text is extracted as a string below.
    const bool valid = o.is_object() && o.contains("text") && o["text"].is_string() &&
                       (!o.contains("sprite") || o["sprite"].is_string()) &&
                       o.size() == (o.contains("sprite") ? 2u : 1u);
    if (!valid) r.fail("options", "option " + std::to_string(i) + ": expected {\"text\": text, \"sprite\": name}");
    // A missing sprite is stored as an empty name.
    d.options.push_back({o["text"].get<std::string>(), o.value("sprite", std::string())});
  }
}

void loadDropdown(Dropdown& d, FieldReader& r) {
  loadSelectable(d, r);
  r.readObject("listTemplate", d.listTemplate);
  r.readComponent("captionText", d.captionText);
  r.readComponent("itemText", d.itemText);
  // Options must be loaded before the value, because the setter clamps to them: a value of 2 set
  // against an empty list would become 0.
  loadOptions(d, r);
  int value = d.value();
  r.read("value", value);
  // Silent for listeners, but a changed value still refreshes the caption if setCaption is already
  // set.
  d.SetValueWithoutNotify(value);
}

void loadScrollRect(ScrollRect& s, FieldReader& r) {
  r.readComponent("content", s.content);
  r.readComponent("viewport", s.viewport);
  r.read("horizontal", s.horizontal);
  r.read("vertical", s.vertical);
  r.read("inertia", s.inertia);
  r.read("decelerationRate", s.decelerationRate);
  r.read("scrollSensitivity", s.scrollSensitivity);
}

void loadCollider(BoxCollider2D& c, FieldReader& r) {
  r.read("size", c.size);
  r.read("offset", c.offset);
  // The enabled state sits behind a setter, so it takes the same detour through a local as the
  // toggle's state.
  bool enabled = c.enabled();
  r.read("enabled", enabled);
  c.setEnabled(enabled);
}

}  // namespace

void registerUiComponents() {
  auto& registry = ComponentRegistry::instance();
  // The lambda adapts the exact component type to a loader written for its base class. Loaders
  // that already take the registered type, such as loadToggle, are passed directly.
  registry.add<Button>("Button", [](Button& b, FieldReader& r) { loadSelectable(b, r); });
  registry.add<Toggle>("Toggle", loadToggle);
  registry.add<TextField>("TextField", loadTextField);
  registry.add<ToggleGroup>("ToggleGroup",
                            [](ToggleGroup& g, FieldReader& r) { r.read("allowSwitchOff", g.allowSwitchOff); });
  registry.add<Slider>("Slider", loadSlider);
  registry.add<Dropdown>("Dropdown", loadDropdown);
  // Registered under its own name although it loads the same fields as Dropdown; the two differ in
  // where the open list is sorted.
  registry.add<DropdownEx>("DropdownEx", [](DropdownEx& d, FieldReader& r) { loadDropdown(d, r); });
  registry.add<ScrollRect>("ScrollRect", loadScrollRect);
  registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                      [](HorizontalLayoutGroup& g, FieldReader& r) { loadStack(g, r); });
  registry.add<VerticalLayoutGroup>("VerticalLayoutGroup",
                                    [](VerticalLayoutGroup& g, FieldReader& r) { loadStack(g, r); });
  registry.add<GridLayoutGroup>("GridLayoutGroup", loadGrid);
  registry.add<LayoutElement>("LayoutElement", loadLayoutElement);
  registry.add<ContentSizeFitter>("ContentSizeFitter", loadFitter);
  registry.add<BoxCollider2D>("BoxCollider2D", loadCollider);
  // Runs as part of this call, so callers need not register the toolkit widgets separately.
  registerToolkitWidgets();
}

}  // namespace engine
