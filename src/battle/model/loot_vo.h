#pragma once
// One entry of a won fight's loot.
#include <cstdint>
#include <optional>
#include <vector>

namespace modules::battle {

struct LootVo {
  std::int32_t bootType = 0;                          // a DropItemType
  std::int32_t itemID = 0;                            // card record ID of the item
  std::int32_t count = 0;                             // the money amount, or how many choices are offered
  std::optional<std::vector<std::int32_t>> selItems;  // the offered card IDs of CARD and BOSS_ITEM loot
};

}  // namespace modules::battle
