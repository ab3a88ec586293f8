/*
 * Fills the widget components from template data. registerWidgetComponents pairs each type name
 * with a loader, and the loader gets the component and a FieldReader and copies the fields it
 * names. The strings are lookup keys, so they have to match what the templates hold.
 */
#include "platform/scene/component_registry.h"
#include "uikit/change_sprite_by_name.h"
#include "uikit/comm_button_ui.h"
#include "uikit/pane_navigator.h"
#include "uikit/play_ui_effect.h"
#include "uikit/toolkit_commands.h"
#include "uikit/ui_module_button.h"
#include "uikit/uikit_loaders.h"

namespace {

using engine::FieldReader;

void loadUIModuleButton(UIModuleButton& c, FieldReader& r) {
  r.read("moduleID", c.moduleID);
  r.read("clickMode", c.clickMode);
  r.read("tabName", c.tabName);
}

void loadPlayUIEffect(PlayUIEffect& c, FieldReader& r) {
  r.read("effectName", c.effectName);
  // Checked while the template loads, so a missing name is reported against its field and not
  // first noticed when the effect plays.
  if (c.effectName.empty()) r.fail("effectName", "an effect needs a template name");
  r.readObject("root", c.root);
  r.read("destroyTime", c.destroyTime);
}

// Shared by the two commands that switch a single item; the caller passes the field name because
// one calls its flag isTrue and the other active.
template <class Cmd>
void loadActiveCmd(Cmd& c, FieldReader& r, const char* flag, bool& out) {
  r.readObject("item", c.item);
  r.read(flag, out);
}

}  // namespace

void registerWidgetComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // Their buttons and callbacks are given by the screens in code.
  registry.add<CommButtonUI>("CommButtonUI", [](CommButtonUI&, FieldReader&) {});
  registry.add<ChangeSpriteByName>("ChangeSpriteByName", [](ChangeSpriteByName&, FieldReader&) {});
  registry.add<PaneNavigator>("PaneNavigator", [](PaneNavigator&, FieldReader&) {});
  registry.add<UIModuleButton>("UIModuleButton", loadUIModuleButton);
  registry.add<PlayUIEffect>("PlayUIEffect", loadPlayUIEffect);
  registry.add<SetActiveCmd>("SetActiveCmd",
                             [](SetActiveCmd& c, FieldReader& r) { loadActiveCmd(c, r, "isTrue", c.isTrue); });
  registry.add<McActiveCmd>("McActiveCmd",
                            [](McActiveCmd& c, FieldReader& r) { loadActiveCmd(c, r, "active", c.active); });
  registry.add<McGroupCmd>("McGroupCmd", [](McGroupCmd& c, FieldReader& r) { r.readComponents("cmds", c.cmds); });
}
