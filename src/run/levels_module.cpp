#include "run/levels_module.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "frame/module_enum.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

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
  return {text, static_cast<std::size_t>(length)};
}

NodeVo nodeFromJson(const nlohmann::json& stored) {
  NodeVo node;
  node.valid = stored.at("valid").get<bool>();
  node.row = stored.at("row").get<std::int32_t>();
  node.col = stored.at("col").get<std::int32_t>();
  node.littleRand = stored.at("littleRand").get<float>();
  node.evnetType = stored.at("evnetType").get<std::int32_t>();
  node.evnetParam = stored.at("evnetParam").get<std::int32_t>();
  node.isFinished = stored.at("isFinished").get<bool>();
  node.enterable = stored.at("enterable").get<bool>();
  return node;
}

nlohmann::json readStored(const char* key) {
  nlohmann::json stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(key), nullptr, false);
  if (stored.is_discarded()) throw std::runtime_error(std::string("the stored \"") + key + "\" is not JSON");
  return stored;
}

LevelGrid gridFromJson(const nlohmann::json& stored) {
  if (!stored.is_array() || stored.size() != kLevelCols * kLevelRows)
    throw std::runtime_error(std::string("the stored \"") + LevelsModule::kLevelsKey + "\" is not " +
                             std::to_string(kLevelCols * kLevelRows) + " map nodes");
  LevelGrid grid{};
  for (int col = 0; col < kLevelCols; ++col)
    for (int row = 0; row < kLevelRows; ++row)
      grid[col][row] = nodeFromJson(stored[static_cast<std::size_t>(col * kLevelRows + row)]);
  return grid;
}

}  // namespace

void LevelsModule::init() {
  createModelAndService();
  RegPanel<LevelsPanel>();
}

void LevelsModule::saveModel() {
  if (!model->levelLayoutData) return;
  std::string grid = "[";
  grid.reserve(160 * savedNodes_.size());
  std::size_t cell = 0;
  for (const auto& column : *model->levelLayoutData)
    for (const NodeVo& node : column) {
      SavedNode& saved = savedNodes_[cell++];
      if (saved.node != node) saved = {node, nodeText(node)};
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

void LevelsModule::loadModel() {
  *model = LevelsModel{};
  if (!engine::PlayerPrefs::HasKey(kLevelsKey)) return;
  try {
    LevelsModel loaded;
    loaded.currentNodeIndex = {engine::PlayerPrefs::GetInt(kNodeXKey), engine::PlayerPrefs::GetInt(kNodeYKey)};
    loaded.currentChapter = engine::PlayerPrefs::GetInt(kChapterKey);
    loaded.levelLayoutData = gridFromJson(readStored(kLevelsKey));
    loaded.levelBoss = nodeFromJson(readStored(kBossKey));
    *model = std::move(loaded);
  } catch (const std::exception& e) {
    engine::Log::error(std::string("the stored chapter map is dropped: ") + e.what());
    clearModel();
  }
}

void LevelsModule::clearModel() {
  for (const char* key : {kLevelsKey, kBossKey, kNodeXKey, kNodeYKey, kChapterKey}) engine::PlayerPrefs::DeleteKey(key);
}

}  // namespace modules::levels
