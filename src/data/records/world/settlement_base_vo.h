#pragma once
// A title the end-of-run screen may award; of the qualifying titles the smallest sort wins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"

struct SettlementBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t victory = 0;                        // 1 = for a won run, 0 = for a lost run
  std::int32_t type = 0;                           // the test applied to the run's personality
  std::optional<std::vector<std::int32_t>> value;  // the test's numbers
  std::int32_t sort = 0;
  std::string title;  // language keys
  std::string desc;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("victory", victory);
    v("type", type);
    v("value", value);
    v("sort", sort);
    v("title", title);
    v("desc", desc);
  }

  void fromData(ByteArray& bytes) override;
};
