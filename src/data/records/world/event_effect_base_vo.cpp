#include "data/records/world/event_effect_base_vo.h"

#include "data/byte_array.h"

void EventEffectBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  effectType1 = bytes.readInt();
  value1 = bytes.readArray();
  effectType2 = bytes.readInt();
  value2 = bytes.readArray();
  effectType3 = bytes.readInt();
  value3 = bytes.readArray();
}
