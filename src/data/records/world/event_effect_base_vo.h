#pragma once
// Up to three effects applied together when an event option is taken.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"

struct EventEffectBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t effectType1 = 0;  // EventEffectType; 0 = none
  std::optional<std::vector<std::int32_t>> value1;
  std::int32_t effectType2 = 0;
  std::optional<std::vector<std::int32_t>> value2;
  std::int32_t effectType3 = 0;
  std::optional<std::vector<std::int32_t>> value3;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("effectType1", effectType1);
    v("value1", value1);
    v("effectType2", effectType2);
    v("value2", value2);
    v("effectType3", effectType3);
    v("value3", value3);
  }

  void fromData(ByteArray& bytes) override;
};
