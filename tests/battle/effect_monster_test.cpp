// Buff effects of monsters: stealing, splitting, escaping, and elixirs rolled from drops.
#include <gtest/gtest.h>

#include "battle/drops/item_hooks.h"
#include "effect_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

// These tests fire monster effects and follow their results into the thief's sum, the player's
// money, the elixir hook and the list of enemies. Stealing and drop rolls need only the rules, so
// they run on this fixture. Splitting and escaping also touch bodies and the end of the fight, so
// they run on the second one with a started fight. The drop tables and the item hooks are shared
// between tests, which is why the destructor empties them.
class EffectMonsterTest : public EffectFixture {
 protected:
  EffectMonsterTest() { hero(50); }
  ~EffectMonsterTest() override {
    // The addDrug hook captures a local of its test by reference, so it must not stay installed
    // after that test.
    ItemHooks::instance() = {};
    BaseData::DropBaseMap.clear();
    BaseData::DropItemBaseMap.clear();
    BaseData::DropGroupBaseMap.clear();
  }
};

TEST_F(EffectMonsterTest, StealGrowsTheThiefsSumButThePlayerPaysOnlyWhatTheyHave) {
  auto thief = foe(1, 30);
  // The upper bound is exclusive, so 10 and 11 make every theft exactly 10. With 5 the player
  // cannot cover it and pays nothing, yet the thief's sum still grows by 10.
  struct Case {
    std::int32_t money, moneyAfter;
  } cases[] = {{5, 5}, {25, 25 - 10}};
  std::int32_t stolen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    topInfo.model->money = c.money;
    fire(instant(1, P::STEAL, {10, 11}), thief);
    stolen += 10;
    EXPECT_EQ(thief->stealMoney, stolen);
    EXPECT_EQ(topInfo.model->money, c.moneyAfter);
  }
}

TEST_F(EffectMonsterTest, StealDrawsItsSumBelowTheUpperBound) {
  auto thief = foe(1, 30);
  // Enough for all twenty thefts of 10 to 19, at most 380, so the money lost must equal the
  // thief's sum.
  topInfo.model->money = 1000;
  for (int i = 0; i < 20; ++i) fire(instant(1, P::STEAL, {10, 20}), thief);
  EXPECT_GE(thief->stealMoney, 200);
  EXPECT_LE(thief->stealMoney, 20 * 19);
  EXPECT_EQ(topInfo.model->money, 1000 - thief->stealMoney);
}

TEST_F(EffectMonsterTest, GetRandomDrugGivesTheFirstItemOfEachRollAsAnElixirAndLeavesStolenMoney) {
  // Drop 70 leads to item 71, that to group 72 and that to card 500, with one entry at each step,
  // so a roll can give only 500. The 2 in the fired record asks for two rolls.
  DropBaseVo row;
  row.ID = 70;
  row.rate = 10000;
  row.dropID = 71;
  BaseData::DropBaseMap[70].push_back(row);
  DropItemBaseVo item;
  item.ID = 71;
  item.rewardType = DropItemType::DRUG;
  item.triggerValue = 72;
  item.minNum = item.maxNum = item.rate = 1;
  BaseData::DropItemBaseMap[71].push_back(item);
  DropGroupBaseVo pool;
  pool.ID = 72;
  pool.value = 500;
  BaseData::DropGroupBaseMap[72].push_back(pool);
  cardOf(500).initialWeight = 1;
  std::vector<std::int32_t> given;
  ItemHooks::instance().addDrug = [&given](std::int32_t id) {
    given.push_back(id);
    return true;
  };
  auto thief = foe(1, 30);
  thief->stealMoney = 5;
  fire(instant(1, P::GET_RANDOM_DRAG, {70, 2}), model.myState);
  EXPECT_EQ(given, (std::vector<std::int32_t>{500, 500}));
  EXPECT_EQ(thief->stealMoney, 5);
}

class EffectMonsterFightTest : public EffectFight {
 protected:
  EffectMonsterFightTest() {
    monsterRecord(1, 100, 200);
    monsterRecord(2, 30, 200);
    skillRecord(200, {});
    fightOf({1});
    cardRecord(10, 200);
    deck({10, 10, 10, 10, 10});
    // Two rows of monster 2 under layout 8, the layout the split record names, so each split adds
    // two monsters.
    std::vector<NpcLayoutBaseVo>& children = BaseData::NpcLayoutBaseMap[8];
    for (const std::int32_t x : {1300, 1500}) {
      NpcLayoutBaseVo& row = children.emplace_back();
      row.ID = 8;
      row.monsterID = 2;
      row.Xpoint = x;
      row.Ypoint = 600;
    }
    listen(created, BattleEvent::CreateEnemy);
  }
  EventLog created;
};

TEST_F(EffectMonsterFightTest, SplitMakesTheLayoutsMonstersWithBodiesAtTheirShareOfHp) {
  startFight();
  // Half of 9 is 4.5 and rounds down to 4; half of 1 would round to 0 but is raised to 1; a
  // percent of 0 leaves the child its own record's 30.
  struct Case {
    std::int32_t holderHp, percent, childHp;
  } cases[] = {{9, 50, 4}, {1, 50, 1}, {9, 0, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holderHp * 1000 + c.percent);
    const std::shared_ptr<MonsterLogic> holder = model.enemyStates[0];
    holder->setHp(c.holderHp);
    // Children of earlier cases stay in the fight, so this is 1, then 3, then 5.
    const std::size_t before = model.enemyStates.size();
    created.seen.clear();
    fire(instant(1, P::SPLIT, {c.percent, 8}), holder);
    ASSERT_EQ(model.enemyStates.size(), before + 2);
    EXPECT_EQ(created.seen.size(), 2u);
    for (std::size_t i = before; i < model.enemyStates.size(); ++i) {
      const auto& child = model.enemyStates[i];
      EXPECT_EQ(child->monsterID, 2);
      EXPECT_EQ(child->hp(), c.childHp);
      EXPECT_EQ(child->hpMax(), c.childHp);
      EXPECT_TRUE(child->roleObject);
      EXPECT_NE(child->nextSkill, nullptr);  // made in the player's turn, it knows its action at once
    }
  }
}

TEST_F(EffectMonsterFightTest, AnEscapedMonsterLeavesWithItsMoneyAndTheFightIsWon) {
  startFight();
  const std::shared_ptr<MonsterLogic> thief = model.enemyStates[0];
  thief->stealMoney = 7;
  EventLog hurts;
  listen(hurts, BattleEvent::OnRoleHurt);
  fire(instant(1, P::ESCAPE), thief);
  EXPECT_TRUE(thief->isDead);
  EXPECT_EQ(thief->hp(), 0);
  EXPECT_EQ(thief->roleGoneType, RoleGoneType::ESCAPE);
  ASSERT_EQ(hurts.seen.size(), 1u);
  // An escape is reported with the marker -2, not with the 100 HP the monster loses.
  EXPECT_EQ(hurts.seen[0].arg<int>(1), -2);
  // The body and the fight's end are given time to settle; with no other monster left, the escape
  // counts as a win.
  stepSeconds(2.5);
  EXPECT_FALSE(thief->roleObject);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(thief->stealMoney, 7);
}

}  // namespace
}  // namespace battletest
