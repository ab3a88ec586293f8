#include "data/records/world/random_event_base_vo.h"

#include "data/byte_array.h"

void RandomEventBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  dialogueId = bytes.readInt();
  weight = bytes.readInt();
  group = bytes.readInt();
  reduceWeight = bytes.readInt();
  justiceWeight = bytes.readInt();
  slaughterWeight = bytes.readInt();
  intelligenceWeight = bytes.readInt();
  unlockingType = bytes.readInt();
  value = bytes.readArray();
}
