#pragma once
// Checks the game's monster AI graphs against its tables before they ship: every graph a monster
// names exists and parses, every node's kind is known, every node it may go to exists, every skill
// it names is in the skill table, and no walk can go round a cycle without a stopping node.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace aicheck {

struct GameTables {
  std::map<std::int32_t, std::string> monsterGraphs;  // monster id -> the graph its record names
  std::set<std::int32_t> skillIDs;
};

// The monsters' graphs and the skills of a table file; throws std::runtime_error naming the file.
GameTables readTables(const std::filesystem::path& tableFile);

// Problems of the graphs <name>.json in graphDir, each naming the graph, the node and what is wrong.
std::vector<std::string> checkGraphs(const std::filesystem::path& graphDir, const GameTables& tables);

}  // namespace aicheck
