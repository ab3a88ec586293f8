// A monster's next action and its shown value, and healing roles.
#include <gtest/gtest.h>

#include "battle/battle_event.h"
#include "role_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

class MonsterLogicTest : public RoleFixture {
 protected:
  // Monster 5 with 40 HP, power 2, acting with skill 50 (3 damage).
  NpcLayoutBaseVo layout() {
    // Fills the shared tables first, because MonsterLogic looks up its record by the row's
    // monsterID. Call it before making the monster; a test may then change record 5.
    MonsterBaseVo vo;
    vo.ID = 5;
    vo.maxHp = 40;
    vo.power = 2;
    vo.skill = std::vector<std::int32_t>{50};
    BaseData::MonsterBaseMap[5] = vo;
    skillRecord(50, {3});
    NpcLayoutBaseVo row;
    row.monsterID = 5;
    return row;
  }
};

// The turn state at construction decides. Before the player's turn nextSkill stays null until
// calcNextSkill; within it the constructor picks the skill. The shown 5 is the roll of 3 plus
// power 2.
TEST_F(MonsterLogicTest, AMonsterMadeInThePlayersTurnKnowsItsActionAtOnce) {
  hero(50);
  const NpcLayoutBaseVo row = layout();
  const MonsterLogic before(row);
  EXPECT_EQ(before.hp(), 40);
  EXPECT_EQ(before.nextSkill, nullptr);
  model.battleTurnState = BattleTurnState::MY_TURN;
  const MonsterLogic during(row);
  ASSERT_NE(during.nextSkill, nullptr);
  EXPECT_EQ(during.nextSkill->ID, 50);
  EXPECT_EQ(during.next_act_data, 5);
}

// calcNextSkill is called once, so the later values come from addBuff refreshing the shown action,
// even though the buffs go on the hero and not on the monster. The 5 becomes 10 with EASY_HURT,
// then ATTACK_LIMIT brings it down to 1.
TEST_F(MonsterLogicTest, TheShownActionFollowsEveryAddedBuff) {
  auto h = hero(50);
  const NpcLayoutBaseVo row = layout();
  // Held by a shared pointer because UpdateNextSkill carries one to this same monster.
  auto m = std::make_shared<MonsterLogic>(row);
  EventLog updates;
  listen(updates, BattleEvent::UpdateNextSkill);
  m->calcNextSkill();
  EXPECT_EQ(m->next_act_data, 5);
  h->addBuff(buffRecord(60, BuffParamType::EASY_HURT, {10000}), 0);
  EXPECT_EQ(m->next_act_data, 10);
  h->addBuff(buffRecord(61, BuffParamType::ATTACK_LIMIT, {20, 1}), 0);
  EXPECT_EQ(m->next_act_data, 1);
  ASSERT_FALSE(updates.seen.empty());
  EXPECT_EQ(updates.seen.back().arg<std::shared_ptr<MonsterLogic>>(0), m);
}

// The skill has no attack roll, so the value shown is the 8 of its DEFENCE buff. The monster's
// power of 2 is not added to it.
TEST_F(MonsterLogicTest, ADefenceActionShowsTheDefenceItWillGain) {
  hero(50);
  const NpcLayoutBaseVo row = layout();
  auto m = std::make_shared<MonsterLogic>(row);
  buffRecord(62, BuffParamType::DEFENCE, {8});
  SkillBaseVo& guard = skillRecord(51, {}, {62});
  guard.actionTipMagic = 10319;
  m->OnNextSkillAICallback(&guard);
  EXPECT_TRUE(m->useNextDefenceData);
  EXPECT_EQ(m->next_act_data, 8);
}

TEST_F(MonsterLogicTest, AMonsterWithoutASkillIsADataErrorNamingIt) {
  const NpcLayoutBaseVo row = layout();
  BaseData::MonsterBaseMap[5].skill.reset();
  auto m = std::make_shared<MonsterLogic>(row);
  // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
  // exception. If nothing were thrown, the outer check would fail.
  EXPECT_THROW(
      {
        try {
          m->calcNextSkill();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "monster 5 lists no skill to act with");
          throw;
        }
      },
      std::runtime_error);
}

// The monster's 90 + 25 stops at 100 and the hero's 30 + 40 stops at 50.
TEST_F(MonsterLogicTest, HealingStopsAtAMonstersMaxAndGoesThroughTheRunForTheHero) {
  auto h = hero(30, 50);
  auto m = foe(1, 90, 100);
  battle.logic->addRoleHP(m, 25);
  EXPECT_EQ(m->hp(), 100);
  battle.logic->addRoleHP(h, 40);
  EXPECT_EQ(h->hp(), 50);
  // A null role stands for the hero: the amount goes to the run's HP, and a negative one takes
  // away, 50 - 10 = 40.
  battle.logic->addRoleHP(nullptr, -10);
  EXPECT_EQ(topInfo.model->hp, 40);
}

}  // namespace
}  // namespace battletest
