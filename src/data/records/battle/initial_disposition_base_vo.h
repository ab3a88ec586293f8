#pragma once
// A personality trait offered at role creation and what it adds to the three personality axes.
#include <cstdint>
#include <string>

#include "data/i_byte_vo.h"

struct InitialDispositionBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string disposition;  // language key of the trait's text
  std::int32_t quality = 0;
  std::int32_t weight = 0;
  std::int32_t justice = 0;       // added to the first axis
  std::int32_t massacre = 0;      // subtracted from the third axis
  std::int32_t intelligence = 0;  // added to the second axis

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("disposition", disposition);
    v("quality", quality);
    v("weight", weight);
    v("justice", justice);
    v("massacre", massacre);
    v("intelligence", intelligence);
  }

  void fromData(ByteArray& bytes) override;
};
