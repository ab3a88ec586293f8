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

  void fromData(ByteArray& bytes) override;
};
