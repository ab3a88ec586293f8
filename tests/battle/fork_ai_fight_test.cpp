// Monsters with AI graphs in whole fights: they announce and act by their graphs, their event
// chains follow the fight, and their runners go with their bodies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/fork_ai_kinds.h"
#include "ai/graph_text.h"
#include "battle/ai/fork_ai_monster.h"
#include "fight_stand.h"
#include "platform/log.h"

namespace battletest {
namespace {

using namespace modules::battle;
using Kind = forkAI::ForkAiKind;
using aitest::Node;

// These tests run whole fights on the stand: graphs and records are written first, startFight()
// builds the monsters with their runners, and endTurn() and play() drive the turns in game time.
// What the graphs did is read from the announced skills, the hero's HP and the lines of Print
// nodes in the log. The later tests follow a runner past its monster's death or the end of the
// fight, when it must no longer answer events.
class ForkAiFightTest : public FightStand {
 protected:
  static constexpr std::int32_t kStrike = 100;  // the hero's card: 4 to one enemy
  static constexpr std::int32_t kClaw = 5001;   // 3 to the hero
  static constexpr std::int32_t kBite = 5002;   // 9 to the hero

  ForkAiFightTest() {
    skillRecord(kStrike, {4}).target = SkillTargetEnum::SINGLE_ENEMY;
    skillRecord(kClaw, {3}).skillName = "Claw";
    skillRecord(kBite, {9}).skillName = "Bite";
    cardRecord(10, kStrike);
    deck(std::vector<std::int32_t>(10, 10));  // more than one hand, so each turn draws from the pile
  }

  void graph(const std::string& name, const std::vector<Node>& nodes) {
    // Write the graph before startFight(), as the runner is made with the monster's body while the
    // fight loads.
    packtest::writeFile(streaming / ("ai/" + name + ".json"), aitest::graphText(nodes));
  }
  // A monster of `hp` that names the graph (and would claw without one). Graphs are found in the
  // fight's data folder.
  MonsterBaseVo& aiMonster(std::int32_t id, std::int32_t hp, const std::string& ai) {
    MonsterBaseVo& vo = monsterRecord(id, hp, kClaw);
    vo.fightAI = ai;
    return vo;
  }
  // Keeps only the output of Print nodes, in order and without its prefix, so other debug lines do
  // not disturb the comparisons.
  static std::vector<std::string> printed(const engine::Log::Capture& cap) {
    std::vector<std::string> lines;
    for (const std::string& line : cap.debugs())
      if (line.rfind("打印节点:", 0) == 0) lines.push_back(line.substr(std::string("打印节点:").size()));
    return lines;
  }
};

TEST_F(ForkAiFightTest, AMonsterAnnouncesAndActsByItsGraphTurnAfterTurn) {
  // Bite every third turn, claw otherwise.
  graph("every_third", {{0, Kind::ExeOnceEveryX, "3,3", 2, 1},
                        {1, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                        {2, Kind::CalculateNextSkill, std::to_string(kBite), 0}});
  aiMonster(1, 50, "every_third");
  fightOf({1});
  startFight();
  const auto& m = model.enemyStates.at(0);
  ASSERT_TRUE(m->fightAI);
  // The first skill is announced before the hero's first turn, so both lists start with an entry
  // from before any enemy action.
  std::vector<std::int32_t> announced{m->nextSkill->ID};
  std::vector<std::int32_t> hp{topInfo.model->hp};
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(endTurn());
    announced.push_back(m->nextSkill->ID);
    hp.push_back(topInfo.model->hp);
  }
  EXPECT_THAT(announced, ::testing::ElementsAre(kClaw, kClaw, kBite, kClaw));
  // HP trails the announcements by one turn: Claw takes 60 to 57, Claw again to 54, Bite to 45.
  // The last announced Claw is not yet used.
  EXPECT_THAT(hp, ::testing::ElementsAre(60, 57, 54, 45));
}

TEST_F(ForkAiFightTest, ChainsFollowTheFightAndACardsKillingHitEndsInTheDieChain) {
  graph("watcher", aitest::reactingGraph(kClaw));
  aiMonster(1, 6, "watcher");
  // Has no graph, so it prints nothing, and it keeps the fight going once the first monster is
  // dead.
  monsterRecord(2, 50, kClaw);
  fightOf({1, 2});
  engine::Log::Capture cap;
  startFight();
  ASSERT_TRUE(endTurn());
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("start", "turn"));
  // A copy of the shared pointer, so the monster can still be examined after its death.
  const auto m = model.enemyStates.at(0);
  // All cards of the deck are the same strike, so index 0 will do. 4 damage takes the monster from
  // 6 HP to 2, and the second strike kills it.
  play(0, m);
  // The killing hit is announced while the monster still counts as alive, then its death.
  play(0, m);
  ASSERT_TRUE(m->isDead);
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("start", "turn", "hurt", "hurt", "die"));
  EXPECT_TRUE(m->fightAI) << "the body stands half a second";
  // Just past the half second for which the body stands.
  stepSeconds(0.6);
  EXPECT_FALSE(m->fightAI) << "the runner went with the body";
  ASSERT_TRUE(endTurn());
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("start", "turn", "hurt", "hurt", "die"));
}

