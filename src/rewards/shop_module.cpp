/*
 * Stocks the shop, sells its items and removes deck cards for money. Opening the screen makes the
 * stock from the shop table and records it as seen; buying hands an item to the part of the run
 * that keeps its kind, then takes the price. The shelves and the removal flag are made new on each
 * visit, but the removal count stays and sets the next removal price. Closing finishes the map
 * node.
 */
#include "rewards/shop_module.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"

namespace modules::shop {

namespace {

ShopModel& model() { return *ModulesManager::shop->model; }
topinfo::TopInfoLogic& runLogic() { return *r3::shared::ModulesExtension::getUserLogic(); }

// The item of one shelf row, or none (logged when the tables are at fault).
std::optional<ShopGoodVo> stockRow(const ShopBaseVo& row) {
  // Stands in for a pool or weight list that the row does not have.
  const std::vector<std::int32_t> none;
  const std::vector<std::int32_t> drawn =
      battle::battleModel().getLootsFromCardDropGroup(row.unlockValue.value_or(none), row.weight.value_or(none), 1);
  // A draw that yields nothing leaves the slot empty without a log entry.
  if (drawn.empty()) return std::nullopt;
  const auto card = BaseData::CardBaseMap.find(drawn.front());
  // Both ends of the price range are read below, so a list with fewer than two entries is turned
  // away here.
  if (card == BaseData::CardBaseMap.end() || !card->second.shopPrice || card->second.shopPrice->size() < 2) {
    engine::Log::error("shop row " + std::to_string(row.ID) + ": card " + std::to_string(drawn.front()) +
                       " has no shop price range; the slot stays empty");
    return std::nullopt;
  }
  const std::vector<std::int32_t>& range = *card->second.shopPrice;
  // The upper end of an integer Range is exclusive, hence the + 1: a range of 45 to 55 calls
  // Range(45, 56) and can give either end. The type comes from the drawn card, not from the row.
  return ShopGoodVo{.baseID = card->first,
                    .price = engine::Random::Range(range[0], range[1] + 1),
                    .sold = false,
                    .itemType = card->second.itemType};
}

// Hands the item to the run; false when the run refuses it.
bool deliver(const ShopGoodVo& good) {
  switch (good.itemType) {
    case ShopItemType::CARD:
      runLogic().addCard(good.baseID);
      return true;
    case ShopItemType::DRUG:
      return ModulesManager::drug->logic->addDrug(good.baseID);
    case ShopItemType::WEAPON_MAGIC:
      ModulesManager::magicWeapon->logic->addMagicWeapon(good.baseID);
      return true;
    case ShopItemType::RECOVER:
      return true;
    // An unknown type is refused, so buy takes no money for it.
    default:
      return false;
  }
}

}  // namespace

void ShopLogic::flushData() {
  ShopModel& m = model();
  // recoverCount is left out of this reset, so the removal price carries over to the next shop.
  m.currentCards.clear();
  m.currentDrugs.clear();
  m.recoverdThisShop = false;
  for (const auto& [id, row] : BaseData::ShopBaseMap.inFileOrder()) {
    // Removal rows put no item on a shelf.
    if (row.itemType == ShopItemType::RECOVER) continue;
    const std::optional<ShopGoodVo> good = stockRow(row);
    if (!good) continue;
    // The drawn card's type picks the shelf; an item of another type is dropped.
    if (good->itemType == ShopItemType::CARD)
      m.currentCards.push_back(*good);
    else if (good->itemType == ShopItemType::DRUG || good->itemType == ShopItemType::WEAPON_MAGIC)
      m.currentDrugs.push_back(*good);
  }
}

// The argument must be the shelf's own entry, since the sold mark is written through the
// reference.
bool ShopLogic::buy(ShopGoodVo& shopGoodVo) {
  if (shopGoodVo.sold || !runLogic().haveMoney(shopGoodVo.price)) return false;
  // Delivery comes between the money check and the payment, so an item the run refuses costs
  // nothing.
  if (!deliver(shopGoodVo)) return false;
  runLogic().costMoney(shopGoodVo.price);
  shopGoodVo.sold = true;
  return true;
}

std::int32_t ShopLogic::getRecoverCost() const {
  const auto row = BaseData::ShopBaseMap.find(kRecoverRow);
  if (row == BaseData::ShopBaseMap.end() || !row->second.chargeBack || row->second.chargeBack->empty()) {
    engine::Log::error("shop row " + std::to_string(kRecoverRow) + " with the removal prices is missing or empty");
    return 0;
  }
  const std::vector<std::int32_t>& prices = *row->second.chargeBack;
  // Keeps the index inside the list, which is not empty at this point. With prices 75, 100 and
  // 125, counts 0, 1 and 2 pick them in turn, and a count of 5 still picks 125. A negative count
  // is read as 0.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(model().recoverCount, 0)), prices.size() - 1);
  return prices[at];
}

bool ShopLogic::recoverCard(std::int32_t cardID) {
  ShopModel& m = model();
  const auto& deck = r3::shared::ModulesExtension::getUserData()->myCards;
  // A refusal here does not use up the visit's try, unlike one for lack of money below.
  if (m.recoverdThisShop || std::find(deck.begin(), deck.end(), cardID) == deck.end()) return false;
  m.recoverdThisShop = true;
  // The price depends on recoverCount, so it is paid before the count goes up.
  if (!runLogic().costMoney(getRecoverCost())) return false;
  runLogic().removeCard(cardID, true);
  ++m.recoverCount;
  return true;
}

void ShopLogic::onShown() {
  open_ = true;
  // The stock has to exist before the loop below can record its items.
  flushData();
  std::set<std::int32_t>& got = ModulesManager::passport->model->gotCards;
  for (const auto* shelf : {&model().currentCards, &model().currentDrugs})
    for (const ShopGoodVo& good : *shelf) got.insert(good.baseID);
}

void ShopLogic::onClosed() {
  // Only a shop that was shown finishes a node, and only once for each showing.
  if (!open_) return;
  open_ = false;
  ModulesManager::levels->logic->leaveNode();
}

void ShopModule::init() {
  // Creates the service whose pointer the callbacks below capture.
  createModelAndService();
  RegPanel<ShopPanel>();
  ShopLogic* service = logic.get();
  visit_.listen(
      ModuleEnum::Shop, [service](const kestrel::basic::Args&) { service->onShown(); },
      [service] { service->onClosed(); });
}

}  // namespace modules::shop
