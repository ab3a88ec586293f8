#pragma once
// A fight of the booted game on the battle screen, whose role status views are under test: the
// hero's on "MyHPView" and a monster's, "MonsterHPView_<ID>", for each monster that comes on. The
// fight is the skeleton and the ghost, whose HP is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/boot/launch.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "screens/battle/monster_ui.h"
#include "support/screen_stand.h"

namespace roleviewtest {

using modules::battle::BattleEvent;
using modules::battle::MonsterLogic;
using modules::battle::MonsterUI;

class RoleViewsStand : public ::testing::Test {
 protected:
  static constexpr std::int32_t kGroup = 2;     // a chapter's fight group
  static constexpr std::int32_t kLayout = 11;   // its row with the skeleton and the ghost
  static constexpr std::int32_t kSkeleton = 2007;
  static constexpr std::int32_t kGhost = 2008;  // type 99

  RoleViewsStand() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    ModulesManager::passport->logic->createRole(1, {});
    ModulesManager::passport->logic->loginRole();
    game.app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();  // the fight is entered straight, as from a node
    std::erase_if(BaseData::BattleMapBaseMap[kGroup], [](const BattleMapBaseVo& row) { return row.fbID != kLayout; });
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER), kGroup);
    stand.seconds(6);  // the chapter's title has gone
  }

  static bool startMenuUp() {
    auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
  }
  static kestrel::basic::EventDispatcher& global() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }

  std::shared_ptr<MonsterLogic> monster(std::int32_t id) const {
    for (const auto& m : model().enemyStates)
      if (m->monsterID == id) return m;
    ADD_FAILURE() << "no monster " << id << " in the fight";
    return nullptr;
  }
  // The monster's view on the screen, or null.
  MonsterUI* uiOf(const std::shared_ptr<MonsterLogic>& m) const {
    const std::string name = std::string(modules::battle::kMonsterStatusTemplate) + "_" + std::to_string(m->monsterID);
    return stand.exists(name) ? stand.find(name).GetComponent<MonsterUI>() : nullptr;
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/battlePanel"};
};

}  // namespace roleviewtest
