// Whole fights on the real battle screen with the pointer alone: cards pressed in the hand, cards on
// one enemy dragged onto a monster, the finish-turn button pressed, until the fight is decided; then
// the loot screen after a win, the run-end screen and its button after a loss.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/screen_centre.h"
#include "battle/roles/battle_access.h"
#include "battle/roles/monster_logic.h"
#include "battle_panel_stand.h"
#include "frame/module_enum.h"
#include "run/passport_module.h"
#include "screens/battle/battle_card_view.h"

namespace battlepaneltest {
namespace {

using modules::battle::BattleCardView;
using modules::battle::MonsterLogic;

constexpr std::int32_t kTwoRats = 2;  // the group's row of two weak monsters: the starting deck wins

class WholeFightByPointer : public BattlePanelStand {
 protected:
  WholeFightByPointer() : BattlePanelStand(kTwoRats) {
    global().AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown);
    stand.seconds(2.5);  // the turn's banner has gone
  }
  ~WholeFightByPointer() override { global().RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown); }

  BattleCardView& hand() const { return *stand.find("MyCards").GetComponent<BattleCardView>(); }
  static bool onOneEnemy(const modules::battle::CardInstVo& card) {
    const auto skill = BaseData::SkillBaseMap.find(card.skill);
    return skill != BaseData::SkillBaseMap.end() && skill->second.target == SkillTargetEnum::SINGLE_ENEMY;
  }
  // The hand's first card the hero can pay for (one on one enemy when `attacksOnly`), or -1.
  static int firstPayable(bool attacksOnly) {
    const auto& cards = model().myCurrentCardList;
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (modules::battle::battleLogic().isMPReady(*cards[i]) && (!attacksOnly || onOneEnemy(*cards[i])))
        return static_cast<int>(i);
    return -1;
  }
  // Where the pointer finds a living monster's body.
  engine::Vector2 livingMonster() const {
    for (const auto& monster : model().enemyStates)
      if (monster->hp() > 0 && monster->roleObject) return world.screenPoint(monster->roleObject->name);
    ADD_FAILURE() << "no living monster to aim at";
    return {};
  }
  // Plays card i as a player does: a press, or a drag onto a monster for a card on one enemy.
  void play(std::size_t card) {
    const engine::Vector2 from = app::screenCentre(hand().cardFace(card)->gameObject());
    if (onOneEnemy(*model().myCurrentCardList[card]))
      stand.dragBetween(from, livingMonster());
    else
      stand.clickAt(from);
    EXPECT_TRUE(game.runUntil([] { return !model().attacking; }, 600));
    stand.seconds(0.5);  // the card has flown off
  }
  // Every payable card (the attacks only when `attacksOnly`), then the finish-turn button, turn
  // after turn until the fight is decided.
  BattleTurnState playOut(bool attacksOnly) {
    for (int turn = 0; turn < 30 && model().battleTurnState == BattleTurnState::MY_TURN; ++turn) {
      for (int card = firstPayable(attacksOnly); card >= 0 && model().battleTurnState == BattleTurnState::MY_TURN;
           card = firstPayable(attacksOnly)) {
        const std::size_t before = hand().cardCount();
        play(static_cast<std::size_t>(card));
        if (hand().cardCount() == before) break;  // the rules refused it: the turn ends
      }
      if (model().battleTurnState != BattleTurnState::MY_TURN) break;
      stand.click("btn_finish_turn");
      EXPECT_TRUE(untilNextHand());
      stand.seconds(2.5);
    }
    game.runUntil([] { return model().battleTurnState >= BattleTurnState::LOOTING; }, 600);
    return model().battleTurnState;
  }

  const testsupport::ScreenStand world{game.app, game.engine.render, ""};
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
