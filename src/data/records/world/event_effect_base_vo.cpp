/*
 * Reads one record's three type and value pairs in columns() order.
 */
#include "data/records/world/event_effect_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void EventEffectBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
