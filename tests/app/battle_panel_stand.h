#pragma once
// A fight of the booted game on the real battle screen: role 1's run, straight into a fight of the
// chapter's first battle map group as `--fight` enters it, with the panel under "gameroot/uiroot/battlePanel" on the screen
// stand. It counts the monsters' turns the fight starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/boot/launch.h"
#include "app/fight_shortcut.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace battlepaneltest {

using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;

class BattlePanelStand : public ::testing::Test {
 protected:
  static constexpr std::int32_t kGroup = 1;  // the chapter's first fights
  static constexpr const char* kPanel = "gameroot/uiroot/battlePanel";

  // `layout`: the group's row of monsters the fight takes (NpcLayout's ID), else whichever the fight
  // draws.
  explicit BattlePanelStand(std::optional<std::int32_t> layout = std::nullopt) {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
    if (layout)
      std::erase_if(BaseData::BattleMapBaseMap[kGroup], [&](const BattleMapBaseVo& row) { return row.fbID != *layout; });
    global().AddEventListener(BattleEvent::EnimyTurnStart, countEnemyTurns);
    fight = game.app.scheduler().start(app::enterFightShortcut(kGroup, 1));
    EXPECT_TRUE(game.runUntil([] { return handDrawn(); }, 1200)) << "the first hand was not drawn";
  }
  ~BattlePanelStand() override { global().RemoveEventListener(BattleEvent::EnimyTurnStart, countEnemyTurns); }

  static bool startMenuUp() {
    auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
  }
  static kestrel::basic::EventDispatcher& global() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }
  static bool handDrawn() {
    return ModulesManager::battle && model().battleTurnState == BattleTurnState::MY_TURN &&
           !model().myCurrentCardList.empty();
  }
  // Steps to the next hand of the hero, or to the fight's end.
  bool untilNextHand() {
    return game.runUntil([] { return model().battleTurnState != BattleTurnState::MY_TURN; }, 600) &&
           game.runUntil([] { return handDrawn() || model().battleTurnState >= BattleTurnState::LOOTING; }, 1800);
  }

  boottest::BootedGame game;
  engine::Routine fight;
  testsupport::ScreenStand stand{game.app, game.engine.render, kPanel};
  int enemyTurns = 0;
  const kestrel::basic::Listener countEnemyTurns = kestrel::basic::Listener::bind(
      this, "enemy turns", std::function([this](kestrel::basic::EventData&) { ++enemyTurns; }));
};

}  // namespace battlepaneltest
