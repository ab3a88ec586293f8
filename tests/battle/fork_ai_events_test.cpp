// A monster's event nodes: side chains run when the fight's events concern it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle_view/monster.h"
#include "fork_ai_fixture.h"
#include "platform/log.h"

namespace battletest {
namespace {

using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;
using modules::battle::Monster;
using modules::battle::MonsterLogic;
using ::testing::HasSubstr;

// Monsters here carry graphs with event nodes, each the head of a side chain apart from the main
// walk that starts at node 0. The tests raise fight events, either by dispatching them or through
// the battle calls that cause them, and read from the log which chains ran. nodeOf() shows where
// the main walk rests, which a side chain moves only through a SetMainLogicCurrentNode node.
class ForkAiEventsTest : public ForkAiBattleFixture {
 protected:
  ForkAiEventsTest() { hero(50); }

  // Only announces the hurt; HP is not changed here. A test whose chain looks at HP must set it
  // beforehand.
  void hurt(const std::shared_ptr<MonsterLogic>& m, std::int32_t amount) {
    game.dispatchers.global.DispatchEvent(BattleEvent::OnRoleHurt,
                                          kestrel::basic::Args{std::shared_ptr<BaseRoleLogic>(m), amount});
  }
  // Each event node of kind k prints its name; the main walk rests on node 0.
  void reacting() {
    graph("reacting", aitest::reactingGraph(kClaw));
  }
};

TEST_F(ForkAiEventsTest, BattleAndTurnStartsRunTheirChainsAndLeaveTheMainWalkAlone) {
  reacting();
  auto m = aiFoe(7, 100, "reacting");
  engine::Log::Capture cap;
  game.dispatchers.global.DispatchEvent(BattleEvent::BattleStartAfterRolesInit, kestrel::basic::Args{});
  game.dispatchers.global.DispatchEvent(BattleEvent::EnimyTurnStart, kestrel::basic::Args{});
  // Each chain logs its event node and then its print. The match is exact, so a chain run twice or
  // a stray hurt or die chain fails the test.
  EXPECT_THAT(cap.debugs(), ::testing::ElementsAre("AI 战斗开始事件:AI graph 'reacting' node 10", "打印节点:start",
                                                   "AI 回合开始事件:AI graph 'reacting' node 20", "打印节点:turn"));
  EXPECT_EQ(nodeOf(*m), 0);
}

TEST_F(ForkAiEventsTest, AHurtRunsTheHurtChainOfThatMonsterOnly) {
  reacting();
  auto m = aiFoe(7, 100, "reacting");
  // Both runners share the graph and the global dispatcher. If this one also answered, the log
  // would hold four lines instead of two.
  auto other = aiFoe(8, 100, "reacting");
  engine::Log::Capture cap;
  hurt(m, 4);
  EXPECT_THAT(cap.debugs(), ::testing::ElementsAre("AI受伤事件:AI graph 'reacting' node 30", "打印节点:hurt"));
}

TEST_F(ForkAiEventsTest, DeathRunsTheDieChainAndNotTheHurtChain) {
  reacting();
  auto m = aiFoe(7, 10, "reacting");
  std::int32_t finalCost = 0;
  bool fullDefence = false;
  // 20 damage against 10 HP kills, so the monster is already dead when the hurt event goes out
  // below. That state is what picks the die chain.
  m->costHP(20, finalCost, fullDefence, model.myState);
  ASSERT_TRUE(m->isDead);
  engine::Log::Capture cap;
  hurt(m, finalCost);
  EXPECT_TRUE(cap.contains("打印节点:die"));
  EXPECT_FALSE(cap.contains("打印节点:hurt"));
}

TEST_F(ForkAiEventsTest, TheDieChainRunsWhileTheDyingBodyStillStands) {
  reacting();
  auto m = recordFoe(7, 10, "reacting");
  // Builds the body together with the runner named by the record, which is why recordFoe is used
  // here and not aiFoe.
  engine::GameObject* body = Monster::create(m);
  engine::Log::Capture cap;
  body->GetComponent<Monster>()->die();
  EXPECT_TRUE(cap.contains("打印节点:die"));
  EXPECT_FALSE(cap.contains("打印节点:hurt"));
  EXPECT_TRUE(m->fightAI);
  // The body is gone by now, and the monster's link to its runner reads empty with it.
  game.app.advanceSeconds(1);
  EXPECT_FALSE(m->fightAI);
}

TEST_F(ForkAiEventsTest, ASummonedMonstersOpeningAnnouncementIsReplacedByItsInitChain) {
  graph("summoned", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                     {50, Kind::OnRoleInited, "", 51},
                     {51, Kind::CalculateNextSkill, std::to_string(kBite)}});
  // Called for its record; the monster it makes is dropped from the fight on the next line. The
  // summoned one is made from a layout row instead.
  recordFoe(9, 30, "summoned");
  model.enemyStates.clear();
  NpcLayoutBaseVo row;
  row.monsterID = 9;
  model.battleTurnState = BattleTurnState::MY_TURN;
  auto m = std::make_shared<MonsterLogic>(row);
  EXPECT_EQ(nextSkillOf(*m), kClaw) << "made before its runner: the record's first skill";
  EventLog updates;
  listen(updates, BattleEvent::UpdateNextSkill);
  engine::Log::Capture cap;
  Monster::create(m);
  EXPECT_EQ(nextSkillOf(*m), kBite);
  // The displayed damage follows the new announcement: 9 for Bite, where Claw would give 3.
  EXPECT_EQ(m->next_act_data, 9);
  EXPECT_FALSE(updates.seen.empty());
  EXPECT_TRUE(cap.contains("AI 角色初始化事件:AI graph 'summoned' node 50"));
  EXPECT_EQ(nodeOf(*m), 0) << "the chain's announcement does not move the main walk";
}

TEST_F(ForkAiEventsTest, ATurnStartAnnouncementChangesTheSkillUsedThatSameTurn) {
  graph("switching", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                      {60, Kind::OnTurnStart, "", 61},
                      {61, Kind::CalculateNextSkill, std::to_string(kBite)}});
  auto m = aiFoe(7, 100, "switching");
  m->calcNextSkill();
  ASSERT_EQ(nextSkillOf(*m), kClaw);
  model.battleTurnState = BattleTurnState::MY_TURN;
  // Turn start runs node 61 before the monster acts, so the Claw announced above is replaced in
  // time. The hero ends at 41 rather than 47.
  battle.logic->enemyActTurn();
  EXPECT_EQ(nextSkillOf(*m), kBite);
  game.app.advanceSeconds(3.2);
  EXPECT_EQ(topInfo.model->hp, 50 - 9) << "the monster bit instead of clawing";
}

