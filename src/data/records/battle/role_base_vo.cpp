#include "data/records/battle/role_base_vo.h"

#include "data/byte_array.h"

void RoleBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  animalname = bytes.readString();
  unlockType = bytes.readInt();
  unlockValue = bytes.readArray();
  unlockDesc = bytes.readString();
  desc = bytes.readString();
  icon = bytes.readString();
  characterPicture = bytes.readString();
  avatar = bytes.readString();
  anmAvatar = bytes.readString();
  propSn = bytes.readInt();
  InitialCoin = bytes.readInt();
  draw = bytes.readInt();
  magicWeapon = bytes.readArray();
  power = bytes.readInt();
  medicineNum = bytes.readInt();
  card = bytes.readArray();
  sort = bytes.readInt();
}
