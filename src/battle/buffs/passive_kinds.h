#pragma once
// The formulas of the passive buff kinds that several rules share.
#include <cstdint>

#include "battle/roles/base_role_logic.h"

namespace modules::battle {

// Defence the role gains from an amount: WEAK scales it per ten thousand, AGILITY adds to it;
// computed in single precision and truncated toward zero.
std::int32_t defenceGained(const BaseRoleLogic& role, std::int32_t amount);

}  // namespace modules::battle