TEST_F(ForkAiEventsTest, AHurtChainCanSwitchTheMainWalkToAnotherPhaseOneFrameLater) {
  // Node 0 repeats Claw and node 10 repeats Bite, each looping on itself. A hurt at 50 percent or
  // less moves the main walk from the first loop to the second; above that, node 31 has no
  // successor and the chain ends.
  graph("two_phases", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                       {10, Kind::CalculateNextSkill, std::to_string(kBite), 10},
                       {30, Kind::OnHurtEvent, "", 31},
                       {31, Kind::HPRangeCheck, "0,50", 32},
                       {32, Kind::SetMainLogicCurrentNode, "10"}});
  auto m = aiFoe(7, 100, "two_phases");
  m->setHp(60);
  hurt(m, 40);
  // A frame is run in this case too, since a move would only show after one.
  game.app.runFrame();
  EXPECT_EQ(nodeOf(*m), 0) << "above half HP the phase stays";
  m->setHp(50);
  hurt(m, 10);
  // The move is not made inside the event but waits for the next frame.
  EXPECT_EQ(nodeOf(*m), 0);
  game.app.runFrame();
  EXPECT_EQ(nodeOf(*m), 10);
  m->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*m), kBite);
}

TEST_F(ForkAiEventsTest, AnEventChainThatBringsItsOwnEventAgainIsCutOff) {
  // Hurt: strike itself (no AI target chosen, so the skill aims at the monster), which hurts again.
  SkillBaseVo& selfStrike = skillRecord(5003, {1});
  selfStrike.target = SkillTargetEnum::AI_TARGET;
  selfStrike.skillName = "Self Strike";
  graph("self_hurting",
        {{0, Kind::CalculateNextSkill, "5003", 0}, {30, Kind::OnHurtEvent, "", 31}, {31, Kind::UseSkill, "5003"}});
  // 1000 HP outlasts every nested strike, so the loop is ended by the depth limit and not by
  // death.
  auto m = aiFoe(7, 1000, "self_hurting", 1000);
  m->calcNextSkill();
  engine::Log::Capture cap;
  hurt(m, 1);
  std::size_t cutOff = 0;
  for (const auto& line : cap.errors())
    if (line.find("cut off as a loop") != std::string::npos) {
      ++cutOff;
      EXPECT_THAT(line, HasSubstr("AI graph 'self_hurting' node 30"));
    }
  EXPECT_EQ(cutOff, 1u);
  // Each strike takes 1 HP and the first event takes none, so the HP lost is the number of strikes
  // that ran.
  EXPECT_EQ(m->hp(), 1000 - forkAI::BaseForkAi::kSideChainDepthLimit);
  EXPECT_EQ(nodeOf(*m), 0);
}

}  // namespace
}  // namespace battletest
