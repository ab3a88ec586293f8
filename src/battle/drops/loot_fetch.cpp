// Taking loot entries: applying one to the run, and keeping a refused one in its slot.
#include <algorithm>
#include <exception>
#include <string>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/drops/item_hooks.h"
#include "battle/roles/battle_access.h"
#include "frame/asset_bundle_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/ui/uguiroot.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
constexpr const char* kEffectPack = "battle.abd";
constexpr const char* kMoneyTrail = "eff_ui_Moneytrail";
constexpr double kMoneyTrailSeconds = 2;

void bootsChanged() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::BootsChanged, kestrel::basic::Args{});
}

// The coins flying to the money counter, when the effects pack is up and holds them.
void playMoneyTrail() {
  engine::Canvas* root = kestrel::uguihelp::UguiRoot::rootCanvas();
  const std::shared_ptr<engine::Pack> pack = kestrel::basic::AssetBundleManager::getOne(kEffectPack);
  if (!root || !pack) return;
  engine::PackResolver assets({pack});
  if (!assets.hasTemplate(kMoneyTrail)) return;
  // The money is already added by now, so a failing animation is only logged and the loot still
  // counts as taken.
  try {
    engine::Destroy(engine::instantiateTemplate(kMoneyTrail, assets, &root->gameObject()), kMoneyTrailSeconds);
  } catch (const std::exception& e) {
    engine::Log::error(std::string("the money taken shows no coins: ") + e.what());
  }
}

bool refused(const LootVo& loot, const char* what) {
  engine::Log::error("loot item " + std::to_string(loot.itemID) + " is refused: the game has no " + what);
  return false;
}

// False means the entry was not taken and fetchLoot should put it back.
bool applyToRun(const LootVo& loot, const CardBaseVo* card) {
  const ItemHooks& items = ItemHooks::instance();
  // Without a chosen card the loot's own itemID is taken, which for a rolled choice is the first
  // id offered.
  const std::int32_t chosen = card ? card->ID : loot.itemID;
  switch (loot.bootType) {
    case DropItemType::DRUG:
      return items.addDrug ? items.addDrug(loot.itemID) : refused(loot, "elixir bar");
    case DropItemType::MAGIC_WEAPON:
    case DropItemType::BOSS_ITEM:
      if (!items.addMagicWeapon) return refused(loot, "magic weapons");
      // Only a BOSS_ITEM follows the player's choice; a MAGIC_WEAPON ignores any card passed in.
      items.addMagicWeapon(loot.bootType == DropItemType::BOSS_ITEM ? chosen : loot.itemID);
      return true;
    case DropItemType::CARD:
      r3::shared::ModulesExtension::getUserLogic()->addCard(chosen);
      return true;
    case DropItemType::MONEY:
    case DropItemType::STEALED:
      r3::shared::ModulesExtension::getUserLogic()->addMoney(loot.count);
      playMoneyTrail();
      return true;
    default:
      // Other types change nothing in the run but count as taken, so their slot stays empty.
      return true;
  }
}
}  // namespace

// Announces the change even after a refusal, and leaves the slots themselves to fetchLoot.
bool BattleLogic::fetchLootComm(const LootVo& loot, const CardBaseVo* card) {
  const bool taken = applyToRun(loot, card);
  bootsChanged();
  return taken;
}

// Empties the slot before applying the loot, so listeners see it gone and a nested fetch of the
// same index stops at the null check. The other slots keep their indices.
void BattleLogic::fetchLoot(std::size_t index, const CardBaseVo* card) {
  LootList& boots = battleModel().boots;
  if (index >= boots.size() || !boots[index]) return;
  // This local pointer keeps the entry alive while the slot is empty.
  const std::shared_ptr<LootVo> loot = std::move(boots[index]);
  boots[index] = nullptr;
  if (fetchLootComm(*loot, card)) return;
  // Applying the loot runs hooks and listeners that may alter the list, so the entry returns only
  // if its slot still exists and is still empty.
  if (index < boots.size() && !boots[index]) boots[index] = loot;
  // The first event went out while the slot was empty; this one shows the entry back in place.
  bootsChanged();
}

void BattleLogic::fetchLoot(const std::shared_ptr<LootVo>& loot, const CardBaseVo* card) {
  const LootList& boots = battleModel().boots;
  const auto found = std::ranges::find(boots, loot);
  // Taken slots are null, so a null loot would match one of them without this check.
  if (!loot || found == boots.end()) return;
  fetchLoot(static_cast<std::size_t>(found - boots.begin()), card);
}

void BattleLogic::removeBoot(const std::shared_ptr<LootVo>& loot) {
  LootList& boots = battleModel().boots;
  const auto found = std::ranges::find(boots, loot);
  if (!loot || found == boots.end()) return;
  // Unlike a fetch, this closes the gap: after removing index 1, the entry at index 2 moves to 1,
  // and indices kept from before no longer fit.
  boots.erase(found);
  bootsChanged();
}

}  // namespace modules::battle
