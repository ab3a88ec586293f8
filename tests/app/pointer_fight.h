#pragma once
// A fight on the real battle screen played with the pointer alone, as a player does: the hand's cards
// pressed, a card on one enemy dragged onto a living monster, then the finish-turn button, turn
// after turn until the fight is decided.
#include <gtest/gtest.h>

#include <functional>

#include "app/screen_centre.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "screens/battle/battle_card_view.h"
#include "support/screen_stand.h"

namespace pointerfight {

using modules::battle::BattleTurnState;

class PointerFight {
 public:
  // `panel` looks under the battle panel, `world` under the stage's top level (the monsters' bodies).
  PointerFight(boottest::BootedGame& game, testsupport::ScreenStand& panel, const testsupport::ScreenStand& world)
      : game_(game), panel_(panel), world_(world) {}

  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }
  static bool handDrawn() {
    return ModulesManager::battle && model().battleTurnState == BattleTurnState::MY_TURN &&
           !model().myCurrentCardList.empty();
  }
  modules::battle::BattleCardView& hand() const {
    return *panel_.find("MyCards").GetComponent<modules::battle::BattleCardView>();
  }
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
  static bool monsterStanding() {
    for (const auto& monster : model().enemyStates)
      if (monster->hp() > 0 && monster->roleObject) return true;
    return false;
  }
  // Where the pointer finds a living monster's body.
  engine::Vector2 livingMonster() const {
    for (const auto& monster : model().enemyStates)
      if (monster->hp() > 0 && monster->roleObject) return world_.screenPoint(monster->roleObject->name);
    ADD_FAILURE() << "no living monster to aim at";
    return {};
  }
  // Steps to the next hand of the hero, or to the fight's end.
  bool untilNextHand() {
    return game_.runUntil([] { return model().battleTurnState != BattleTurnState::MY_TURN; }, 600) &&
           game_.runUntil([] { return handDrawn() || model().battleTurnState >= BattleTurnState::LOOTING; }, 1800);
  }
  // Plays card i: a press, or a drag onto a monster for a card on one enemy.
  void play(std::size_t card) {
    const engine::Vector2 from = app::screenCentre(hand().cardFace(card)->gameObject());
    if (onOneEnemy(*model().myCurrentCardList[card]))
      panel_.dragBetween(from, livingMonster());
    else
      panel_.clickAt(from);
    EXPECT_TRUE(game_.runUntil([] { return !model().attacking; }, 600));
    panel_.seconds(0.5);  // the card has flown off
  }
  // Every payable card (the attacks only when `attacksOnly`), then the finish-turn button, turn after
  // turn until the fight is decided.
  BattleTurnState playOut(bool attacksOnly) {
    for (int turn = 0; turn < 30 && model().battleTurnState == BattleTurnState::MY_TURN; ++turn) {
      for (int card = firstPayable(attacksOnly);
           card >= 0 && model().battleTurnState == BattleTurnState::MY_TURN && monsterStanding();
           card = firstPayable(attacksOnly)) {
        const std::size_t before = hand().cardCount();
        play(static_cast<std::size_t>(card));
        if (hand().cardCount() == before) break;  // the rules refused it: the turn ends
      }
      if (model().battleTurnState != BattleTurnState::MY_TURN || !monsterStanding()) break;
      panel_.click("btn_finish_turn");
      EXPECT_TRUE(untilNextHand());
      panel_.seconds(2.5);
    }
    game_.runUntil([] { return model().battleTurnState >= BattleTurnState::LOOTING; }, 600);
    return model().battleTurnState;
  }

 private:
  boottest::BootedGame& game_;
  testsupport::ScreenStand& panel_;
  const testsupport::ScreenStand& world_;
};

}  // namespace pointerfight
