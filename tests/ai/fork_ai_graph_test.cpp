/*
 * Checks how a graph file becomes a runner's nodes, and how a bad file is refused. The tests put
 * JSON into the scratch folder and let init read it, then look at the node map, the entry and the
 * successor pointers, or at the text of the exception. One test calls the parser directly, without
 * a file or a runner.
 */
#include "ai/fork_ai_graph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "fork_ai_fixture.h"
#include "platform/log.h"

namespace aitest {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

using ForkAiGraphTest = ForkAiFixture;

TEST_F(ForkAiGraphTest, LoadsNodesWithResolvedSuccessorsAndTheEntry) {
  // Node 0 is written second and still becomes the entry: the id decides, not the place. The -1 of
  // node 3 means no successor and ends as a null pointer. The param a_b shows that an underscore
  // separates pieces.
  TestRunner& ai = runner({{3, kTrace, "a_b", 0, -1}, {0, kTrace, "", 3, 3}, {7, 55, "", -1, -1}});
  ASSERT_EQ(ai.aiNodeMap.size(), 3u);
  EXPECT_EQ(ai.initNode, &ai.aiNodeMap.at(0));
  EXPECT_EQ(ai.currentNode, ai.initNode);
  EXPECT_EQ(ai.aiNodeMap.at(0).targertVo, &ai.aiNodeMap.at(3));
  EXPECT_EQ(ai.aiNodeMap.at(3).targertVo2, nullptr);
  EXPECT_EQ(ai.aiNodeMap.at(3).paramArray, (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(ai.aiNodeMap.at(3).cmd, nullptr);
  EXPECT_EQ(ai.aiNodeMap.at(7).cmd, nullptr) << "a kind without a command leaves the node a dead end";
}

TEST_F(ForkAiGraphTest, TheLastNodeWithIdZeroIsTheEntry) {
  // Nodes are keyed by member name, hence at(2) for a node whose id is 0. Member 2 comes last in
  // the file but would come first in key order, so the test tells file order from key order.
  const forkAI::ForkAiGraph graph = forkAI::parseForkAiGraph(
      R"({"4": {"aiType": 0, "id": 0, "param": "", "targertID": -1, "targertID2": -1},
          "2": {"aiType": 0, "id": 0, "param": "", "targertID": -1, "targertID2": -1}})",
      "g");
  EXPECT_EQ(graph.entry, &graph.nodes.at(2));
  EXPECT_EQ(graph.fileOrder, (std::vector<std::int32_t>{4, 2}));
}

// Runners of one graph share its parsing, but a graph file written anew is read anew: right after
// the last write (same size, maybe the same clock tick) and long after it.
TEST_F(ForkAiGraphTest, AGraphFileWrittenAnewIsReadAnew) {
  // Loads the file as it stands, whereas runner() writes it first.
  auto runnerOfTheFile = [](const std::string& name) -> TestRunner& {
    auto* ai = engine::GameObject::create(name)->AddComponent<TestRunner>();
    ai->init(name);
    return *ai;
  };
  for (const bool writtenLongAgo : {false, true}) {
    SCOPED_TRACE(writtenLongAgo ? "written long ago" : "written just now");
    // Each round has its own name, so nothing read in the first can answer for the second.
    const std::string name = writtenLongAgo ? "old_graph" : "new_graph";
    writeGraph(name, graphText({{0, kTrace, "aa", -1, -1}}));
    if (writtenLongAgo)
      std::filesystem::last_write_time(dir / ("ai/" + name + ".json"),
                                       std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    TestRunner& first = runnerOfTheFile(name);
    TestRunner& again = runnerOfTheFile(name);
    TestRunner& rewritten = runner({{0, kTrace, "bb", -1, -1}}, name);
    // Checked after the rewrite, so this also shows that a runner keeps the nodes it loaded.
    EXPECT_EQ(first.aiNodeMap.at(0).param, "aa");
    EXPECT_EQ(again.aiNodeMap.at(0).param, "aa");
    EXPECT_NE(&first.aiNodeMap.at(0), &again.aiNodeMap.at(0)) << "each runner owns its nodes";
    EXPECT_EQ(rewritten.aiNodeMap.at(0).param, "bb");
  }
}

// Each damaged graph is refused with its file and what is wrong.
TEST_F(ForkAiGraphTest, DamagedGraphsAreRefusedNamingTheFileAndTheFault) {
  // Each text is the whole file and each fault a piece of the expected message. 2147483648 is one
  // more than a signed 32-bit id can hold. The names 1 and 01 are different JSON members but the
  // same number, so the last case counts as a double id.
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"{\"0\": ", "not JSON"},
      {R"({"0": {"aiType": 1e999, "id": 0, "param": "", "targertID": -1, "targertID2": -1}})", "not JSON"},
      {"[1, 2]", "a graph is a JSON object"},
      {R"({"zero": {"aiType": 0, "id": 0, "param": "", "targertID": -1, "targertID2": -1}})",
       "node \"zero\": the member name is no node id"},
      {R"({"0": {"aiType": 0, "id": 0, "targertID": -1, "targertID2": -1}})", "node \"0\" has no member \"param\""},
      {R"({"0": {"aiType": 0, "id": 0, "param": 5, "targertID": -1, "targertID2": -1}})", "\"param\" is not a text"},
      {R"({"0": {"aiType": "x", "id": 0, "param": "", "targertID": -1, "targertID2": -1}})",
       "\"aiType\" is not an integer"},
      {R"({"0": {"aiType": 0, "id": 0, "param": "", "targertID2": -1}})", "has no member \"targertID\""},
      // A number beyond 64 signed bits must not wrap around to a node id such as -1.
      {R"({"0": {"aiType": 0, "id": 0, "param": "", "targertID": 18446744073709551615, "targertID2": -1}})",
       "\"targertID\" is out of range: it holds 18446744073709551615, outside -2147483648..2147483647"},
      {R"({"0": {"aiType": 0, "id": 2147483648, "param": "", "targertID": -1, "targertID2": -1}})",
       "\"id\" is out of range"},
      {R"({"0": {"aiType": 0, "id": 0, "param": "", "targertID": 9, "targertID2": -1}})",
       "node 0: \"targertID\" 9 is not a node of the graph"},
      {R"({"0": {"aiType": 0, "id": 0, "param": "", "targertID": -1, "targertID2": 4}})",
       "node 0: \"targertID2\" 4 is not a node of the graph"},
      {R"({"0": 3})", "node \"0\" is not an object"},
      {R"({"1": {"aiType": 0, "id": 1, "param": "", "targertID": -1, "targertID2": -1},
           "01": {"aiType": 0, "id": 1, "param": "", "targertID": -1, "targertID2": -1}})",
       "node id 1 is written twice"},
  };
  for (const auto& c : cases) {
    // All cases overwrite one file, so each init has to read the new text to name the right fault.
    writeGraph("broken", c.text);
    // Built without runner(), because init throws and the component is still examined afterwards.
    auto* ai = engine::GameObject::create("monster")->AddComponent<TestRunner>();
    try {
      ai->init("broken");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), AllOf(HasSubstr("AI graph 'broken'"), HasSubstr("broken.json"), HasSubstr(c.fault)))
          << c.text;
    }
    // A refused load leaves the runner without nodes, not with half a graph.
    EXPECT_TRUE(ai->aiNodeMap.empty());
    EXPECT_EQ(ai->currentNode, nullptr);
  }
}

TEST_F(ForkAiGraphTest, AMissingGraphNamesItsFile) {
  auto* ai = engine::GameObject::create("monster")->AddComponent<TestRunner>();
  try {
    ai->init("nowhere");
    ADD_FAILURE() << "a missing graph was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), AllOf(HasSubstr("AI graph 'nowhere'"), HasSubstr("cannot read"),
                                HasSubstr((dir / "ai/nowhere.json").string())));
  }
}

TEST_F(ForkAiGraphTest, LoadingWritesTheGraphName) {
  // Opened before runner(), since the line is logged while the graph loads.
  engine::Log::Capture cap;
  runner({{0, kTrace, ""}}, "named_graph");
  EXPECT_TRUE(cap.contains("named_graph"));
}

}  // namespace
}  // namespace aitest
