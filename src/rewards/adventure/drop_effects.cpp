/*
 * Forwards event rewards to the magic weapon and drug modules and borrows the battle model's loot
 * rolls. It holds no state of its own.
 */
#include "rewards/adventure/drop_effects.h"

#include <algorithm>

#include "battle/roles/battle_access.h"
#include "frame/modules_manager.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"

namespace modules::adventure {

void addMagicWeapon(std::int32_t id) { ModulesManager::magicWeapon->logic->addMagicWeapon(id); }

void removeMagicWeapon(std::int32_t id) { ModulesManager::magicWeapon->logic->removeMagicWeapon(id); }

void addElixir(std::int32_t id) { ModulesManager::drug->logic->addDrug(id); }

std::vector<std::int32_t> drawCards(std::int32_t dropGroup, std::int32_t count) {
  return battle::battleModel().getLootsFromCardDropGroup(dropGroup, count);
}

std::optional<std::int32_t> drawOneCard(const std::vector<const CardBaseVo*>& candidates) {
  if (candidates.empty()) return std::nullopt;
  const std::vector<std::int32_t> drawn = battle::battleModel().getCardFromRandomCards(candidates, 1);
  // The roll may also come back empty, and front() needs an element.
  if (drawn.empty()) return std::nullopt;
  return drawn.front();
}

void fillBattleLoot(const std::vector<std::int32_t>& dropIDs) {
  battle::BattleModel& fight = battle::battleModel();
  // Replaces the whole list, so loot still in it is lost.
  fight.boots = fight.getLootsFromDropIDs(dropIDs);
}

bool carriesElixir(std::int32_t id) {
  // Kept in a local so that begin and end belong to the same list.
  const std::vector<std::int32_t> held = ModulesManager::drug->model->drugIDs();
  return std::find(held.begin(), held.end(), id) != held.end();
}

}  // namespace modules::adventure
