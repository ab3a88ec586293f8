/*
 * Restores one record by visiting its columns() with a ColumnReader.
 */
#include "data/records/world/settlement_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void SettlementBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
