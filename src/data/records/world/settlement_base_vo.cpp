#include "data/records/world/settlement_base_vo.h"

#include "data/byte_array.h"

void SettlementBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  victory = bytes.readInt();
  type = bytes.readInt();
  value = bytes.readArray();
  sort = bytes.readInt();
  title = bytes.readString();
  desc = bytes.readString();
}
