/*
 * Reads one language key and its texts, in columns() order.
 */
#include "data/records/language_base_vo.h"

#include "data/byte_array.h"
#include "data/records/column_reader.h"

void LanguageBaseVo::fromData(ByteArray& bytes) {
  ColumnReader reader{bytes};
  columns(reader);
}
