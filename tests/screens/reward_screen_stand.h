#pragma once
// The booted game in a run on its chapter map, standing on a node, ready to open the treasure or the
// shop of that node: the modules shown are recorded, and the stand looks under the screen's panel.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "platform/player_prefs.h"
#include "platform/ui/text.h"
#include "screens/tip_manager_module.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "support/screen_stand.h"

namespace rewardscreens {

inline constexpr const char* kRun =
    R"({"hp": 30, "hpMax": 40, "money": 500, "roleJobID": 1, "myCards": [10001, 10001, 10011, 10011]})";

class RewardScreenStand : public ::testing::Test {
 protected:
  explicit RewardScreenStand(std::string panel) : panel_(std::move(panel)) {
    app::launchGame();
    // The boot is done once the start menu shows.
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    engine::PlayerPrefs::SetString("TopInfo", kRun);
    ModulesManager::loadModel();
    ModulesManager::levels->logic->LayoutLevels();
    modules::levels::LevelsModel& map = *ModulesManager::levels->model;
    if (!map.levelLayoutData) throw std::runtime_error("the first chapter has no map");
    for (const auto& node : (*map.levelLayoutData)[0])
      if (node.valid) {
        map.currentNodeIndex = {node.col, node.row};
        break;
      }
    game.dispatchers.global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                                             kestrel::basic::Listener::of(this, &RewardScreenStand::record));
  }

  // Shows the module and waits for its panel.
  void open(int module, kestrel::basic::Args args = {}) {
    kestrel::ui::ShowViewCmd(module, std::move(args)).execute();
    ASSERT_TRUE(game.runUntil([this] { return stand.exists(""); })) << panel_ << " did not show";
  }
  bool panelShown() const { return stand.exists("") && stand.isVisible(""); }
  // The node the run stands on is done: the map opened the next column.
  static bool nodeFinished() {
    const modules::levels::LevelsModel& map = *ModulesManager::levels->model;
    for (const auto& node : (*map.levelLayoutData)[0])
      if (node.enterable) return false;
    return true;
  }
  static modules::topinfo::TopInfoModel& hero() { return *ModulesManager::topInfo->model; }
  static std::set<std::int32_t>& gotCards() { return ModulesManager::passport->model->gotCards; }
  // The texts of the flash tips open on the tip layer.
  std::vector<std::string> flashTips() const {
    std::vector<std::string> texts;
    const auto* layer = ModulesManager::tipManager->getPanel();
    if (!layer) return texts;
    for (const auto& child : layer->gameObject().children())
      if (child->name.rfind("flashTip#", 0) == 0 && child->activeInHierarchy())
        if (const engine::GameObject* info = child->Find("txt_info"))
          if (const auto* text = info->GetComponent<engine::Text>()) texts.push_back(text->text);
    return texts;
  }

  void record(kestrel::basic::EventData& e) { shownModules.push_back(e.intVal); }

  boottest::BootedGame game;
  std::string panel_;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/" + panel_};
  std::vector<int> shownModules;
};

}  // namespace rewardscreens
