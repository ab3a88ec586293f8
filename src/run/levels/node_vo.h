#pragma once
// One node of a chapter map, the kinds of node, and the map grid.
#include <array>
#include <cstdint>
#include <optional>

#include "data/records/world/levels_base_vo.h"

namespace modules::levels {

using ::LevelEventType;  // what entering a node opens; lives beside the map record

// One of the kinds above; a stored node of any other kind could never be entered or finished.
inline constexpr bool isKnownNodeType(std::int32_t type) {
  return type >= static_cast<std::int32_t>(LevelEventType::MONSTER) &&
         type <= static_cast<std::int32_t>(LevelEventType::STORY_BOSS);
}

struct NodeVo {
  static constexpr std::int32_t kBossCol = 999;

  bool valid = false;  // the node exists on the map; other cells are empty
  std::int32_t row = 0;
  std::int32_t col = 0;         // kBossCol for the boss
  float littleRand = 0;         // the node's seed in [0, 1], replayed when it is entered
  std::int32_t evnetType = 0;   // a LevelEventType
  std::int32_t evnetParam = 0;  // battle map group or event id
  bool isFinished = false;
  bool enterable = false;
  friend bool operator==(const NodeVo&, const NodeVo&) = default;
};

inline constexpr int kLevelCols = 12;
inline constexpr int kLevelRows = 7;
// Indexed [column][row].
using LevelGrid = std::array<std::array<NodeVo, kLevelRows>, kLevelCols>;

}  // namespace modules::levels
