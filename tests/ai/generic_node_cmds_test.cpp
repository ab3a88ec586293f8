/*
 * Checks the generic node commands by the branch or target their walks take. Each test puts the
 * command under test into a small graph whose trace nodes reveal the way taken, and walks it
 * repeatedly where the command keeps a count, a previous choice or a variable. The last tests also
 * run a frame, because their command acts only then.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fork_ai_fixture.h"
#include "platform/log.h"
#include "platform/random.h"

namespace aitest {
namespace {

using forkAI::ForkAiKind;
using ::testing::ElementsAre;

class GenericNodeCmdsTest : public ForkAiFixture {
 protected:
  // A fixed seed makes the random tests draw the same numbers on every run.
  GenericNodeCmdsTest() { engine::Random::InitState(20261223); }

  // A graph whose node 0 is `cmd` (yes -> 1, no -> 2); nodes 1 and 2 are stops that lead back to 0.
  TestRunner& branching(std::int32_t aiType, const std::string& param) {
    // Nodes 1 and 2 record themselves and pass on to node 3, which stops with the pointer on 0, so
    // one executeCurrent is one decision of `cmd`.
    return runner({{0, aiType, param, 1, 2}, {1, kTrace, "", 3}, {2, kTrace, "", 3}, {3, ForkAiKind::Empty, "1", 0}});
  }
  // The branch each of `n` walks takes: 1 yes, 2 no.
  static std::vector<std::int32_t> branches(TestRunner& ai, int n) {
    std::vector<std::int32_t> taken;
    for (int i = 0; i < n; ++i) {
      ai.executeCurrent();
      const auto trace = ai.takeTrace();
      taken.push_back(trace.empty() ? 0 : trace.front());
      // This resets only the pointer: the node's own count goes on, which the limit and period
      // tests rely on.
      ai.moveTo(0);
    }
    return taken;
  }
};

TEST_F(GenericNodeCmdsTest, ALimitGoesYesForTheFirstNExecutions) {
  TestRunner& ai = branching(ForkAiKind::ExeLimitTime, "2");
  EXPECT_THAT(branches(ai, 5), ElementsAre(1, 1, 2, 2, 2));
}

TEST_F(GenericNodeCmdsTest, OnceEveryXGoesYesAtItsPlaceInEachPeriod) {
  // With 3,2 the yes falls on executions 2, 5 and 8, those that leave 2 when divided by 3; with
  // 3,1 on 1 and 4. With 0,3 nothing repeats, so only the third goes yes.
  EXPECT_THAT(branches(branching(ForkAiKind::ExeOnceEveryX, "3,2"), 8), ElementsAre(2, 1, 2, 2, 1, 2, 2, 1));
  EXPECT_THAT(branches(branching(ForkAiKind::ExeOnceEveryX, "3,1"), 4), ElementsAre(1, 2, 2, 1));
  EXPECT_THAT(branches(branching(ForkAiKind::ExeOnceEveryX, "0,3"), 5), ElementsAre(2, 2, 1, 2, 2))
      << "period 0 counts the executions themselves";
}

TEST_F(GenericNodeCmdsTest, CountersBelongToTheirNode) {
  TestRunner& ai = runner({{0, ForkAiKind::ExeLimitTime, "1", 1, 2},
                           {1, ForkAiKind::ExeLimitTime, "1", 3, 4},
                           {2, kTrace, ""},
                           {3, kTrace, ""},
                           {4, kTrace, ""}});
  // This walk spends the single yes of both nodes and ends in 3. With a shared count, node 1 would
  // already refuse and the trace would be 4.
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(3));
  ai.moveTo(1);
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(4));
  ai.moveTo(0);
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(2));
}

// The draws of many walks from the switch: target -> walks, 0 for walks that went nowhere.
std::map<std::int32_t, int> switchOutcomes(ForkAiFixture::TestRunner& ai, int walks) {
  std::map<std::int32_t, int> seen;
  for (int i = 0; i < walks; ++i) {
    ai.moveTo(0);
    ai.executeCurrent();
    const auto trace = ai.takeTrace();
    ++seen[trace.empty() ? 0 : trace.front()];
    if (trace.empty()) {
      EXPECT_EQ(ai.at(), 0) << "an unhit draw leaves the pointer on the switch";
    }
  }
  return seen;
}

TEST_F(GenericNodeCmdsTest, ARandomSwitchRunsTheNodeItsDrawHits) {
  constexpr int kWalks = 4000;
  // The param lists the weights, then the targets. 50 and 50 fill the 100, so no draw misses. Each
  // count may stray 200 from 2000, over six standard deviations of about 32.
  TestRunner& even = runner({{0, ForkAiKind::RandomSwitch, "50,50,3,4"}, {3, kTrace, ""}, {4, kTrace, ""}});
  auto seen = switchOutcomes(even, kWalks);
  EXPECT_EQ(seen.count(0), 0u);
  EXPECT_NEAR(seen[3], kWalks / 2, kWalks / 20);
  EXPECT_NEAR(seen[4], kWalks / 2, kWalks / 20);

  // Weights of 30 and 30 leave 40 draws in 100 without a target, so about 1600 of the 4000 walks
  // trace nothing.
  TestRunner& partial = runner({{0, ForkAiKind::RandomSwitch, "30,30,3,4"}, {3, kTrace, ""}, {4, kTrace, ""}});
  seen = switchOutcomes(partial, kWalks);
  EXPECT_NEAR(seen[0], kWalks * 4 / 10, kWalks / 20);
  EXPECT_NEAR(seen[3], kWalks * 3 / 10, kWalks / 20);
  EXPECT_NEAR(seen[4], kWalks * 3 / 10, kWalks / 20);
}

TEST_F(GenericNodeCmdsTest, AComplexSwitchChoosesByItsPreviousChoice) {
  // Groups are parted by | and start with the previous choice they apply to, -1 before there is
  // one. The first choice is 5, whose group leads to 6, whose group leads back to 5.
  TestRunner& ai =
      runner({{0, ForkAiKind::ComplexSwitch, "-1,100,5|5,100,6|6,100,5"}, {5, kTrace, ""}, {6, kTrace, ""}});
  std::vector<std::int32_t> targets;
  for (int i = 0; i < 5; ++i) {
    ai.moveTo(0);
    ai.executeCurrent();
    const auto trace = ai.takeTrace();
    targets.insert(targets.end(), trace.begin(), trace.end());
  }
  EXPECT_THAT(targets, ElementsAre(5, 6, 5, 6, 5));
}

TEST_F(GenericNodeCmdsTest, AComplexSwitchWithoutAFirstGroupStartsFromADrawnOne) {
  TestRunner& ai = runner({{0, ForkAiKind::ComplexSwitch, "5,100,6|6,100,5"}, {5, kTrace, ""}, {6, kTrace, ""}});
  std::vector<std::int32_t> targets;
  for (int i = 0; i < 4; ++i) {
    ai.moveTo(0);
    ai.executeCurrent();
    const auto trace = ai.takeTrace();
    targets.insert(targets.end(), trace.begin(), trace.end());
  }
  ASSERT_EQ(targets.size(), 4u);
  // The first target depends on the draw, so only the alternation is checked: 5,6,5,6 or 6,5,6,5.
  for (std::size_t i = 1; i < targets.size(); ++i) EXPECT_NE(targets[i], targets[i - 1]);
}

TEST_F(GenericNodeCmdsTest, AComplexSwitchGroupWithoutChoicesStops) {
  // The group holds a weight of 100 but no target for it to choose.
  TestRunner& ai = runner({{0, ForkAiKind::ComplexSwitch, "-1,100"}, {5, kTrace, ""}});
  ai.executeCurrent();
  EXPECT_TRUE(ai.takeTrace().empty());
  EXPECT_EQ(ai.at(), 0);
}

TEST_F(GenericNodeCmdsTest, IntegerVariablesAreSetAndChecked) {
  // Every walk adds 1 and then asks whether hits lies from 2 to 3, both ends included: the four
  // walks see 1, 2, 3 and 4 and go no, yes, yes, no.
  TestRunner& ai = runner({{0, ForkAiKind::IntVarSet, "hits,+,1", 1},
                           {1, ForkAiKind::IntVarCheck, "hits,2,3", 2, 3},
                           {2, kTrace, "", 4},
                           {3, kTrace, "", 4},
                           {4, ForkAiKind::Empty, "1", 0}});
  ai.executeCurrent();
  EXPECT_EQ(ai.intVarsDic.at("hits"), 1) << "a missing variable starts from 0";
  EXPECT_THAT(ai.takeTrace(), ElementsAre(3));
  ai.executeCurrent();
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(2, 2));
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(3));
  EXPECT_EQ(ai.intVarsDic.at("hits"), 4);
}

TEST_F(GenericNodeCmdsTest, IntegerVariableOperators) {
  // Each param is applied once to 10. An operator the command does not know, here *, leaves the
  // value alone, and 10 + 2147483647 stays at the largest 32-bit value instead of wrapping.
  const struct {
    std::string param;
    std::int32_t result;
  } cases[] = {{"v,+,3", 13}, {"v,-,3", 7}, {"v,=,3", 3}, {"v,*,3", 10}, {"v,+,2147483647", 2147483647}};
  for (const auto& c : cases) {
    TestRunner& ai = runner({{0, ForkAiKind::IntVarSet, c.param}});
    ai.intVarsDic["v"] = 10;
    ai.executeCurrent();
    EXPECT_EQ(ai.intVarsDic["v"], c.result) << c.param;
  }
}

TEST_F(GenericNodeCmdsTest, APrintNodeLogsItsParameterAndGoesOn) {
  TestRunner& ai = runner({{0, ForkAiKind::Print, "phase two_begins", 1}, {1, kTrace, ""}});
  engine::Log::Capture cap;
  ai.executeCurrent();
  // The param is logged whole, although its underscore would part it into pieces.
  EXPECT_THAT(cap.debugs(), ElementsAre("打印节点:phase two_begins"));
  EXPECT_TRUE(cap.errors().empty()) << "a trace line is no error";
  EXPECT_THAT(ai.takeTrace(), ElementsAre(1));
}

TEST_F(GenericNodeCmdsTest, SettingTheMainWalksNodeTakesEffectOneFrameLater) {
  TestRunner& ai = runner({{0, ForkAiKind::Empty, "1", 0},
                           {5, 77, "", 6},
                           {6, ForkAiKind::SetMainLogicCurrentNode, "9", 7},
                           {7, kTrace, ""},
                           {9, kTrace, ""}});
  ai.runSideChain(ai.aiNodeMap.at(5), "event:");
  EXPECT_THAT(ai.takeTrace(), ElementsAre(7));
  EXPECT_EQ(ai.at(), 0) << "the chain puts the main walk's pointer back";
  // The delay matters: the side chain restores the pointer when it ends, so a move made at once
  // would be undone.
  game.app.runFrame();
  EXPECT_EQ(ai.at(), 9);
}

TEST_F(GenericNodeCmdsTest, SettingAMissingMainNodeIsReportedAFrameLater) {
  TestRunner& ai = runner({{0, ForkAiKind::SetMainLogicCurrentNode, "12"}}, "phases");
  engine::Log::Capture cap;
  ai.executeCurrent();
  // The capture has to span this frame, because the missing id is reported only when the delayed
  // move is tried.
  game.app.runFrame();
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_THAT(cap.errors()[0], ::testing::HasSubstr("AI graph 'phases'"));
  EXPECT_THAT(cap.errors()[0], ::testing::HasSubstr("aiNodeMap 找不到:12"));
}

}  // namespace
}  // namespace aitest
