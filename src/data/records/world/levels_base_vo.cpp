/*
 * Reads one row's fields from the byte stream in columns() order.
 */
#include "data/records/world/levels_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void LevelsBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
