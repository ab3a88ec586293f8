/*
 * Reads one buff row from the table bytes, in columns() order.
 */
#include "data/records/battle/buff_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void BuffBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
