// The fallen hero's defeat comes 2 s after the killing blow, once, however many blows follow; and it
// belongs to that fight: a run left and begun again within the 2 s is not ended by it.
#include <gtest/gtest.h>

#include <vector>

#include "fight_stand.h"

namespace battletest {
namespace {

class HeroDefeatTest : public FightStand {};

TEST_F(HeroDefeatTest, TheDefeatComesOnceHoweverManyBlowsFollow) {
  skillRecord(100, {1}).target = SkillTargetEnum::SINGLE_ENEMY;
  skillRecord(201, {20}).attackNum = 4;  // four blows of 20 on a hero of 7
  monsterRecord(1, 50, 201);
  fightOf({1});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  topInfo.model->hp = 7;
  startFight();
  ASSERT_TRUE(endTurn(20));
  ASSERT_EQ(outcomes, std::vector<bool>{false});
  model.battleTurnState = BattleTurnState::STARTING;  // nobody marks the lost fight decided
  stepSeconds(5);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(HeroDefeatTest, ADefeatDueAfterTheNextFightBeganDoesNotEndIt) {
  skillRecord(100, {1}).target = SkillTargetEnum::SINGLE_ENEMY;
  skillRecord(201, {20});
  skillRecord(202, {});  // the next fight's monster only watches
  monsterRecord(1, 50, 201);
  monsterRecord(2, 50, 202);
  fightOf({1});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  topInfo.model->hp = 7;
  startFight();
  battle.logic->finishTurn();
  ASSERT_TRUE(stepUntil([this] { return topInfo.model->hp <= 0; }, 10));
  // Left at once and a new run's fight begun within the 2 s.
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
  topInfo.model->hp = 60;
  fightOf({2});
  startFight();
  stepSeconds(5);
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace battletest
