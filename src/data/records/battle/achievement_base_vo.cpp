/*
 * Fills an achievement row by passing a ColumnReader to columns().
 */
#include "data/records/battle/achievement_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void AchievementBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
