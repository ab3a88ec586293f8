// The loot of a won fight: the battle map's drops behind the money the dead thieves carried, rolled
// when the fight is decided.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_enums.h"
#include "drops_fixture.h"
#include "fight_stand.h"

namespace battletest {
namespace {

using namespace modules::battle;

class VictoryLootTest : public FightStand, public DropTables {
 protected:
  static constexpr std::int32_t kDrop = 1;

  VictoryLootTest() {
    skillRecord(100, {4}).target = SkillTargetEnum::SINGLE_ENEMY;  // strike for 4
    skillRecord(200, {});                                          // a monster that only watches
    monsterRecord(1, 4, 200);
    monsterRecord(2, 4, 200);
    cardRecord(10, 100);
    deck({10, 10, 10, 10, 10});
  }

  // Starts the fight of two thieves, kills both, the first while the second still lives, and steps
  // to the decision.
  void winAgainstThieves(std::int32_t firstStole, std::int32_t secondStole) {
    startFight();
    ASSERT_EQ(model.enemyStates.size(), 2u);
    model.enemyStates[0]->stealMoney = firstStole;
    model.enemyStates[1]->stealMoney = secondStole;
    play(0, model.enemyStates[0]);
    play(0, model.enemyStates[1]);
    ASSERT_TRUE(stepUntil([this] { return finished(); }, 5));
    ASSERT_EQ(outcomes, std::vector<bool>{true});
  }
};

TEST_F(VictoryLootTest, AWonFightRollsTheMapsDropsBehindTheStolenMoneyTheLaterThiefFirst) {
  for (std::int32_t id = 301; id <= 303; ++id) poolCard(20, id, 10);
  dropRow(kDrop, 10000, 50);
  dropItem(50, DropItemType::MONEY, 0, 12, 12);
  dropRow(kDrop, 0, 60);  // never drops
  dropItem(60, DropItemType::MONEY, 0, 99, 99);
  dropRow(kDrop, 10000, 70);
  dropItem(70, DropItemType::CARD, 20, 3, 3);
  fightOf({1, 2}).reward = std::vector<std::int32_t>{kDrop};

  winAgainstThieves(30, 20);
  ASSERT_EQ(model.boots.size(), 4u);
  EXPECT_EQ(model.boots[0]->bootType, DropItemType::STEALED);
  EXPECT_EQ(model.boots[0]->count, 20);
  EXPECT_EQ(model.boots[1]->bootType, DropItemType::STEALED);
  EXPECT_EQ(model.boots[1]->count, 30);
  EXPECT_EQ(model.boots[2]->bootType, DropItemType::MONEY);
  EXPECT_EQ(model.boots[2]->count, 12);
  EXPECT_EQ(model.boots[3]->bootType, DropItemType::CARD);
  ASSERT_TRUE(model.boots[3]->selItems);
  const std::vector<std::int32_t>& offered = *model.boots[3]->selItems;
  EXPECT_EQ(std::set<std::int32_t>(offered.begin(), offered.end()), (std::set<std::int32_t>{301, 302, 303}));
  EXPECT_EQ(model.enemyStates[0]->stealMoney, 0);
  EXPECT_EQ(model.enemyStates[1]->stealMoney, 0);

  const std::int32_t before = topInfo.model->money;
  battle.logic->fetchLoot(0);
  battle.logic->fetchLoot(1);
  EXPECT_EQ(topInfo.model->money, before + 50);  // the stolen money comes home
}

TEST_F(VictoryLootTest, AMapWithoutDropsGivesOnlyTheStolenMoneyAndNoLootOfAnEarlierFight) {
  fightOf({1, 2});
  model.boots = {std::make_shared<LootVo>()};  // the loot of the fight before
  winAgainstThieves(0, 15);
  ASSERT_EQ(model.boots.size(), 1u);
  EXPECT_EQ(model.boots[0]->bootType, DropItemType::STEALED);
  EXPECT_EQ(model.boots[0]->count, 15);
}

}  // namespace
}  // namespace battletest
