/*
 * Reads one role row, with columns() deciding the field order.
 */
#include "data/records/battle/role_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void RoleBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
