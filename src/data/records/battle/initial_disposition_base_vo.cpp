#include "data/records/battle/initial_disposition_base_vo.h"

#include "data/byte_array.h"

void InitialDispositionBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  disposition = bytes.readString();
  quality = bytes.readInt();
  weight = bytes.readInt();
  justice = bytes.readInt();
  massacre = bytes.readInt();
  intelligence = bytes.readInt();
}
