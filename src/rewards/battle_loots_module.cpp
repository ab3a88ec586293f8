/*
 * Hands out the entries of the battle model's loot list and ends the fight when the loot screen
 * closes. An entry is either fetched at once by its index or passed to a choice view, whose answer
 * returns through chooseItem with the entry itself, so that path does not depend on the index
 * staying the same.
 */
#include "rewards/battle_loots_module.h"

#include <set>

#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"

namespace modules::battleloots {

namespace {
std::set<std::int32_t>& gotCards() { return ModulesManager::passport->model->gotCards; }
}  // namespace

void BattleLootsLogic::selectLoot(std::size_t index) {
  const battle::LootList& boots = battle::battleModel().boots;
  if (index >= boots.size() || !boots[index]) return;
  const std::shared_ptr<battle::LootVo> loot = boots[index];
  switch (loot->bootType) {
    case battle::DropItemType::CARD:
    case battle::DropItemType::BOSS_ITEM: {
      if (loot->selItems) gotCards().insert(loot->selItems->begin(), loot->selItems->end());
      const ChoiceView& view = loot->bootType == battle::DropItemType::CARD ? showCardChoice : showMagicWeaponChoice;
      if (view) view(loot);
      return;
    }
    case battle::DropItemType::DRUG:
      gotCards().insert(loot->itemID);
      break;
    default:
      break;
  }
  battle::battleLogic().fetchLoot(index);
}

void BattleLootsLogic::chooseItem(const std::shared_ptr<battle::LootVo>& loot, std::int32_t cardID) {
  const auto card = BaseData::CardBaseMap.find(cardID);
  // An ID that is not in the card table reaches fetchLoot as a null record.
  battle::battleLogic().fetchLoot(loot, card == BaseData::CardBaseMap.end() ? nullptr : &card->second);
}

void BattleLootsLogic::leave() {
  battle::BattleModel& fight = battle::battleModel();
  // Only a fight in its looting state is ended here, and since the state moves to EXIT first, a
  // repeated call returns at this line.
  if (fight.battleTurnState != battle::BattleTurnState::LOOTING) return;
  fight.battleTurnState = battle::BattleTurnState::EXIT;
  // Read before ExitBattle is dispatched, so the choice of the next screen does not depend on what
  // the listeners do to the fight. A missing map record counts as 0, which leads to the map.
  const std::int32_t followUp = fight.currentMapVo ? fight.currentMapVo->RandomEventBase : 0;
  dispatcher->DispatchEvent(battle::BattleEvent::ExitBattle, kestrel::basic::Args{});
  if (followUp != 0)
    kestrel::ui::ShowViewCmd(ModuleEnum::Adventure, kestrel::basic::Args{followUp}).execute();
  else
    kestrel::ui::ShowViewCmd(ModuleEnum::Levels).execute();
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
}

void BattleLootsModule::init() {
  createModelAndService();
  RegPanel<BattleLootsPanel>();
  BattleLootsLogic* service = logic.get();
  visit_.listen(ModuleEnum::BattleLoots, nullptr, [service] { service->leave(); });
}

}  // namespace modules::battleloots
