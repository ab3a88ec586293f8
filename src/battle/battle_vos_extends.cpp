/*
 * Matches cards against the compact filter number, and looks up base IDs and whether the player
 * has obtained a card.
 */
#include "battle/battle_vos_extends.h"

#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"

namespace modules::battle {

bool BattleVosExtends::matchCardKind(const CardBaseVo* card, std::int32_t cmpKind) {
  if (cmpKind == 0) return true;
  if (!card) return false;
  if (cmpKind == 99) return card->cost == 0;
  if (cmpKind >= 1000) return card->ID == cmpKind;
  if (cmpKind > 0) return card->kind == cmpKind;
  // For -2, a card of kind 3 passes and one of kind 2 does not.
  return card->kind != -cmpKind;
}

std::int32_t BattleVosExtends::ID_level0(const CardBaseVo& card) { return baseCardID(card.ID); }

std::int32_t BattleVosExtends::getUnknowType(const CardBaseVo& card) {
  // An upgraded card's ID is one above its source: 1002 checks 1001.
  const std::int32_t knownID = card.initialCard == 1 ? card.ID : card.ID - 1;
  return ModulesManager::passport->model->gotCards.contains(knownID) ? 0 : 1;
}

}  // namespace modules::battle
