#pragma once
// One cell of a chapter's map: row r of column c is the chapter's entry c * 7 + r, the boss entry 84.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// What entering a map node opens: the node types of LevelsBaseVo::eventRnd.
#define CLOUDPEAK_LEVEL_EVENT_TYPES(X) \
  X(MONSTER, 1)                        \
  X(ELITE, 2)                          \
  X(REST, 3)                           \
  X(TREASURE, 4)                       \
  X(SHOP, 5)                           \
  X(RANDOM, 6)                         \
  X(BOSS, 7)                           \
  X(STORY_MONSTER, 8)                  \
  X(STORY_ELITE, 9)                    \
  X(STORY_BOSS, 10)
enum class LevelEventType : std::int32_t { CLOUDPEAK_LEVEL_EVENT_TYPES(CLOUDPEAK_KIND_ENUMERATOR) };
inline constexpr auto kLevelEventTypes = CLOUDPEAK_KIND_TABLE(CLOUDPEAK_LEVEL_EVENT_TYPES);
#undef CLOUDPEAK_LEVEL_EVENT_TYPES

struct LevelsBaseVo : IByteVo {
  std::int32_t ID = 0;                                   // chapter number
  std::int32_t checkPointType = 0;                       // unused by the game
  std::int32_t layer = 0;                                // unused by the game
  std::optional<std::vector<std::int32_t>> eventRnd;     // candidate contents as (node type, parameter) pairs
  std::optional<std::vector<std::int32_t>> eventWeight;  // one weight per pair

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("checkPointType", checkPointType);
    v("layer", layer);
    v("eventRnd", eventRnd);
    v("eventWeight", eventWeight);
  }

  void fromData(ByteArray& bytes) override;
};
