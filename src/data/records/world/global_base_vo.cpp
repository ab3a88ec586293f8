#include "data/records/world/global_base_vo.h"

#include "data/byte_array.h"

void GlobalBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  intValue = bytes.readInt();
  strValue = bytes.readArray();
}
