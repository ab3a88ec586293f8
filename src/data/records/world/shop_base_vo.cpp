/*
 * Reads one row, its lists included, in the order columns() gives.
 */
#include "data/records/world/shop_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void ShopBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
