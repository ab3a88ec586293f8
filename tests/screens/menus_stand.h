#pragma once
// The booted game at its start menu with the menus' panels opened as a player opens them, on the
// screen stand.
#include <string>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "frame/base_module.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "run/pause_game_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace menustest {

inline engine::GameObject* shownPanel(kestrel::ui::basic::BaseModule* module) {
  auto* panel = module ? module->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

struct MenusStand {
  MenusStand() { boot(); }

  void boot() {
    app::launchGame();
    game.runUntil([] { return shownPanel(ModulesManager::startMenu) != nullptr; });
  }
  // Shows the module's screen and steps until it is up; false when it did not come.
  bool open(int moduleID, kestrel::ui::basic::BaseModule* module) {
    kestrel::ui::ShowViewCmd(moduleID).execute();
    return game.runUntil([module] { return shownPanel(module) != nullptr; });
  }
  // Presses a button of the open confirmation box on the tip layer and goes back to `root`.
  void answerAlert(const std::string& button, const std::string& root) {
    stand.lookUnder("gameroot/uiroot/TipManager");
    for (const auto& child : stand.find("").children())
      if (child->name.rfind("alertTip#", 0) == 0 && child->activeSelf()) {
        stand.click(child->name + "/" + button);
        break;
      }
    stand.lookUnder(root);
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render};
};

}  // namespace menustest
