#pragma once
// Reading a monster's AI graph file: a JSON object whose member names are node ids in decimal and
// whose members are nodes {aiType, id, param, targertID, targertID2}. Graphs are text resources
// found by name in the folder "ai" of the game's data folder, as <name>.json.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ai/fork_ai_node_vo.h"

namespace forkAI {

// Node id (the member name) -> node. Node addresses stay put while the map lives.
using ForkAiNodeMap = std::map<std::int32_t, ForkAiNodeVo>;

struct ForkAiGraph {
  ForkAiNodeMap nodes;
  std::vector<std::int32_t> fileOrder;  // node ids in the order the file writes them
  ForkAiNodeVo* entry = nullptr;        // the last node whose id member is 0, or none
};

// The folder the game reads its graphs from.
std::filesystem::path forkAiGraphFolder();
// The file of a graph name in that folder.
std::filesystem::path forkAiGraphFile(const std::string& aiResName);
// The text of the graph file; throws std::runtime_error naming the file when it cannot be read.
std::string loadForkAiText(const std::string& aiResName);

// Parses a graph: every node's paramArray filled and successors resolved. Throws
// std::runtime_error naming `source` and, for a bad node, its member name and what is wrong.
ForkAiGraph parseForkAiGraph(const std::string& text, const std::string& source);

// The graph of that name, parsed when its file's text is new, then handed out as a fresh copy: each
// runner owns its nodes (commands, counters), while the monsters of a run parse each graph once.
// Throws like the two above.
ForkAiGraph loadForkAiGraph(const std::string& aiResName);

}  // namespace forkAI
