#include "data/records/world/battle_map_base_vo.h"

#include "data/byte_array.h"

void BattleMapBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  type = bytes.readInt();
  fbID = bytes.readInt();
  sceneBg = bytes.readString();
  sceneEffect = bytes.readString();
  soundBgm = bytes.readString();
  reward = bytes.readArray();
  RandomEventBase = bytes.readInt();
}
