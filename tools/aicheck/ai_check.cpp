/*
 * Turns a table dump into lookup sets, then holds a directory of JSON graphs against them and
 * gathers findings as text instead of stopping at the first. readTables must run first, since
 * checkGraphs compares against its result. One GraphCheck is built per parsed file; it looks at
 * each node alone, then searches the whole graph for cycles. All steps append to one shared list,
 * so findings made before an exception are kept.
 */
#include "ai_check.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ai/fork_ai_graph.h"
#include "ai/fork_ai_kinds.h"
#include "data/table_compiler_dump.h"

namespace aicheck {

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GraphCheck {
 public:
  GraphCheck(std::string name, const forkAI::ForkAiGraph& graph, const GameTables& tables,
             std::vector<std::string>& problems)
      : name_(std::move(name)), graph_(graph), tables_(tables), problems_(problems) {}

  void run() {
    // A missing entry doesn't end the run: the nodes are still checked, so one pass reports as
    // much as it can.
    if (!graph_.entry) problems_.push_back("AI graph '" + name_ + "': no node has id 0, so no walk can start");
    for (const std::int32_t id : graph_.fileOrder) checkNode(id, graph_.nodes.at(id));
    findEndlessCycles();
  }

 private:
  void problem(std::int32_t id, const std::string& what) {
    problems_.push_back("AI graph '" + name_ + "' node " + std::to_string(id) + ": " + what);
  }

  void checkNode(std::int32_t id, const forkAI::ForkAiNodeVo& node) {
    const std::string_view kind = forkAI::forkAiKindName(node.aiType);
    // The checks below depend on the kind, so an unknown one ends this node's checks after a
    // single problem.
    if (kind.empty()) {
      problem(id, "kind " + std::to_string(node.aiType) + " is no command kind");
      return;
    }
    // The successor list is built before the loop starts, so if that throws, the node gets one
    // message and the kind-specific checks below still run.
    try {
      for (const std::int32_t next : forkAI::forkAiNodeNextInWalk(node))
        if (!graph_.nodes.contains(next))
          problem(id, std::string(kind) + " goes to node " + std::to_string(next) + ", which is not in the graph");
    } catch (const std::exception& e) {
      problem(id, std::string(kind) + ": " + e.what());
    }
    // Only the first half of the parameters is read as weights: with six pieces, indices 0 to 2
    // must be integers.
    if (node.aiType == forkAI::ForkAiKind::RandomSwitch)
      for (std::size_t i = 0; i < node.paramArray.size() / 2; ++i)
        if (!forkAI::readParamInt(node.paramArray[i]))
          problem(id, std::string(kind) + " weight '" + node.paramArray[i] + "' is no integer");
    if (node.aiType == forkAI::ForkAiKind::SetMainLogicCurrentNode) {
      const std::string piece = node.paramArray.front();
      const auto target = forkAI::readParamInt(piece);
      // A piece that is no integer and an id with no node share one message, which quotes the raw
      // text so either can be recognised.
      if (!target || !graph_.nodes.contains(*target))
        problem(id, std::string(kind) + " moves the main walk to node '" + piece + "', which is not in the graph");
    }
    if (node.aiType == forkAI::ForkAiKind::UseSkill || node.aiType == forkAI::ForkAiKind::CalculateNextSkill) {
      const std::string piece = node.paramArray.front();
      const auto skill = forkAI::readParamInt(piece);
      if (!skill || !tables_.skillIDs.contains(*skill))
        problem(id, std::string(kind) + " names skill '" + piece + "', which is not in the skill table");
    }
    if (node.aiType == forkAI::ForkAiKind::ClearBuff)
      for (const std::string& piece : node.paramArray)
        if (!forkAI::readParamInt(piece)) problem(id, "ClearBuffCmd names buff group '" + piece + "', no integer");
  }

  // Depth-first over the steps a walk may take at once; a step back onto the path is a cycle that
  // no stopping node breaks.
  void findEndlessCycles() {
    // Shared by all the starting nodes, so a part of the graph already searched is not walked or
    // reported again.
    std::map<std::int32_t, int> state;  // 1 on the path, 2 done
    std::vector<std::int32_t> path;
    // Starting from every node, not just the entry, also finds cycles the entry can't reach.
    for (const std::int32_t id : graph_.fileOrder) visit(id, state, path);
  }

  void visit(std::int32_t id, std::map<std::int32_t, int>& state, std::vector<std::int32_t>& path) {
    const auto node = graph_.nodes.find(id);
    // A missing target is skipped here because checkNode reports it.
    if (node == graph_.nodes.end() || state[id] == 2) return;
    if (state[id] == 1) {
      std::string cycle;
      // The path may lead into the cycle from outside, so printing starts at the repeated node:
      // with path 1, 2, 3 and a step back to 2, the text is "2 -> 3 -> 2".
      for (auto at = std::find(path.begin(), path.end(), id); at != path.end(); ++at)
        cycle += std::to_string(*at) + " -> ";
      problem(id, "a walk can go round " + cycle + std::to_string(id) + " without reaching a stopping node");
      return;
    }
    state[id] = 1;
    path.push_back(id);
    std::vector<std::int32_t> next;
    try {
      // If this throws, next stays empty and the node counts as a dead end.
      next = forkAI::forkAiNodeNextInWalk(node->second);
    } catch (const std::exception&) {
      // reported with the node
    }
    for (const std::int32_t n : next) visit(n, state, path);
    path.pop_back();
    state[id] = 2;
  }

  std::string name_;
  // Held by reference, so the graph, tables and problem list must outlive the checker.
  const forkAI::ForkAiGraph& graph_;
  const GameTables& tables_;
  std::vector<std::string>& problems_;
};

}  // namespace

GameTables readTables(const fs::path& tableFile) {
  const nlohmann::ordered_json dump = dumpTableFileAt(tableFile.string());
  GameTables tables;
  // A dump without this table yields an empty array, hence no monsters, not an error.
  for (const auto& monster : dump.value("MonsterBaseVo", nlohmann::ordered_json::array())) {
    const std::string graph = monster.value("fightAI", std::string());
    if (!graph.empty()) tables.monsterGraphs[monster.value("ID", 0)] = graph;
  }
  for (const auto& skill : dump.value("SkillBaseVo", nlohmann::ordered_json::array()))
    tables.skillIDs.insert(skill.value("ID", 0));
  return tables;
}

std::vector<std::string> checkGraphs(const fs::path& graphDir, const GameTables& tables) {
  std::vector<std::string> problems;
  for (const auto& [monster, graph] : tables.monsterGraphs) {
    const fs::path file = graphDir / (graph + ".json");
    // Tested per monster, so two monsters naming the same absent graph give two problems.
    if (!fs::is_regular_file(file))
      problems.push_back("AI graph '" + graph + "': monster " + std::to_string(monster) + " names it, but " +
                         file.string() + " does not exist");
  }
  std::vector<fs::path> files;
  if (fs::is_directory(graphDir))
    for (const auto& entry : fs::directory_iterator(graphDir))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration order is unspecified; sorting keeps the report order stable between runs.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    // Caught per file, so one unreadable or malformed graph doesn't keep the rest from being
    // checked.
    try {
      const forkAI::ForkAiGraph graph =
          forkAI::parseForkAiGraph(readText(file), "AI graph '" + name + "' (" + file.string() + ")");
      GraphCheck(name, graph, tables, problems).run();
    } catch (const std::exception& e) {
      problems.emplace_back(e.what());
    }
  }
  return problems;
}

}  // namespace aicheck
