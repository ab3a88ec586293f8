/*
 * Loads one record by letting columns() hand each field to a ColumnReader.
 */
#include "data/records/world/global_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void GlobalBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
