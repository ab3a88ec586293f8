// A monster's AI runner: attached to its body by the battle, walked for its next skill, gone with
// its body.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_event.h"
#include "battle_view/monster.h"
#include "fork_ai_fixture.h"
#include "platform/log.h"

namespace battletest {
namespace {

using forkAI::battle::ForkAiMonster;
using modules::battle::BattleEvent;
using modules::battle::Monster;
using modules::battle::MonsterLogic;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Supplies the graph "biter", in which both skill nodes lead back to node 0, so a walk that ends
// at a skill leaves the runner ready to start the next turn at the same node.
class ForkAiMonsterTest : public ForkAiBattleFixture {
 protected:
  // A row holds a node's id, kind, parameter and next node; the limit node has a second way out,
  // taken once its limit is used up. Turn 1 goes 0, 1 and stops at Bite; turn 2 goes 0, 2, 3, sets
  // claws to 1 and stops at Claw, as do the turns after it.
  ForkAiMonsterTest() {
    hero(50);
    // Bite once, then Claw for ever, counting the Claw turns.
    graph("biter", {{0, Kind::ExeLimitTime, "1", 1, 2},
                    {1, Kind::CalculateNextSkill, std::to_string(kBite), 0},
                    {2, Kind::IntVarSet, "claws,+,1", 3},
                    {3, Kind::CalculateNextSkill, std::to_string(kClaw), 0}});
  }
};

TEST_F(ForkAiMonsterTest, TheRunnerKnowsEveryCommandKind) {
  auto m = aiFoe(7, 100, "biter");
  std::set<std::int32_t> kinds;
  for (const auto& [kind, factory] : runnerOf(*m).aiTypeCmds) kinds.insert(kind);
  std::set<std::int32_t> expected;
  // The sets are compared whole, so a kind without a factory fails the test and so does one above
  // 21; a new kind has to raise this bound.
  for (std::int32_t k = 0; k <= 21; ++k) expected.insert(k);
  EXPECT_EQ(kinds, expected);
  EXPECT_FALSE(ForkAiMonster::skipGameLogic);
  EXPECT_EQ(runnerOf(*m).getAiNode(3), &runnerOf(*m).aiNodeMap.at(3));
  // The graph's ids run from 0 to 3, and asking for one outside it gives null instead of failing.
  EXPECT_EQ(runnerOf(*m).getAiNode(4), nullptr);
}

TEST_F(ForkAiMonsterTest, EachTurnsWalkAnnouncesTheSkillItStopsAt) {
  auto m = aiFoe(7, 100, "biter");
  EventLog updates;
  listen(updates, BattleEvent::UpdateNextSkill);
  engine::Log::Capture cap;
  m->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*m), kBite);
  EXPECT_EQ(m->next_act_data, 9);
  EXPECT_FALSE(updates.seen.empty());
  EXPECT_TRUE(cap.contains("AI下回技能:5002(Bite)"));
  m->calcNextSkill();
  // Turns 2 and 3 both find the limit of one used up and pass through node 2, which makes claws 2.
  m->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*m), kClaw);
  EXPECT_EQ(runnerOf(*m).intVarsDic.at("claws"), 2);
}

// The first monster walks twice and the second once. If the limit's count or the variables lived
// in the shared graph, the second monster would find Bite already used up and announce Claw.
TEST_F(ForkAiMonsterTest, MonstersSharingAGraphKeepTheirOwnState) {
  auto first = aiFoe(7, 100, "biter");
  auto second = aiFoe(8, 100, "biter");
  first->calcNextSkill();
  first->calcNextSkill();
  second->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*first), kClaw);
  EXPECT_EQ(nextSkillOf(*second), kBite);
  EXPECT_EQ(runnerOf(*first).intVarsDic.at("claws"), 1);
  EXPECT_FALSE(runnerOf(*second).intVarsDic.contains("claws"));
  EXPECT_EQ(nodeOf(*first), 0);
  EXPECT_EQ(nodeOf(*second), 0);
}

TEST_F(ForkAiMonsterTest, AWalkWithoutAnAnnouncementKeepsThePreviousSkill) {
  // The first walk stops at Bite and moves on to node 1. The second starts there, meets no skill
  // and runs out at next node -1, which leaves no current node.
  graph("quiet", {{0, Kind::CalculateNextSkill, std::to_string(kBite), 1}, {1, Kind::Empty, "0", -1}});
  auto m = aiFoe(7, 100, "quiet");
  m->calcNextSkill();
  m->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*m), kBite);
  EXPECT_EQ(runnerOf(*m).currentNode, nullptr);
}

