/*
 * Moves the chapter map between the model and the player preferences, and starts the map screen
 * once the panel's view exists. Saving writes the grid as one JSON array, the boss as a separate
 * object, and the position and chapter as plain integers. Loading reads the same keys back, so
 * nodeText and nodeFromJson must agree on the member names, and saveModel and gridFromJson on the
 * order of the cells. Text of the wrong shape ends in a std::runtime_error that names the key.
 */
#include "run/levels_module.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "frame/module_enum.h"
#include "platform/json.h"
#include "platform/player_prefs.h"
#include "run/levels/map_screen_contract.h"

namespace modules::levels {

namespace {

// The stored form of a node, written straight as text: building a JSON tree of the map's nodes
// cost more than the rest of a save.
std::string nodeText(const NodeVo& node) {
  auto flag = [](bool b) { return b ? "true" : "false"; };
  char rand[32];
  *std::to_chars(rand, rand + sizeof rand - 1, node.littleRand).ptr = '\0';  // shortest exact form
  char text[256];
  const int length = std::snprintf(
      text, sizeof text,
      "{\"col\":%d,\"enterable\":%s,\"evnetParam\":%d,\"evnetType\":%d,\"isFinished\":%s,\"littleRand\":%s,"
      "\"row\":%d,\"valid\":%s}",
      node.col, flag(node.enterable), node.evnetParam, node.evnetType, flag(node.isFinished), rand, node.row,
      flag(node.valid));
  // The buffer has to hold the whole text, because snprintf returns the untruncated length. The
  // fixed text takes 92 characters, four integers at most 44, three flags 15 and the number 31, so
  // 182 of 256; a new member must keep within that.
  return {text, static_cast<std::size_t>(length)};
}

// Reads one stored node; `where` names the key (and the cell) for the error.
NodeVo nodeFromJson(const nlohmann::json& stored, const std::string& where) {
  if (!stored.is_object()) throw std::runtime_error(where + " is not a map node");
  const auto member = [&](const char* name) -> const nlohmann::json& {
    const auto found = stored.find(name);
    if (found == stored.end()) throw std::runtime_error(where + " has no member \"" + name + "\"");
    return *found;
  };
  const auto flag = [&](const char* name) {
    const nlohmann::json& v = member(name);
    if (!v.is_boolean()) throw std::runtime_error(where + " member \"" + name + "\" holds " + v.dump() + ", not true or false");
    return v.get<bool>();
  };
  // Puts the key and the member in front of the reader's own message, since the reader sees only
  // the value.
  const auto checked = [&](const char* name, auto read) {
    try {
      return read(member(name));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(where + " member \"" + name + "\" " + e.what());
    }
  };
  const auto whole = [&](const char* name) {
    return checked(name, [](const nlohmann::json& v) { return engine::json::storedInt(v); });
  };
  NodeVo node;
  node.valid = flag("valid");
  node.row = whole("row");
  node.col = whole("col");
  node.littleRand = checked("littleRand", [](const nlohmann::json& v) { return engine::json::storedUnitReal(v); });
  node.evnetType = whole("evnetType");
  node.evnetParam = whole("evnetParam");
  node.isFinished = flag("isFinished");
  node.enterable = flag("enterable");
  return node;
}

nlohmann::json parsed(const std::string& text, const char* key) {
  // With exceptions turned off, broken text yields a discarded value, which becomes an error
  // naming the key.
  nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
  if (stored.is_discarded()) throw std::runtime_error(std::string("the stored \"") + key + "\" is not JSON");
  return stored;
}

LevelGrid gridFromJson(const nlohmann::json& stored) {
  // The size must be exactly 12 * 7 = 84 before the loop below, as indexing a const JSON array
  // past its end is undefined.
  if (!stored.is_array() || stored.size() != kLevelCols * kLevelRows)
    throw std::runtime_error(std::string("the stored \"") + LevelsModule::kLevelsKey + "\" is not " +
                             std::to_string(kLevelCols * kLevelRows) + " map nodes");
  LevelGrid grid{};
  // Cells lie column by column: column 2, row 3 is element 2 * 7 + 3 = 17, the number an error
  // names.
  for (int col = 0; col < kLevelCols; ++col)
    for (int row = 0; row < kLevelRows; ++row)
      grid[col][row] = nodeFromJson(stored[static_cast<std::size_t>(col * kLevelRows + row)],
                                    std::string("the stored \"") + LevelsModule::kLevelsKey + "\" node " +
                                        std::to_string(col * kLevelRows + row));
  return grid;
}

}  // namespace

// The function-local static is built on first use, so a maker can be installed during static
// initialisation in any order.
std::function<void(LevelsPanel&)>& LevelsPanel::viewMaker() {
  static std::function<void(LevelsPanel&)> maker;
  return maker;
}

// The view is made before the contract starts, so that it exists when the map is announced.
void LevelsPanel::Init() {
  BasePanel::Init();
  if (viewMaker()) viewMaker()(*this);
  map_screen::started();
}

void LevelsModule::init() {
  createModelAndService();
  RegPanel<LevelsPanel>();
}

void LevelsModule::saveModel() {
  // Returning here leaves the keys of an earlier save as they are; clearModel is what removes
  // them.
  if (!model->levelLayoutData) return;
  std::string grid = "[";
  grid.reserve(160 * savedNodes_.size());
  std::size_t cell = 0;
  // The order must match gridFromJson: all rows of column 0, then column 1 and so on.
  for (const auto& column : *model->levelLayoutData)
    for (const NodeVo& node : column) {
      SavedNode& saved = savedNodes_[cell++];
      // An empty saved.node differs from every node, so the first save formats all cells and later
      // ones only those that changed. Comparing by value also keeps the cache right after a load
      // or a new map, without a reset.
      if (saved.node != node) saved = {node, nodeText(node)};
      // Before the first node the text is just "[", of size 1, so no comma leads the array.
      if (grid.size() > 1) grid += ',';
      grid += saved.text;
    }
  grid += ']';
  const std::string boss = nodeText(model->levelBoss);
  engine::PlayerPrefs::SetString(kLevelsKey, grid);
  engine::PlayerPrefs::SetString(kBossKey, boss);
  engine::PlayerPrefs::SetInt(kNodeXKey, model->currentNodeIndex.x);
  engine::PlayerPrefs::SetInt(kNodeYKey, model->currentNodeIndex.y);
  engine::PlayerPrefs::SetInt(kChapterKey, model->currentChapter);
}

LevelsModel LevelsModule::storedMap() {
  LevelsModel loaded;
  // This key alone decides whether a map is stored; without it the other four are not read.
  if (!engine::PlayerPrefs::HasKey(kLevelsKey)) return loaded;
  loaded.currentNodeIndex = {engine::PlayerPrefs::GetInt(kNodeXKey), engine::PlayerPrefs::GetInt(kNodeYKey)};
  loaded.currentChapter = engine::PlayerPrefs::GetInt(kChapterKey);
  loaded.levelLayoutData = engine::PlayerPrefs::ReadText(
      kLevelsKey, [](const std::string& text) { return gridFromJson(parsed(text, kLevelsKey)); });
  loaded.levelBoss = engine::PlayerPrefs::ReadText(kBossKey, [](const std::string& text) {
    return nodeFromJson(parsed(text, kBossKey), std::string("the stored \"") + kBossKey + "\"");
  });
  return loaded;
}

void LevelsModule::loadModel() {
  *model = LevelsModel{};
  *model = storedMap();
}

void LevelsModule::clearModel() {
  // Only the stored keys go, while the model in memory stays until loadModel resets it.
  for (const char* key : {kLevelsKey, kBossKey, kNodeXKey, kNodeYKey, kChapterKey}) engine::PlayerPrefs::DeleteKey(key);
}

}  // namespace modules::levels
