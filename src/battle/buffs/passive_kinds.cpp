/*
 * Works out gained defence from the role's current buff values.
 */
#include "battle/buffs/passive_kinds.h"

#include "battle/battle_enums.h"

namespace modules::battle {

std::int32_t defenceGained(const BaseRoleLogic& role, std::int32_t amount) {
  const float factor = 1.0f + static_cast<float>(role.GetBuffValue(BuffParamType::WEAK)) * 0.0001f;
  // AGILITY is added before scaling: amount 5, AGILITY 2 and WEAK -2500 give 0.75 * 7 = 5.25, so
  // 5.
  return static_cast<std::int32_t>(factor * static_cast<float>(amount + role.GetBuffValue(BuffParamType::AGILITY)));
}

}  // namespace modules::battle
