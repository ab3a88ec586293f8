/*
 * Reads rows of the three drop tables; each record passes a ColumnReader over the bytes to its own
 * columns().
 */
#include "data/records/battle/drop_base_vos.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void DropBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}

void DropItemBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}

void DropGroupBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
