// The battle AI's checks and actions: what each reads of the fight and what it changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_logic.h"
#include "fork_ai_fixture.h"
#include "platform/log.h"

namespace battletest {
namespace {

using forkAI::BaseForkAi;
using modules::battle::BuffParamType;
using modules::battle::MonsterLogic;
using ::testing::ElementsAre;

// Each test writes a small AI graph, gives it to a monster, sets up the fight around it and calls
// calcNextSkill. The walk runs within that call, so the announced skill, the buffs, the tallies
// and the log can be read straight after it. Most tests use check(), whose two arms announce
// different skills, and read the arm taken with wentYes(). The two dry-run tests switch on a
// static flag, which the destructor puts back for the next test.
class ForkAiChecksTest : public ForkAiBattleFixture {
 protected:
  ForkAiChecksTest() { hero(50); }
  // The flag is static and outlives the test. Left on, it would make every check of a later test
  // go yes.
  ~ForkAiChecksTest() override { BaseForkAi::skipGameLogic = false; }

  // A graph whose entry is the check (kind, param): yes announces Bite, no announces Claw.
  void check(std::int32_t kind, const std::string& param, const std::string& name = "check") {
    // A node lists its id, kind, parameter, yes successor and no successor. Both announcements
    // lead back to node 0, so each further walk of the same monster runs the check anew.
    graph(name, {{0, kind, param, 1, 2},
                 {1, Kind::CalculateNextSkill, std::to_string(kBite), 0},
                 {2, Kind::CalculateNextSkill, std::to_string(kClaw), 0}});
  }
  // Whether the monster's walk from the check went yes.
  static bool wentYes(const std::shared_ptr<MonsterLogic>& m) {
    m->calcNextSkill();
    // A walk that announces nothing leaves no skill and so also reads as no.
    return nextSkillOf(*m) == kBite;
  }
};

TEST_F(ForkAiChecksTest, HPRangeIsInclusiveInWholePercents) {
  // Both ends count: 0/100 and 50/100 pass. 101/201 is about 50.2 percent and passes because the
  // fraction is dropped, while 51/100 fails. A maximum of 0 goes yes instead of dividing by it.
  check(Kind::HPRangeCheck, "0,50");
  const struct {
    std::int32_t hp, hpMax;
    bool yes;
  } cases[] = {{50, 100, true}, {51, 100, false}, {0, 100, true}, {101, 201, true}, {5, 0, true}};
  for (const auto& c : cases) {
    auto m = aiFoe(7, c.hp, "check", c.hpMax);
    EXPECT_EQ(wentYes(m), c.yes) << c.hp << "/" << c.hpMax;
  }
}

TEST_F(ForkAiChecksTest, RemainingMonstersAreCountedByTheFilter) {
  // The lowest filter excludes an id no monster has.
  const struct {
    // The filter, then the count. With 7 and 8 alive and 9 dead, filter 0 counts 2, filter 7 only
    // monster 7, and filter -7 everyone but 7, which is 1. The lowest 32-bit value has no positive
    // counterpart to negate; it must still count 2, so a count of 1 fails.
    std::string param;
    bool yes;
  } cases[] = {{"0,1", false}, {"0,2", true},   {"7,1", true},           {"8,0", false},
               {"-7,1", true}, {"-7,0", false}, {"-2147483648,1", false}};
  for (const auto& c : cases) {
    // Monsters of the previous case would otherwise be counted too.
    model.enemyStates.clear();
    check(Kind::MonsterRemianCount, c.param);
    auto m = aiFoe(7, 10, "check");
    aiFoe(8, 10, "check");
    foe(9, 10)->isDead = true;
    EXPECT_EQ(wentYes(m), c.yes) << c.param;
  }
}

TEST_F(ForkAiChecksTest, TheLastMonsterStandingSeesACountOfOne) {
  check(Kind::MonsterRemianCount, "0,1");
  auto m = aiFoe(7, 10, "check");
  auto other = foe(8, 10);
  EXPECT_FALSE(wentYes(m));
  other->isDead = true;
  EXPECT_TRUE(wentYes(m));
}

TEST_F(ForkAiChecksTest, BuffChecksAndClearingGoByTheBuffsGroup) {
  // Yes runs 0, 1, 3: group 4 is found, groups 4 and 5 are cleared, Bite is announced. No runs 0,
  // 2 and announces Claw.
  graph("buffs", {{0, Kind::BuffCheck, "4", 1, 2},
                  {1, Kind::ClearBuff, "4,5", 3},
                  {2, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                  {3, Kind::CalculateNextSkill, std::to_string(kBite), 0}});
  auto m = aiFoe(7, 10, "buffs");
  // Ids and groups differ on purpose, so a check that compared buff ids with 4 or 5 would find
  // nothing.
  buffRecord(41, BuffParamType::STRENGTH).marshalling = 4;
  buffRecord(42, BuffParamType::STRENGTH).marshalling = 5;
  buffRecord(43, BuffParamType::AGILITY).marshalling = 6;
  for (const std::int32_t id : {41, 42, 43}) m->addBuff(BaseData::BuffBaseMap.at(id), 2);
  EventLog removed;
  listen(removed, modules::battle::BattleEvent::OnBuffRemoved);
  EXPECT_TRUE(wentYes(m));
  ASSERT_EQ(m->buffs.size(), 1u) << "the buffs of groups 4 and 5 are gone";
  EXPECT_EQ(m->buffs[0]->baseVo->ID, 43);
  std::vector<std::int32_t> removedIDs;
  for (auto& e : removed.seen) removedIDs.push_back(e.arg<std::shared_ptr<modules::battle::BuffVo>>(1)->baseVo->ID);
  EXPECT_THAT(removedIDs, ElementsAre(41, 42)) << "each removal names the buff it removed";
  EXPECT_FALSE(wentYes(m)) << "no buff of group 4 is left";
}

TEST_F(ForkAiChecksTest, TheMostHurtMonsterIsTheFirstOfTheLargestTally) {
  check(Kind::HurtMostCheck, "5");
  auto m = aiFoe(7, 10, "check");
  auto a = foe(8, 10);
  auto b = foe(9, 10);
  auto& tally = battle.logic->hurtedEnemyDic;
  EXPECT_FALSE(wentYes(m)) << "an empty tally";
  // The parameter 5 is the least damage that counts. Monsters 8 and 9 tie at 5, and the log shows
  // that the earlier entry is taken.
  tally = {{a, 5}, {b, 5}, {m, 2}};
  engine::Log::Capture cap;
  EXPECT_TRUE(wentYes(m));
  EXPECT_THAT(cap.debugs(), ::testing::Contains("mstID:8"));
  tally = {{a, 4}, {m, 2}};
  EXPECT_FALSE(wentYes(m)) << "less than the least damage";
  // The living monster 9 has 6, which would be enough, but the check looks only at the top entry
  // and does not fall back to the next one.
  tally = {{a, 9}, {b, 6}};
  a->isDead = true;
  EXPECT_FALSE(wentYes(m)) << "the most hurt is dead";
}

TEST_F(ForkAiChecksTest, TheMonsterMissingTheMostHPBecomesTheAITarget) {
  check(Kind::AnyMonsterHPCheck, "1");
  auto m = aiFoe(7, 100, "check");
  auto other = foe(8, 100);
  EXPECT_FALSE(wentYes(m)) << "everyone at full HP";
  EXPECT_FALSE(m->aiSkillTarget.lock());
  other->setHp(60);
  auto dead = foe(9, 0);
  // A dead monster at 0 HP must not be picked as the most wounded, so monster 8, missing 40, is
  // expected.
  dead->isDead = true;
  engine::Log::Capture cap;
  EXPECT_TRUE(wentYes(m));
  EXPECT_EQ(m->aiSkillTarget.lock(), other);
  EXPECT_THAT(cap.debugs(), ::testing::Contains("AnyMonsterHPCheckCmd,mstID:8"));
  // Now this monster misses 50 against the other's 40.
  m->setHp(50);
  EXPECT_TRUE(wentYes(m));
  EXPECT_EQ(m->aiSkillTarget.lock(), m) << "the monster itself may be the target";
}

TEST_F(ForkAiChecksTest, UsingASkillStrikesAtOnceAndGoesOn) {
  graph("striker",
        {{0, Kind::UseSkill, std::to_string(kBite), 1}, {1, Kind::CalculateNextSkill, std::to_string(kClaw), 0}});
  auto m = aiFoe(7, 100, "striker");
  m->OnNextSkillAICallback(&BaseData::SkillBaseMap.at(kBite));
  engine::Log::Capture cap;
  m->calcNextSkill();
  EXPECT_TRUE(cap.contains("AI使用技能:5002(Bite)"));
  // No game time is stepped before this line, so the 9 damage can only come from the call itself.
  EXPECT_EQ(topInfo.model->hp, 50 - 9) << "its first hit lands within the walk";
  EXPECT_EQ(nextSkillOf(*m), kClaw);
}

TEST_F(ForkAiChecksTest, ADryRunTakesEveryYesAndLeavesTheFightAlone) {
  // In a real run the checks would go no: HP is at 100 percent, nobody misses 50 and the tally is
  // empty. Any no arm leads to node 9, whose print would give it away.
  graph("dry", {{0, Kind::HPRangeCheck, "0,10", 1, 9},
                {1, Kind::AnyMonsterHPCheck, "50", 2, 9},
                {2, Kind::HurtMostCheck, "100", 3, 9},
                {3, Kind::ClearBuff, "4", 4},
                {4, Kind::UseSkill, std::to_string(kBite), 5},
                {5, Kind::CalculateNextSkill, std::to_string(kBite), 0},
                {9, Kind::Print, "no"}});
  auto m = aiFoe(7, 100, "dry");
  buffRecord(41, BuffParamType::STRENGTH).marshalling = 4;
  m->addBuff(BaseData::BuffBaseMap.at(41), 2);
  BaseForkAi::skipGameLogic = true;
  engine::Log::Capture cap;
  m->calcNextSkill();
  EXPECT_FALSE(cap.contains("打印节点:no"));
  EXPECT_TRUE(cap.contains("AI下回技能:5002(Bite)"));
  // The announcement is only logged; the monster's next skill stays unset.
  EXPECT_EQ(nextSkillOf(*m), std::nullopt);
  EXPECT_EQ(m->buffs.size(), 1u);
  EXPECT_EQ(topInfo.model->hp, 50);
  EXPECT_FALSE(m->aiSkillTarget.lock());
}

TEST_F(ForkAiChecksTest, ADryRunWalksItsGraphOnATimerOnceTheTablesAreIn) {
  graph("designer", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 1},
                     {1, Kind::CalculateNextSkill, std::to_string(kBite), 0}});
  engine::Log::Capture cap;
  auto ai = forkAI::battle::ForkAiMonster::startDryRun("designer", 2);
  game.app.advanceSeconds(0.5);
  EXPECT_FALSE(cap.contains("AI下回技能")) << "waits for the tables";
  BaseData::isInit = true;
  // Long enough for three steps of the timer: node 0, node 1 and node 0 again.
  game.app.advanceSeconds(0.16);
  // Put back before the assertions, so a failing one cannot leave the flag set for later tests.
  BaseData::isInit = false;
  std::vector<std::string> announced;
  for (const auto& line : cap.debugs())
    if (line.rfind("AI下回技能", 0) == 0) announced.push_back(line);
  EXPECT_THAT(announced, ElementsAre("AI下回技能:5001(Claw)", "AI下回技能:5002(Bite)", "AI下回技能:5001(Claw)"));
  EXPECT_TRUE(BaseForkAi::skipGameLogic);
  ASSERT_TRUE(ai);
  // A dry run has no monster behind it.
  EXPECT_EQ(ai->gameRole, nullptr);
}

}  // namespace
}  // namespace battletest
