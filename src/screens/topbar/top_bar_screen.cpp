/*
 * Installs the function that builds the top bar's views on a panel; nothing is built until that
 * function is called with one. The deck viewer is created first because TopInfoView's setUp takes
 * it.
 */
#include "screens/topbar/top_bar_screen.h"

#include "frame/modules_manager.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "screens/battle/card_draw_view.h"
#include "screens/topbar/drug_view.h"
#include "screens/topbar/magic_weapon_view.h"
#include "screens/topbar/top_bar_focus.h"
#include "screens/topbar/top_info_children.h"
#include "screens/topbar/top_info_view.h"

namespace modules::topinfo {

void presentTopBarOnScreen() {
  TopInfoPanel::viewMaker() = [](TopInfoPanel& panel) {
    engine::GameObject& root = panel.gameObject();
    battle::CardDrawView& deckViewer = battle::CardDrawView::create(root);
    panel.createView<TopInfoView>(root)->setUp(deckViewer);
    // The view sits on "drugView" but is given the bar's root, since its box "dragTip" is not
    // below "drugView".
    panel.createView<DrugView>(topInfoChild(root, "drugView"), ModulesManager::drug)->setUp(root);
    panel.createView<MagicWeaponView>(topInfoChild(root, "magicView"), ModulesManager::magicWeapon)->setUp();
    root.AddComponent<TopBarFocus>();
  };
}

}  // namespace modules::topinfo
