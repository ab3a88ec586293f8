#include "data/records/battle/drop_base_vos.h"

#include "data/byte_array.h"

void DropBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  dropID = bytes.readInt();
  kind = bytes.readInt();
  rate = bytes.readInt();
}

void DropItemBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  rewardType = bytes.readInt();
  triggerValue = bytes.readInt();
  minNum = bytes.readInt();
  maxNum = bytes.readInt();
  rate = bytes.readInt();
}

void DropGroupBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  value = bytes.readInt();
}