TEST_F(ForkAiMonsterTest, AnUnknownSkillIsAnErrorAtItsNode) {
  graph("typo", {{0, Kind::CalculateNextSkill, "999", 0}});
  auto m = aiFoe(7, 100, "typo");
  // Claw is set beforehand so that the last check can tell a kept skill from one that was cleared.
  m->OnNextSkillAICallback(&BaseData::SkillBaseMap.at(kClaw));
  engine::Log::Capture cap;
  m->calcNextSkill();
  // Node 0 leads back to itself, so exactly one error also shows that the walk ends at the failing
  // node instead of going round again.
  EXPECT_THAT(cap.errors(), ElementsAre(AllOf(HasSubstr("AI graph 'typo' node 0"),
                                              HasSubstr("skill '999' is not in the skill table"))));
  EXPECT_EQ(nextSkillOf(*m), kClaw);
}

TEST_F(ForkAiMonsterTest, TheBattleAttachesTheRunnerNamedByTheRecordBeforeAnnouncingTheMonster) {
  auto m = recordFoe(7, 100, "biter");
  bool hadRunner = false;
  struct Probe {
    bool* hadRunner;
    // The runner is looked for during the dispatch itself; a check after create returns could not
    // tell whether it was attached before or after the announcement.
    void on(kestrel::basic::EventData& e) {
      *hadRunner = static_cast<bool>(e.arg<std::shared_ptr<MonsterLogic>>(1)->fightAI);
    }
  } probe{&hadRunner};
  game.dispatchers.global.AddEventListener(BattleEvent::CreateEnemy, kestrel::basic::Listener::of(&probe, &Probe::on));
  engine::GameObject* body = Monster::create(m);
  EXPECT_TRUE(hadRunner);
  EXPECT_EQ(body->GetComponent<ForkAiMonster>(), m->fightAI.get());
  EXPECT_EQ(runnerOf(*m).gameRole, m);
}

TEST_F(ForkAiMonsterTest, AMonsterWhoseGraphCannotLoadActsWithoutOne) {
  // The file for "damaged" parses but its node has a type and nothing else, while no file is
  // written for "missing". The two therefore fail at different steps, reading and decoding.
  packtest::writeFile(dir / "ai/damaged.json", "{\"0\": {\"aiType\": 6}}");
  const struct {
    std::string graph;
    std::string fault;
  } cases[] = {{"missing", "cannot read"}, {"damaged", "has no member"}};
  for (const auto& c : cases) {
    auto m = recordFoe(7, 100, c.graph);
    engine::Log::Capture cap;
    Monster::create(m);
    EXPECT_FALSE(m->fightAI);
    EXPECT_TRUE(cap.contains("AI graph '" + c.graph + "'")) << c.graph;
    EXPECT_TRUE(cap.contains(c.graph + ".json")) << c.graph;
    EXPECT_TRUE(cap.contains(c.fault)) << c.graph;
    EXPECT_TRUE(cap.contains("monster 7 acts without its AI graph")) << c.graph;
    m->calcNextSkill();
    // With no runner to ask, the turn falls back to the skill in the monster's record.
    EXPECT_EQ(nextSkillOf(*m), kClaw);
  }
}

TEST_F(ForkAiMonsterTest, TheRunnerGoesWithTheMonstersBody) {
  // Nodes 5 and 6 are not reached from node 0; they run when a hurt event arrives, so a print of
  // "ouch" would show that the runner still listens.
  graph("hurt_biter", {{0, Kind::CalculateNextSkill, std::to_string(kBite), 0},
                       {5, Kind::OnHurtEvent, "", 6},
                       {6, Kind::Print, "ouch"}});
  auto m = aiFoe(7, 100, "hurt_biter");
  engine::Destroy(m->roleObject.get());
  // Destroy takes effect at the end of a frame, so the runner is still attached until one has run.
  // The test's own pointer keeps the monster's logic alive beyond its body.
  game.app.runFrame();
  EXPECT_FALSE(m->fightAI);
  engine::Log::Capture cap;
  game.dispatchers.global.DispatchEvent(BattleEvent::OnRoleHurt,
                                        kestrel::basic::Args{std::shared_ptr<modules::battle::BaseRoleLogic>(m), 3});
  EXPECT_FALSE(cap.contains("ouch")) << "the event nodes stopped listening";
  m->calcNextSkill();
  EXPECT_EQ(nextSkillOf(*m), kClaw) << "without a runner the record's first skill";
}

TEST_F(ForkAiMonsterTest, ADeadMonstersGraphDoesNotRun) {
  auto m = aiFoe(7, 100, "biter");
  m->isDead = true;
  m->calcNextSkill();
  // A living monster would have Bite here, and one without a runner Claw; a dead one gets no skill
  // at all.
  EXPECT_EQ(nextSkillOf(*m), std::nullopt);
  EXPECT_EQ(nodeOf(*m), 0);
}

}  // namespace
}  // namespace battletest
