/*
 * Reads one monster row from the bytes, following its columns() order.
 */
#include "data/records/battle/monster_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void MonsterBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
