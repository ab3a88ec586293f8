#include "data/records/world/shop_base_vo.h"

#include "data/byte_array.h"

void ShopBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  itemType = bytes.readInt();
  unlockValue = bytes.readArray();
  weight = bytes.readArray();
  chargeBack = bytes.readArray();
  rate = bytes.readInt();
  discount = bytes.readInt();
}
