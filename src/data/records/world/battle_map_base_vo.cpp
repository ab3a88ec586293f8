/*
 * Reads one fight row from the table bytes, in columns() order.
 */
#include "data/records/world/battle_map_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void BattleMapBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
