/*
 * Connects the screens to the modules' presentation hooks. Part of the work goes to other
 * functions that install their own hooks; the rest assigns view makers for the start menu, the
 * fight, the levels, the rest site and the baolu panel. A maker is only stored here and receives
 * its panel when it is later called, so this must run before a panel needs its view.
 */
#include "screens/screen_parts.h"

#include "battle_view/scene_presentation.h"
#include "rewards/baolu_module.h"
#include "rewards/rest_module.h"
#include "run/start_menu_module.h"
#include "screens/battle/battle_panel_view.h"
#include "screens/collection/baolu_view.h"
#include "screens/map/levels_view.h"
#include "screens/menus/register_menu_components.h"
#include "screens/rest/rest_panel_view.h"
#include "screens/settings_on_screen.h"
#include "screens/shop/reward_screens.h"
#include "screens/start_menu_view.h"
#include "screens/topbar/top_bar_screen.h"

namespace modules {

namespace {

// The view made on the panel's root and set up.
template <class View, class Panel>
typename Panel::View* viewSetUpOn(Panel& panel) {
  // `template` is needed because createView belongs to a type that depends on the template
  // parameter. The view is returned only after setUp, so an exception there reaches the panel's
  // caller.
  auto* view = panel.template createView<View>(panel.gameObject());
  view->setUp();
  return view;
}

}  // namespace

void showGameOnScreens() {
  battle::presentFightsOnScene();
  setting::presentSettingsOnScreen();
  topinfo::presentTopBarOnScreen();
  shop::showRewardScreens();
  menus::makeMenuViews();
  startmenu::StartMenuPanel::viewMaker() = [](startmenu::StartMenuPanel& panel) -> startmenu::StartMenuPanel::View* {
    auto* view = panel.createView<startmenu::StartMenuView>(panel.gameObject());
    view->bindButtons();
    return view;
  };
  battle::BattlePanel::viewMaker() = [](battle::BattlePanel& panel) -> battle::BattlePanelScreen* {
    auto* view = panel.createView<battle::BattlePanelView>(panel.gameObject());
    view->setUp();
    return view;
  };
  levels::LevelsPanel::viewMaker() = levels::LevelsView::fill;
  rest::RestPanel::viewMaker() = viewSetUpOn<rest::RestPanelView, rest::RestPanel>;
  baolu::BaoluPanel::viewMaker() = viewSetUpOn<baolu::BaoluView, baolu::BaoluPanel>;
}

}  // namespace modules
