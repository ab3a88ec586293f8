/*
 * Fills the four chests of a treasure and moves each from closed to open to taken. showPanel
 * stores the drops and empties the chests, and calcLoots must then fill them before one can be
 * opened. An open chest is taken either in one step by takeChest, or through lendChest and
 * chestChosen around a card pick. Both ways use the battle's loot list as the place where the loot
 * is offered.
 */
#include "rewards/treasure_module.h"

#include <set>

#include "battle/roles/battle_access.h"
#include "data/random_utils.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "run/levels_module.h"
#include "run/passport_module.h"

namespace modules::treasure {

namespace {

TreasureModel& model() { return *ModulesManager::treasure->model; }

// Chest picture i is drawn with weight i: 0 never comes, the higher ones likelier.
constexpr std::int32_t kChestPictures = 8;

// What a chest's loot shows counts as seen: the elixir or magic weapon, or every offered card.
void markSeen(const battle::LootVo& loot) {
  std::set<std::int32_t>& got = ModulesManager::passport->model->gotCards;
  if (loot.bootType == battle::DropItemType::DRUG || loot.bootType == battle::DropItemType::MAGIC_WEAPON)
    got.insert(loot.itemID);
  else if (loot.bootType == battle::DropItemType::CARD && loot.selItems)
    got.insert(loot.selItems->begin(), loot.selItems->end());
}

}  // namespace

void TreasureLogic::showPanel(const std::vector<std::int32_t>& drops) {
  // Drops and chests are set before the view command, so the screen never starts with the chests
  // of an earlier treasure.
  dropIDs = drops;
  model().loots = {};
  kestrel::ui::ShowViewCmd(ModuleEnum::Treasure).execute();
}

void TreasureLogic::calcLoots() {
  std::vector<std::int32_t> weights(kChestPictures);
  // The weights 0 to 7 add up to 28, so the first draw gives picture 7 with a chance of 7 in 28.
  // Seven pictures have a weight above 0, enough for four different ones.
  for (std::int32_t i = 0; i < kChestPictures; ++i) weights[static_cast<std::size_t>(i)] = i;
  const std::vector<std::int32_t> pictures =
      RandomUtils::getRandArrayIndexUnique(weights, static_cast<std::int32_t>(TreasureModel::kChests));
  const battle::LootList drops = battle::battleModel().getLootsFromDropIDs(dropIDs);
  for (std::size_t i = 0; i < TreasureModel::kChests; ++i) {
    TreasureLootVo& chest = model().loots[i];
    // With two loots, chests 2 and 3 get none and cannot be opened. Loots beyond the fourth are
    // not used.
    chest.lootVo = i < drops.size() ? drops[i] : nullptr;
    chest.randBgIndex = pictures[i];
    chest.pickState = TreasureLootVo::CLOSED;
  }
}

bool TreasureLogic::openChest(std::size_t chest) {
  if (chest >= TreasureModel::kChests) return false;
  TreasureLootVo& c = model().loots[chest];
  // An empty chest stays closed, and a second click on an open one records nothing again.
  if (c.pickState != TreasureLootVo::CLOSED || !c.lootVo) return false;
  markSeen(*c.lootVo);
  c.pickState = TreasureLootVo::OPEN;
  return true;
}

bool TreasureLogic::pickLoot(TreasureLootVo& realData, const CardBaseVo* selCard) {
  if (realData.pickState != TreasureLootVo::OPEN || !realData.lootVo) return false;
  // When the run refuses the item, the chest stays open and can be tried again.
  if (!battle::battleLogic().fetchLootComm(*realData.lootVo, selCard)) return false;
  realData.pickState = TreasureLootVo::TAKEN;
  return true;
}

bool TreasureLogic::takeChest(std::size_t chest, const CardBaseVo* selCard) {
  if (chest >= TreasureModel::kChests) return false;
  TreasureLootVo& c = model().loots[chest];
  battle::BattleModel& fight = battle::battleModel();
  // Replaces whatever the list held; it is emptied below whether or not the loot was taken.
  fight.boots = {c.lootVo};
  const bool taken = pickLoot(c, selCard);
  fight.boots.clear();
  return taken;
}

std::shared_ptr<battle::LootVo> TreasureLogic::lendChest(std::size_t chest) {
  if (chest >= TreasureModel::kChests) return nullptr;
  TreasureLootVo& c = model().loots[chest];
  if (c.pickState != TreasureLootVo::OPEN || !c.lootVo) return nullptr;
  // Unlike in takeChest, the list stays filled after the return, so chestChosen has to follow to
  // empty it. Until then the chest counts as open.
  battle::battleModel().boots = {c.lootVo};
  return c.lootVo;
}

void TreasureLogic::chestChosen(std::size_t chest) {
  // Emptied even when the chest index is out of range or the chest is not open.
  battle::battleModel().boots.clear();
  if (chest < TreasureModel::kChests && model().loots[chest].pickState == TreasureLootVo::OPEN)
    model().loots[chest].pickState = TreasureLootVo::TAKEN;
}

void TreasureLogic::onClosed() {
  // Guards against finishing the node twice for one showing.
  if (!open_) return;
  open_ = false;
  ModulesManager::levels->logic->leaveNode();
}

void TreasureModule::init() {
  // Must run before the service pointer is taken for the callbacks.
  createModelAndService();
  RegPanel<TreasurePanel>();
  TreasureLogic* service = logic.get();
  visit_.listen(
      ModuleEnum::Treasure, [service](const kestrel::basic::Args&) { service->onShown(); },
      [service] { service->onClosed(); });
}

}  // namespace modules::treasure
