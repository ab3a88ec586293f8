/*
 * Reads one personality trait row, its fields taken in columns() order.
 */
#include "data/records/battle/initial_disposition_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void InitialDispositionBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
