#pragma once
// A named global value of the game, such as the rest site's heal percentage (ID 200).
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"

struct GlobalBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t intValue = 0;
  std::optional<std::vector<std::int32_t>> strValue;  // unused by the game

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("intValue", intValue);
    v("strValue", strValue);
  }

  void fromData(ByteArray& bytes) override;
};
