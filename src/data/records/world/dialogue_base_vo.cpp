/*
 * Fills a record from bytes by passing a ColumnReader through columns().
 */
#include "data/records/world/dialogue_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void DialogueBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
