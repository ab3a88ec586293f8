/*
 * Reads one visual effect row, column by column, through a ColumnReader.
 */
#include "data/records/battle/magic_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void MagicBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
