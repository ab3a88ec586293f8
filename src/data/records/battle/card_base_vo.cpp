/*
 * Reads one card row, each field consuming its bytes in turn.
 */
#include "data/records/battle/card_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void CardBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
