#pragma once
// The first record of the card table, in file order, of an item type (card, elixir, magic weapon).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/base_data.h"

namespace boottest {

inline const CardBaseVo& firstItemOfType(std::int32_t itemType) {
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
    if (record.itemType == itemType) return record;
  throw std::runtime_error("the card table has no item of type " + std::to_string(itemType));
}

}  // namespace boottest
