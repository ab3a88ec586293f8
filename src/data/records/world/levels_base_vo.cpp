#include "data/records/world/levels_base_vo.h"

#include "data/byte_array.h"

void LevelsBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  checkPointType = bytes.readInt();
  layer = bytes.readInt();
  eventRnd = bytes.readArray();
  eventWeight = bytes.readArray();
}
