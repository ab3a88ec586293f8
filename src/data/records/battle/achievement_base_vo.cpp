#include "data/records/battle/achievement_base_vo.h"

#include "data/byte_array.h"

void AchievementBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  name = bytes.readString();
  level = bytes.readInt();
  type = bytes.readInt();
  value = bytes.readArray();
  unlockCard = bytes.readInt();
}
