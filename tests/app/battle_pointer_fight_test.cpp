// Whole fights on the real battle screen with the pointer alone: cards pressed in the hand, cards on
// one enemy dragged onto a monster, the finish-turn button pressed, until the fight is decided; then
// the loot screen after a win, the run-end screen and its button after a loss.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/roles/battle_access.h"
#include "battle/roles/monster_logic.h"
#include "battle_panel_stand.h"
#include "pointer_fight.h"
#include "frame/module_enum.h"
#include "run/passport_module.h"

namespace battlepaneltest {
namespace {

constexpr std::int32_t kTwoRats = 2;  // the group's row of two weak monsters: the starting deck wins

class WholeFightByPointer : public BattlePanelStand {
 protected:
  WholeFightByPointer() : BattlePanelStand(kTwoRats) {
    global().AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown);
    stand.seconds(2.5);  // the turn's banner has gone
  }
  ~WholeFightByPointer() override { global().RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown); }

  BattleTurnState playOut(bool attacksOnly) { return fighter.playOut(attacksOnly); }

  const testsupport::ScreenStand world{game.app, game.engine.render, ""};
  pointerfight::PointerFight fighter{game, stand, world};
  bool lootShown = false;
  const kestrel::basic::Listener hearShown = kestrel::basic::Listener::bind(
      this, "screens shown", std::function([this](kestrel::basic::EventData& e) {
        if (e.intVal == ModuleEnum::BattleLoots) lootShown = true;
      }));
};

TEST_F(WholeFightByPointer, IsWonAndTheLootScreenFollows) {
  EXPECT_EQ(playOut(false), BattleTurnState::LOOTING);
  EXPECT_TRUE(lootShown);
  EXPECT_GT(model().myState->hp(), 0);
  EXPECT_FALSE(stand.find("MyCards").activeInHierarchy());
  stand.screenshot("won");
}

TEST_F(WholeFightByPointer, IsLostAndTheRunEndScreensButtonLeadsToTheStartMenu) {
  // The monsters' first blow ends a hero of 1 HP who plays no card of defence against monsters
  // that outlast the attacks.
  model().myState->setHp(1);
  for (const auto& monster : model().enemyStates) {
    monster->setHpMax(monster->hpMax() * 10);
    monster->setHp(monster->hpMax());
  }
  EXPECT_EQ(playOut(true), BattleTurnState::EXIT);
  EXPECT_FALSE(lootShown);
  ASSERT_TRUE(stand.isVisible("battleFailedView/tileFaild"));
  stand.screenshot("lost");
  stand.click("battleFailedView/btn_leave");
  EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
  EXPECT_FALSE(modules::passport::PassportModel::hasRole());
}

TEST_F(WholeFightByPointer, IsLostForGoodWhenTheHeroFallsBeforeTheLastMonsterHasActed) {
  // A hero of 1 HP kills one of the two and falls to the other's blow while the monsters' turn goes
  // on: the lost fight must not turn into another turn of the hero's.
  model().myState->setHp(1);
  EXPECT_EQ(playOut(true), BattleTurnState::EXIT);
  EXPECT_LE(model().myState->hp(), 0);
  EXPECT_TRUE(stand.isVisible("battleFailedView/tileFaild"));
  stand.seconds(10);
  EXPECT_EQ(model().battleTurnState, BattleTurnState::EXIT);
}

}  // namespace
}  // namespace battlepaneltest
