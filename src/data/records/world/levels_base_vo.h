#pragma once
// One cell of a chapter's map: row r of column c is the chapter's entry c * 7 + r, the boss entry 84.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"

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
