#pragma once
// One monster of a fight's layout; the rows sharing an ID are the fight's monsters, in order.
#include <cstdint>

#include "data/i_byte_vo.h"

struct NpcLayoutBaseVo : IByteVo {
  std::int32_t ID = 0;  // layout group, a battle map's fbID
  std::int32_t monsterID = 0;
  std::int32_t Xpoint = 0;  // screen position of the monster
  std::int32_t Ypoint = 0;
  std::int32_t refresh = 0;  // unused by the game

  void fromData(ByteArray& bytes) override;
};
