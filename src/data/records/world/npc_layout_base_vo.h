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

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("monsterID", monsterID);
    v("Xpoint", Xpoint);
    v("Ypoint", Ypoint);
    v("refresh", refresh);
  }

  void fromData(ByteArray& bytes) override;
};
