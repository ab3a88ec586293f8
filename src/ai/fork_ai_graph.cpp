/*
 * Turns a graph's name into a checked set of linked nodes. loadForkAiGraph keeps one parsed graph
 * per file path for the life of the program, reads the file again when its time or size gives
 * reason to, and parses only when the text differs. What it returns is a separate copy, linked
 * within itself, so commands attached to it leave the kept graph untouched. Parsing reads all
 * nodes first and links them afterwards, and bad content comes out as std::runtime_error naming
 * the source.
 */
#include "ai/fork_ai_graph.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "frame/path_manager.h"
#include "platform/json.h"

namespace forkAI {

namespace {

using Json = nlohmann::ordered_json;

std::int32_t intMember(const Json& node, const char* name, const std::string& where) {
  const auto found = node.find(name);
  if (found == node.end()) throw std::runtime_error(where + " has no member \"" + name + "\"");
  if (!found->is_number_integer()) throw std::runtime_error(where + ": \"" + name + "\" is not an integer");
  try {
    return engine::json::storedInt(*found);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(where + ": \"" + name + "\" is out of range: it " + e.what());
  }
}

ForkAiNodeVo readNode(const Json& node, const std::string& where) {
  if (!node.is_object()) throw std::runtime_error(where + " is not an object");
  ForkAiNodeVo vo;
  vo.aiType = intMember(node, "aiType", where);
  // The map and the successor lookups go by the member name; this id is what marks the entry node.
  vo.id = intMember(node, "id", where);
  vo.targertID = intMember(node, "targertID", where);
  vo.targertID2 = intMember(node, "targertID2", where);
  const auto param = node.find("param");
  if (param == node.end()) throw std::runtime_error(where + " has no member \"param\"");
  if (!param->is_string()) throw std::runtime_error(where + ": \"param\" is not a text");
  vo.param = param->get<std::string>();
  vo.paramArray = splitParam(vo.param);
  return vo;
}

// The node as its file writes it, without the resolved successors and the command.
ForkAiNodeVo writtenCopy(const ForkAiNodeVo& node) {
  // A node cannot be copied whole: its command is a unique_ptr, and its successor pointers would
  // lead back into the kept graph.
  ForkAiNodeVo copy;
  copy.aiType = node.aiType;
  copy.id = node.id;
  copy.targertID = node.targertID;
  copy.targertID2 = node.targertID2;
  copy.param = node.param;
  copy.paramArray = node.paramArray;
  return copy;
}

ForkAiNodeVo* successor(ForkAiNodeMap& nodes, std::int32_t id, const char* member, const std::string& source,
                        std::int32_t of) {
  // Negative means no successor; any other id must exist, so a wrong one fails at load instead of
  // quietly ending a walk.
  if (id < 0) return nullptr;
  const auto found = nodes.find(id);
  if (found == nodes.end())
    throw std::runtime_error(source + ": node " + std::to_string(of) + ": \"" + member + "\" " + std::to_string(id) +
                             " is not a node of the graph");
  return &found->second;
}

// Needs the complete map, since a node may name one written later in the file.
void resolveSuccessors(ForkAiGraph& graph, const std::string& source) {
  for (const std::int32_t id : graph.fileOrder) {
    ForkAiNodeVo& node = graph.nodes.at(id);
    node.targertVo = successor(graph.nodes, node.targertID, "targertID", source, id);
    node.targertVo2 = successor(graph.nodes, node.targertID2, "targertID2", source, id);
    if (node.id == 0) graph.entry = &node;
  }
}

// A graph file as last parsed, with the file's time and size then. A file whose time was well before
// it was read is trusted while time and size stay: a rewrite would give it a later time. One written
// just before it was read is read again each time, as a rewrite in the same clock tick would keep
// its time.
struct ReadGraph {
  std::string text;
  ForkAiGraph graph;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  bool settled = false;
};

// A file written 1 second before it was read is read again at the next load; one written 5 seconds
// before is not, while its time and size stay.
constexpr auto kSettledAge = std::chrono::seconds(2);

}  // namespace

std::filesystem::path forkAiGraphFolder() {
  return std::filesystem::path(kestrel::basic::PathManager::streamingAssetsPath()) / "ai";
}

std::filesystem::path forkAiGraphFile(const std::string& aiResName) {
  return forkAiGraphFolder() / (aiResName + ".json");
}

std::string loadForkAiText(const std::string& aiResName) {
  const std::filesystem::path file = forkAiGraphFile(aiResName);
  // Opened at its end so that tellg gives the size; binary mode keeps that equal to the bytes
  // read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("AI graph '" + aiResName + "': cannot read " + file.string());
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');  // read whole: every monster reads its graph
  in.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that became shorter since tellg fails here rather than giving text padded with zero
  // bytes.
  if (!in) throw std::runtime_error("AI graph '" + aiResName + "': cannot read " + file.string());
  return text;
}

ForkAiGraph parseForkAiGraph(const std::string& text, const std::string& source) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& e) {  // also a number too large for a double
    throw std::runtime_error(source + ": not JSON: " + e.what());
  }
  if (!root.is_object()) throw std::runtime_error(source + ": a graph is a JSON object of nodes by id");
  ForkAiGraph graph;
  for (const auto& [name, node] : root.items()) {
    const std::string where = source + ": node \"" + name + "\"";
    const auto id = readParamInt(name);
    if (!id || name.find(' ') != std::string::npos) throw std::runtime_error(where + ": the member name is no node id");
    // Two names spelled differently may read as the same number; try_emplace refuses the second
    // instead of dropping it silently.
    if (!graph.nodes.try_emplace(*id, readNode(node, where)).second)
      throw std::runtime_error(where + ": node id " + std::to_string(*id) + " is written twice");
    graph.fileOrder.push_back(*id);
  }
  resolveSuccessors(graph, source);
  return graph;
}

ForkAiGraph loadForkAiGraph(const std::string& aiResName) {
  static std::map<std::filesystem::path, ReadGraph> parsed;
  const std::filesystem::path file = forkAiGraphFile(aiResName);
  const std::string source = "AI graph '" + aiResName + "' (" + file.string() + ")";
  std::error_code error;
  // Time and size are taken before the text: if the file is rewritten in between, the older time
  // is kept and the next load sees the difference.
  const auto written = std::filesystem::last_write_time(file, error);
  const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
  auto known = parsed.find(file);
  const bool trusted = !error && known != parsed.end() && known->second.settled && known->second.written == written &&
                       known->second.size == size;
  if (!trusted) {
    std::string text = loadForkAiText(aiResName);
    if (known == parsed.end() || known->second.text != text) {
      // Parsed before the kept entry is replaced, so text that fails leaves the old entry with its
      // old time, and the next load reads the file again.
      ForkAiGraph graph = parseForkAiGraph(text, source);
      known = parsed.insert_or_assign(file, ReadGraph{std::move(text), std::move(graph), written, size, false}).first;
    }
    known->second.written = written;
    known->second.size = size;
    known->second.settled = !error && std::filesystem::file_time_type::clock::now() - written > kSettledAge;
  }
  const ForkAiGraph& kept = known->second.graph;
  ForkAiGraph copy;
  copy.fileOrder = kept.fileOrder;
  for (const auto& [id, node] : kept.nodes) copy.nodes.emplace(id, writtenCopy(node));
  // The copied nodes have no links yet; this points them, and the entry, at nodes of the copy
  // itself.
  resolveSuccessors(copy, source);
  return copy;
}

}  // namespace forkAI
