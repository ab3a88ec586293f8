#pragma once
// AI graph files written as tables of nodes, for the tests of the runner, the battle commands and
// the graph checker.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

}  // namespace aitest
