#pragma once
// The texts of one language key in the three languages; a cell may hold several variants.
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"

struct LanguageBaseVo : IByteVo {
  std::string ID;                                      // the language key
  std::optional<std::vector<std::string>> cnLanguage;  // simplified Chinese
  std::optional<std::vector<std::string>> tcLanguage;  // traditional Chinese
  std::optional<std::vector<std::string>> enLanguage;  // English

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("cnLanguage", cnLanguage);
    v("tcLanguage", tcLanguage);
    v("enLanguage", enLanguage);
  }

  void fromData(ByteArray& bytes) override;
};
