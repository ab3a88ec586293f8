#pragma once
// An achievement row; no table of it is loaded, only its name is ever looked up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"

struct AchievementBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string name;  // language key
  std::int32_t level = 0;
  std::int32_t type = 0;
  std::optional<std::vector<std::int32_t>> value;
  std::int32_t unlockCard = 0;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("name", name);
    v("level", level);
    v("type", type);
    v("value", value);
    v("unlockCard", unlockCard);
  }

  void fromData(ByteArray& bytes) override;
};
