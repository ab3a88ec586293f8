#include "data/records/battle/magic_base_vo.h"

#include "data/byte_array.h"

void MagicBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  type = bytes.readInt();
  childID = bytes.readInt();
  childType = bytes.readInt();
  childValue = bytes.readInt();
  disappearType = bytes.readInt();
  resource = bytes.readString();
  speed = bytes.readInt();
  initialPosition = bytes.readInt();
  loop = bytes.readInt();
  shakeID = bytes.readInt();
  randomDialogue = bytes.readString();
  delay = bytes.readInt();
  sound = bytes.readString();
}
