/*
 * Registers the menus' template components by name, each with the function that reads its fields,
 * and installs the makers that build the settings and pause views on their panels.
 */
#include "screens/menus/register_menu_components.h"

#include "platform/scene/component_registry.h"
#include "screens/menus/help_canvas.h"
#include "screens/menus/pause_keys.h"
#include "screens/menus/pause_game_view.h"
#include "screens/menus/setting_view.h"

namespace modules::menus {

void registerMenuComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<HelpCanvas>("HelpCanvas", [](HelpCanvas& c, engine::FieldReader& r) { r.read("helpKey", c.helpKey); });
  registry.add<PauseKeys>("PauseKeys", [](PauseKeys&, engine::FieldReader&) {});
}

namespace {
template <class View, class Panel>
void makeViewOn() {
  // The maker runs setUp() before it returns the view, so a child missing from the screen throws
  // out of the maker.
  Panel::viewMaker() = [](Panel& panel) -> typename Panel::View* {
    auto* view = panel.template createView<View>(panel.gameObject());
    view->setUp();
    return view;
  };
}
}  // namespace

void makeMenuViews() {
  makeViewOn<SettingView, setting::SettingPanel>();
  makeViewOn<PauseGameView, pausegame::PauseGamePanel>();
}

}  // namespace modules::menus
