/*
 * Reads one skill row by running a ColumnReader over its columns().
 */
#include "data/records/battle/skill_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void SkillBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
