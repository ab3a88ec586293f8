#pragma once
// Queries on card records shared by the battle rules and the card views.
#include <cstdint>

#include "data/records/battle/card_base_vo.h"

namespace modules::battle {

struct BattleVosExtends {
  // The compact card filter of buff records and events: 0 any card (card may be null), 99 a card
  // costing 0, 1 to 999 that kind, a negative value any other kind than its opposite, 1000 and
  // above that card ID only. A null card matches only 0.
  static bool matchCardKind(const CardBaseVo* card, std::int32_t cmpKind);
  // The un-upgraded card's ID: kills and progress are counted per base card.
  static std::int32_t ID_level0(const CardBaseVo& card);
  // 1 when the player never obtained the card in any run (for an upgraded card: the card it
  // upgrades from), else 0.
  static std::int32_t getUnknowType(const CardBaseVo& card);
};

}  // namespace modules::battle
