#pragma once
// The verdict the run-end screen gives a run: of the titles of the outcome whose test the run's
// personality passes, the smallest sort wins, the first in the table on equal sort.
#include <array>
#include <cstdint>

struct SettlementBaseVo;

namespace modules::battle {

using Personality = std::array<std::int32_t, 3>;

// Whether the personality passes the record's test (its type and value); the outcome is not looked at.
bool settlementQualifies(const SettlementBaseVo& record, const Personality& personality);
// The title of the settlement table for the outcome, or null when none qualifies.
const SettlementBaseVo* chooseSettlement(bool victory, const Personality& personality);

}  // namespace modules::battle
