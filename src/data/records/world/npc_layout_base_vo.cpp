#include "data/records/world/npc_layout_base_vo.h"

#include "data/byte_array.h"

void NpcLayoutBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  monsterID = bytes.readInt();
  Xpoint = bytes.readInt();
  Ypoint = bytes.readInt();
  refresh = bytes.readInt();
}