TEST_F(ForkAiFightTest, AMonsterPoisonedToDeathAtThePhaseStartRunsItsDieChainButNotItsTurnChain) {
  graph("biting_back", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                        {20, Kind::OnTurnStart, "", 21},
                        {21, Kind::UseSkill, std::to_string(kBite)},
                        {30, Kind::OnHurtEvent, "", 31},
                        {31, Kind::Print, "hurt"},
                        {40, Kind::OnDieEvent, "", 41},
                        {41, Kind::Print, "die"}});
  // With 2 HP the monster dies of the poison at the start of the enemy phase, before its turn
  // start event. Were node 20 reached, its Bite would cost the hero 9 more.
  aiMonster(1, 2, "biting_back");
  monsterRecord(2, 50, kClaw);
  fightOf({1, 2});
  BuffBaseVo& venom = buffRecord(50, BuffParamType::POISIONING);
  venom.lastTime = 3;
  startFight();
  model.enemyStates[0]->addBuff(venom, 0);
  engine::Log::Capture cap;
  ASSERT_TRUE(endTurn());
  EXPECT_TRUE(model.enemyStates[0]->isDead);
  // The poison death prints no "hurt", only the die chain.
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("die"));
  EXPECT_FALSE(cap.contains("AI使用技能")) << "a dead monster's graph does not act";
  EXPECT_EQ(topInfo.model->hp, 60 - 3) << "only the other monster clawed";
}

TEST_F(ForkAiFightTest, LeavingTheFightEndsTheGraphsOfMonstersStillStanding) {
  graph("starter", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                    {10, Kind::OnBattleStart, "", 11},
                    {11, Kind::Print, "start"}});
  aiMonster(1, 50, "starter");
  fightOf({1});
  engine::Log::Capture cap;
  startFight();
  // Held here so the monster outlives the fight and its link to the runner can still be checked.
  const auto m = model.enemyStates.at(0);
  game.dispatchers.global.DispatchEvent(BattleEvent::ExitBattle, kestrel::basic::Args{});
  game.app.runFrames(40);
  EXPECT_FALSE(m->fightAI);
  // Stands in for the start of a next fight. A runner still listening would print a second
  // "start".
  game.dispatchers.global.DispatchEvent(BattleEvent::BattleStartAfterRolesInit, kestrel::basic::Args{});
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("start")) << "the old fight's monster does not hear the next one";
}

TEST_F(ForkAiFightTest, AMonsterLeftStandingByALostFightDoesNotHearTheNextFight) {
  graph("starter", {{0, Kind::CalculateNextSkill, std::to_string(kClaw), 0},
                    {10, Kind::OnBattleStart, "", 11},
                    {11, Kind::Print, "start"}});
  aiMonster(1, 50, "starter");
  fightOf({1});
  // One Claw of 3 is exactly enough to lose the fight in the first enemy phase, with the monster
  // unhurt.
  topInfo.model->hp = 3;
  engine::Log::Capture cap;
  startFight();
  ASSERT_TRUE(endTurn());
  ASSERT_EQ(outcomes, std::vector<bool>{false});
  const auto survivor = model.enemyStates.at(0);
  ASSERT_TRUE(survivor->fightAI) << "a lost fight is not left through \"ExitBattle\"";
  // Closes the battle view without raising ExitBattle, so the survivor enters the next fight's
  // start with its runner possibly still attached.
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
  topInfo.model->hp = 60;
  // The outcome of the lost fight is still recorded, so finished() stays true and endTurn() could
  // not be used to step this second fight.
  startFight();
  EXPECT_FALSE(survivor->fightAI);
  // If the survivor also heard the second start, there would be three lines.
  EXPECT_THAT(printed(cap), ::testing::ElementsAre("start", "start")) << "one start per fight, of its own monster";
}

}  // namespace
}  // namespace battletest
