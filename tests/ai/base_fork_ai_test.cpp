/*
 * Checks how a runner walks its graph: how far one executeCurrent goes, what ends a walk and where
 * the pointer rests. The usual test writes a small graph through runner(), walks it and compares
 * takeTrace() with the expected ids. takeTrace() empties the record, so each call shows only what
 * ran since the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fork_ai_fixture.h"
#include "platform/log.h"

namespace aitest {
namespace {

using forkAI::ForkAiKind;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using BaseForkAiTest = ForkAiFixture;

TEST_F(BaseForkAiTest, AWalkRunsSuccessorsAtOnceUntilAStop) {
  // Nodes 0 and 1 run in one call; node 2 stops the walk with the pointer already on 3. The second
  // call starts there, follows 3 back to 0 and halts at the same stop.
  TestRunner& ai = runner({{0, kTrace, "", 1}, {1, kTrace, "", 2}, {2, ForkAiKind::Empty, "1", 3}, {3, kTrace, "", 0}});
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(0, 1));
  EXPECT_EQ(ai.at(), 3) << "a stop leaves the pointer on its yes successor, not yet run";
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(3, 0, 1));
  EXPECT_EQ(ai.at(), 3);
}

TEST_F(BaseForkAiTest, AnEmptyNodePassesThroughUnlessItsFlagIsSet) {
  // A param that reads as a nonzero integer stops the walk, negative ones included; 0, an empty
  // text and a text that is no number let it through to node 1.
  const struct {
    std::string param;
    bool stops;
  } cases[] = {{"1", true}, {"-2", true}, {"0", false}, {"", false}, {"x", false}};
  for (const auto& c : cases) {
    TestRunner& ai = runner({{0, ForkAiKind::Empty, c.param, 1}, {1, kTrace, "", -1}});
    ai.executeCurrent();
    if (c.stops) {
      EXPECT_TRUE(ai.takeTrace().empty()) << c.param;
      EXPECT_EQ(ai.at(), 1) << c.param;
    } else {
      EXPECT_THAT(ai.takeTrace(), ElementsAre(1)) << c.param;
      EXPECT_EQ(ai.at(), std::nullopt) << c.param;
    }
  }
}

TEST_F(BaseForkAiTest, HandingOverToNoSuccessorEndsAllWalks) {
  TestRunner& ai = runner({{0, kTrace, "", -1}});
  ai.executeCurrent();
  EXPECT_EQ(ai.currentNode, nullptr);
  ai.executeCurrent();
  ai.executeNext(true);
  EXPECT_THAT(ai.takeTrace(), ElementsAre(0));
}

TEST_F(BaseForkAiTest, ANodeWithoutCommandIsADeadEnd) {
  TestRunner& ai = runner({{0, kTrace, "", 1}, {1, 77, "", 2}, {2, kTrace, ""}});
  ai.executeCurrent();
  // The pointer already rests on node 1, whose kind 77 has no command, so running it again neither
  // fails nor reaches node 2.
  ai.executeCurrent();
  EXPECT_THAT(ai.takeTrace(), ElementsAre(0));
  EXPECT_EQ(ai.at(), 1);
}

TEST_F(BaseForkAiTest, RemovedKindsMakeNoCommand) {
  writeGraph("g", graphText({{0, kTrace, ""}}));
  // Built by hand because runner() would call init before the kind could be removed.
  auto* ai = engine::GameObject::create("m")->AddComponent<TestRunner>();
  ai->removeNodeCmd(kTrace);
  ai->init("g");
  EXPECT_EQ(ai->initNode->cmd, nullptr);
}

TEST_F(BaseForkAiTest, MovingToAMissingNodeFailsWithItsId) {
  TestRunner& ai = runner({{0, kTrace, ""}});
  try {
    ai.moveTo(42);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "aiNodeMap 找不到:42");
  }
  ai.executeTo(0);
  EXPECT_THAT(ai.takeTrace(), ElementsAre(0));
}

TEST_F(BaseForkAiTest, ParametersReadPiecesAndLenientIntegers) {
  // Four commas make five pieces, so index 4 is an empty piece and index 5 none at all. As
  // integers, the blanks around -3 are ignored, while x and a missing piece give 0.
  TestRunner& ai = runner({{0, kTrace, "7, -3 ,x,,"}});
  EXPECT_EQ(ai.getParam(0), "7");
  EXPECT_EQ(ai.getParam(4), "");
  EXPECT_EQ(ai.getParam(5), std::nullopt);
  EXPECT_EQ(ai.getParamInt(0), 7);
  EXPECT_EQ(ai.getParamInt(1), -3);
  EXPECT_EQ(ai.getParamInt(2), 0);
  EXPECT_EQ(ai.getParamInt(9), 0);
}

TEST_F(BaseForkAiTest, ConditionsCompareByTheNodesOperator) {
  // The real value stands on the left: > with 5 and 6 asks whether 6 > 5. For %= the real value
  // drops its fraction and a remainder means yes: 5.7 becomes 5 and leaves 2 when divided by 3,
  // while 3.9 becomes 3 and leaves 0. A set value of 0 or an unknown operator goes no.
  const struct {
    std::string op;
    double setVal, realVal;
    bool yes;
  } cases[] = {
      {">", 5, 6, true},    {">", 5, 5, false},   {"<", 5, 4, true},  {"<", 5, 5, false},
      {"=", 5, 5, true},    {"=", 5, 5.5, false}, {"%=", 3, 2, true}, {"%=", 3, 3.9, false},
      {"%=", 3, 5.7, true}, {"%=", 0, 5, false},  {"!", 1, 1, false}, {"", 1, 1, false},
  };
  for (const auto& c : cases) {
    TestRunner& ai = runner({{0, kTrace, c.op, 1, 2}, {1, kTrace, ""}, {2, kTrace, ""}});
    ai.executeNextCondition(c.setVal, c.realVal);
    EXPECT_THAT(ai.takeTrace(), ElementsAre(c.yes ? 1 : 2)) << c.op << " " << c.setVal << " " << c.realVal;
  }
}

TEST_F(BaseForkAiTest, AnEndlessWalkIsCutOffNamingTheGraphAndTheNode) {
  TestRunner& ai = runner({{0, kTrace, "", 1}, {1, kTrace, "", 0}}, "looping");
  engine::Log::Capture cap;
  ai.executeCurrent();
  EXPECT_EQ(ai.takeTrace().size(), static_cast<std::size_t>(forkAI::BaseForkAi::kWalkStepLimit));
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_THAT(cap.errors()[0], AllOf(HasSubstr("AI graph 'looping' node 0"), HasSubstr("cut off")));
  // The two nodes alternate starting at 0, so resting on 0 after the full count holds only while
  // the limit is even.
  EXPECT_EQ(ai.at(), 0) << "the pointer rests where the walk was cut";
  ai.executeCurrent();
  EXPECT_EQ(ai.takeTrace().size(), static_cast<std::size_t>(forkAI::BaseForkAi::kWalkStepLimit))
      << "the next walk gets the full bound again";
}

TEST_F(BaseForkAiTest, AFailingNodeEndsTheWalkWithAnErrorNamingIt) {
  TestRunner& ai = runner({{0, kTrace, "", 4}, {4, ForkAiKind::RandomSwitch, "100,x"}}, "bad_switch");
  engine::Log::Capture cap;
  ai.executeCurrent();
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_THAT(cap.errors()[0], AllOf(HasSubstr("AI graph 'bad_switch' node 4"), HasSubstr("'x' is no integer")));
  EXPECT_EQ(ai.at(), 4);
}

TEST_F(BaseForkAiTest, ASideChainRunsFromTheEventNodeAndPutsThePointerBack) {
  TestRunner& ai = runner({{0, ForkAiKind::Empty, "1", 0}, {5, 77, "", 6}, {6, kTrace, "", 7}, {7, kTrace, ""}});
  // Opened after the graph is loaded, because loading logs too and the debug lines are compared as
  // a whole list.
  engine::Log::Capture cap;
  // Node 5 has no command and would stop an ordinary walk, yet the chain goes on to its successor
  // 6.
  ai.runSideChain(ai.aiNodeMap.at(5), "event:");
  EXPECT_THAT(ai.takeTrace(), ElementsAre(6, 7));
  EXPECT_EQ(ai.at(), 0);
  EXPECT_THAT(cap.debugs(), ElementsAre("event:AI graph 'test_graph' node 5"));
}

// Clearing reaches every command, and the runner clears its graph when its object goes.
int cleared = 0;
struct Counting : forkAI::ForkAiNodeCmd {
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override {}
  void clear() override { ++cleared; }
};

TEST_F(BaseForkAiTest, ClearingReachesEveryCommand) {
  writeGraph("g", graphText({{0, 50, ""}, {1, 50, ""}, {2, kTrace, ""}}));
  engine::GameObject* body = engine::GameObject::create("m");
  auto* ai = body->AddComponent<TestRunner>();
  ai->addNodeCmd<Counting>(50);
  ai->init("g");
  cleared = 0;
  ai->clearAI();
  EXPECT_EQ(cleared, 2);
  // clearAI leaves the commands in place, so the clearing at the object's end reaches both again:
  // 2 + 2 = 4.
  engine::Destroy(body);
  game.app.runFrame();
  EXPECT_EQ(cleared, 4);
}

}  // namespace
}  // namespace aitest
