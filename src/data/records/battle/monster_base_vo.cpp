#include "data/records/battle/monster_base_vo.h"

#include "data/byte_array.h"

void MonsterBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  name = bytes.readString();
  type = bytes.readInt();
  minHp = bytes.readInt();
  maxHp = bytes.readInt();
  power = bytes.readInt();
  buff = bytes.readInt();
  skill = bytes.readArray();
  skillRate = bytes.readArray();
  resource = bytes.readString();
  fightAI = bytes.readString();
  dieMagic = bytes.readInt();
  group = bytes.readInt();
}
