/*
 * Registers each small widget under a name, together with a loader that fills a component's public
 * fields from a FieldReader. Loaders check values as they read and report a bad one against its
 * field name through r.fail. State that a widget guards is set through its own initial-value
 * setter or init instead of being written directly. Widgets with nothing to read get an empty
 * loader.
 */
#include "platform/input/action_scope.h"
#include "platform/input/focusable.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/widgets/canvas_sorting_order.h"
#include "platform/ui/widgets/delay_active.h"
#include "platform/ui/widgets/gray_effect.h"
#include "platform/ui/widgets/register_ui_components.h"
#include "platform/ui/widgets/scaled_button.h"
#include "platform/ui/widgets/star_group.h"
#include "platform/ui/widgets/ui_cd_label.h"
#include "platform/ui/widgets/ui_cd_sprite.h"
#include "platform/ui/widgets/ui_enable.h"
#include "platform/ui/widgets/ui_event_listener.h"
#include "platform/ui/widgets/ui_shader_time_start.h"
#include "platform/ui/widgets/ui_state.h"
#include "platform/ui/widgets/widget_keys.h"

namespace engine {

namespace {

// Zero passes, so a delay may be given as no wait at all.
void readNotNegative(FieldReader& r, const char* field, float& out) {
  r.read(field, out);
  if (out < 0) r.fail(field, "cannot be negative");
}

// Reads into a local that starts at the present maximum, then hands the result to init, so the
// charges are set up by their own code and not by a bare write to maxCount.
void readCharges(FieldReader& r, CooldownCharges& charges) {
  int max = charges.maxCount;
  r.read("maxCount", max);
  if (max < 0) r.fail("maxCount", "cannot be negative");
  charges.init(max);
}

void loadUIState(UIState& c, FieldReader& r) {
  r.read("lastState", c.lastState);
  r.read("stateName", c.stateName);
  r.readObjects("showItems", c.showItems);
  r.readObjects("hideItems", c.hideItems);
  r.readObjects("moveItems", c.moveItems);
  nlohmann::json positions;
  r.read("movePos", positions);
  // Without movePos the positions already in the component stay; with it they are replaced as a
  // whole, not appended to.
  if (!positions.is_null()) {
    if (!positions.is_array()) r.fail("movePos", "expected a list of [x, y]");
    c.movePos.clear();
    for (const auto& p : positions) {
      // The order of the tests matters: the size is checked before p[0] and p[1] are looked at,
      // and both must be numbers before they are converted. [10, -5] passes, [10] and [10, "a"] do
      // not.
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        r.fail("movePos", "expected a list of [x, y]");
      c.movePos.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  // Positions pair with moveItems by count, so this is checked even when movePos was not given:
  // two moveItems with no positions are reported here.
  if (c.movePos.size() != c.moveItems.size()) r.fail("movePos", "needs one position per object of moveItems");
  r.read("ignorSameState", c.ignorSameState);
}

void loadUIEnable(UIEnable& c, FieldReader& r) {
  r.readObject("maskItem", c.maskItem);
  bool value = c.Value();
  r.read("value", value);
  // Goes through the setter for a starting value, with the present Value() as the default.
  c.setInitialValue(value);
}

void loadStarGroup(StarGroup& c, FieldReader& r) {
  int lvl = c.lvl();
  r.read("lvl", lvl);
  if (lvl < 0) r.fail("lvl", "cannot be negative");
  // Only stores the number; StarGroup's Awake applies it to the children later, so no child is
  // switched during loading.
  c.setInitialLvl(lvl);
}

void loadUICdLabel(UICdLabel& c, FieldReader& r) {
  r.readComponent("lab", c.lab);
  r.read("hideLabWendEnd", c.hideLabWendEnd);
  readCharges(r, c.charges);
}

void loadUICdSprite(UICdSprite& c, FieldReader& r) {
  r.readComponent("sprite", c.sprite);
  r.read("total", c.total);
  // Stricter than readNotNegative: a total of zero is refused too.
  if (c.total <= 0) r.fail("total", "must be above 0");
  r.readObject("showInCding", c.showInCding);
  r.readObject("hideInCding", c.hideInCding);
  r.read("fillRevers", c.fillRevers);
  r.read("disableOnStop", c.disableOnStop);
  readCharges(r, c.charges);
}

void loadDelayActive(DelayActive& c, FieldReader& r) {
  r.readObjects("delayActives", c.delayActives);
  r.readObjects("delayDisActives", c.delayDisActives);
  readNotNegative(r, "time", c.time);
  r.read("onlyOnStart", c.onlyOnStart);
}

void loadCanvasSortingOrder(CanvasSortingOrder& c, FieldReader& r) {
  r.read("overrideParentOrder", c.overrideParentOrder);
  r.read("sortingLayerName", c.sortingLayerName);
  r.read("sortingOrder", c.sortingOrder);
}

}  // namespace

// The strings are the names the registry knows the widgets by, so their spelling, as in
// DelayDestory, must stay in step with the templates that use them.
void registerToolkitWidgets() {
  auto& registry = ComponentRegistry::instance();
  // Its handlers are given by the screens in code.
  registry.add<UIEventListener>("UIEventListener", [](UIEventListener&, FieldReader&) {});
  registry.add<UIState>("UIState", loadUIState);
  registry.add<UIEnable>("UIEnable", loadUIEnable);
  registry.add<ScaledButton>("ScaledButton", [](ScaledButton& c, FieldReader& r) { r.read("tweenSpeed", c.tweenSpeed); });
  registry.add<StarGroup>("StarGroup", loadStarGroup);
  registry.add<UICdLabel>("UICdLabel", loadUICdLabel);
  registry.add<UICdSprite>("UICdSprite", loadUICdSprite);
  registry.add<DelayActive>("DelayActive", loadDelayActive);
  registry.add<DelayDestory>("DelayDestory", [](DelayDestory& c, FieldReader& r) { readNotNegative(r, "time", c.time); });
  registry.add<UIShaderTimeStart>("UIShaderTimeStart", [](UIShaderTimeStart&, FieldReader&) {});
  registry.add<CanvasSortingOrder>("CanvasSortingOrder", loadCanvasSortingOrder);
  registry.add<GrayEffect>("GrayEffect", [](GrayEffect&, FieldReader&) {});
  registry.add<ActionScope>("ActionScope", [](ActionScope&, FieldReader&) {});
  registry.add<WidgetKeys>("WidgetKeys", [](WidgetKeys&, FieldReader&) {});
  registry.add<Focusable>("Focusable", [](Focusable&, FieldReader&) {});
}

}  // namespace engine
