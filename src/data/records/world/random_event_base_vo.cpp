/*
 * Fills the record through columns(), whose order must match the stored bytes.
 */
#include "data/records/world/random_event_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void RandomEventBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
