// The build's check of the AI graphs: one fixture folder per kind of fault under fixtures/ai/.
#include "aicheck/ai_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace aitest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Two steps up from this source file and down again: tests/ai/ai_check_test.cpp gives
// tests/fixtures/ai. A relative __FILE__ makes this depend on the folder the tests run in.
const fs::path kFixtures = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "ai";

// Monster 1 names the graph of the fault's name; the skill table holds 5001.
aicheck::GameTables tablesNaming(const std::string& graph) {
  aicheck::GameTables tables;
  tables.monsterGraphs[1] = graph;
  tables.skillIDs = {5001};
  return tables;
}

// The fault's name serves three times: as fixture folder, as the graph monster 1 names and, in the
// expected text, as the graph reported. A new case needs a folder of that name whose graph sets
// off just one report.
TEST(AiCheck, EachFaultIsNamedWithItsGraphAndNode) {
  const struct {
    std::string fault;
    std::vector<std::string> fragments;
  } cases[] = {
      {"missing_graph", {"AI graph 'missing_graph'", "monster 1 names it", "missing_graph.json does not exist"}},
      {"not_json", {"AI graph 'not_json'", "not_json.json", "not JSON"}},
      {"missing_successor", {"AI graph 'missing_successor'", "node 0", "\"targertID\" 4 is not a node of the graph"}},
      {"unknown_kind", {"AI graph 'unknown_kind' node 1", "kind 42 is no command kind"}},
      {"missing_move_target",
       {"AI graph 'missing_move_target' node 6", "SetMainLogicCurrentNodeCmd moves the main walk to node '9'"}},
      {"missing_switch_target", {"AI graph 'missing_switch_target' node 0", "RandomSwitchNodeCmd goes to node 8"}},
      {"bad_switch_weight", {"AI graph 'bad_switch_weight' node 0", "RandomSwitchNodeCmd weight 'half' is no integer"}},
      {"unknown_skill", {"AI graph 'unknown_skill' node 1", "CalculateNextSkillCmd names skill '999'"}},
      {"endless_cycle", {"AI graph 'endless_cycle' node 0", "round 0 -> 2 -> 3 -> 0 without reaching a stopping node"}},
      {"no_entry", {"AI graph 'no_entry'", "no node has id 0"}},
  };
  for (const auto& c : cases) {
    const auto problems = aicheck::checkGraphs(kFixtures / c.fault, tablesNaming(c.fault));
    // One problem exactly, so a fault that sets off a second report fails too; ASSERT also guards
    // the problems[0] below against an empty list.
    ASSERT_EQ(problems.size(), 1u) << c.fault << ": " << ::testing::PrintToString(problems);
    for (const std::string& fragment : c.fragments) EXPECT_THAT(problems[0], HasSubstr(fragment)) << c.fault;
  }
}

// Hands a graph file to the table reader, which must throw a runtime_error with the path in its
// text. An exception of another type escapes the catch and fails the test.
TEST(AiCheck, ABrokenTableFileIsNamed) {
  const fs::path notATable = kFixtures / "no_entry" / "no_entry.json";
  try {
    aicheck::readTables(notATable);
    ADD_FAILURE() << "a graph file was read as a table file";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(notATable.string()));
  }
}

}  // namespace
}  // namespace aitest
