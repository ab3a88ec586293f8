#include "screens/battle/settlement_choice.h"

#include <cstdlib>

#include "data/base_data.h"

namespace modules::battle {

namespace {
std::int32_t valueAt(const SettlementBaseVo& record, std::size_t i) {
  return record.value && i < record.value->size() ? (*record.value)[i] : 0;
}
}  // namespace

bool settlementQualifies(const SettlementBaseVo& record, const Personality& p) {
  switch (record.type) {
    case 1: {  // at least value[0] axes reach |p| >= value[1]
      int count = 0;
      for (const std::int32_t axis : p) count += std::abs(axis) >= valueAt(record, 1) ? 1 : 0;
      return count >= valueAt(record, 0);
    }
    case 2:  // every axis stays below |p| < value[0]
      for (const std::int32_t axis : p)
        if (std::abs(axis) >= valueAt(record, 0)) return false;
      return true;
    case 3:
    case 4:
    case 5: {  // one axis reaches value[0], upwards for a threshold of 0 or more, else downwards
      const std::int32_t axis = p[static_cast<std::size_t>(record.type - 3)];
      const std::int32_t threshold = valueAt(record, 0);
      return threshold >= 0 ? axis >= threshold : axis <= threshold;
    }
    default:
      return false;
  }
}

const SettlementBaseVo* chooseSettlement(bool victory, const Personality& personality) {
  const SettlementBaseVo* best = nullptr;
  for (const auto& [id, record] : BaseData::SettlementBaseMap.inFileOrder()) {
    if ((record.victory != 0) != victory || !settlementQualifies(record, personality)) continue;
    if (!best || record.sort < best->sort) best = &record;
  }
  return best;
}

}  // namespace modules::battle
