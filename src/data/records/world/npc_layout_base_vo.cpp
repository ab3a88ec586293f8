/*
 * Reads one record's integers in sequence, as columns() lists them.
 */
#include "data/records/world/npc_layout_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void NpcLayoutBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
