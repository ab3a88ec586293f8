#pragma once
// AI graph files written as tables of nodes, for the tests of the runner, the battle commands and
// the graph checker.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ai/fork_ai_kinds.h"

namespace aitest {

// One node of a graph file: id (also its member name), kind, param, yes and no successors.
struct Node {
  std::int32_t id;
  std::int32_t aiType;
  std::string param;
  std::int32_t yes = -1;
  std::int32_t no = -1;
};

inline std::string graphText(const std::vector<Node>& nodes) {
  nlohmann::ordered_json graph = nlohmann::ordered_json::object();
  for (const Node& n : nodes)
    graph[std::to_string(n.id)] = {
        {"aiType", n.aiType}, {"id", n.id}, {"param", n.param}, {"targertID", n.yes}, {"targertID2", n.no}};
  return graph.dump(1);
}

// A graph whose main walk announces `skill` and rests on node 0, and whose battle-start, turn-start,
// hurt and die chains print "start", "turn", "hurt" and "die".
inline std::vector<Node> reactingGraph(std::int32_t skill) {
  using Kind = forkAI::ForkAiKind;
  return {{0, Kind::CalculateNextSkill, std::to_string(skill), 0},
          {10, Kind::OnBattleStart, "", 11},
          {11, Kind::Print, "start"},
          {20, Kind::OnTurnStart, "", 21},
          {21, Kind::Print, "turn"},
          {30, Kind::OnHurtEvent, "", 31},
          {31, Kind::Print, "hurt"},
          {40, Kind::OnDieEvent, "", 41},
          {41, Kind::Print, "die"}};
}

}  // namespace aitest
