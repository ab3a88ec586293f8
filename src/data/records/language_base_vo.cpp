#include "data/records/language_base_vo.h"

#include "data/byte_array.h"

void LanguageBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readString();
  cnLanguage = bytes.readArrayStr();
  tcLanguage = bytes.readArrayStr();
  enLanguage = bytes.readArrayStr();
}
