#pragma once
// One card in a fight: a copy of its record plus the instance's own cost and play count. Instances
// travel as std::shared_ptr: piles, the hand and the selection hold the same instance.
#include <cstdint>
#include <memory>

#include "data/records/battle/card_base_vo.h"

namespace modules::battle {

struct CardInstVo : CardBaseVo {
  std::int32_t instMpCost = 0;             // current energy cost of this instance
  std::int32_t instUsedCountInBattle = 0;  // times this instance was played in this fight

  // A new instance of `card` at its record's cost, never played.
  static std::shared_ptr<CardInstVo> create(const CardBaseVo& card);

  // The damage a growing card has gained: plays so far × the first parameter of the first
  // ADD_CARD_BASE_ATTACK buff of its skill; 0 for a card never played or without such a buff.
  std::int32_t instBaseAttack() const;

  // Back to the record's cost and no plays.
  void resetParams();
  // resetParams() when the card's resetParamsType names that moment.
  void resetOnUsed();
  void resetOnDroped();
  void resetOnTurnFinish();
  void resetOnBattleFinish();

 private:
  void resetWhen(std::int32_t moment);
};

}  // namespace modules::battle
