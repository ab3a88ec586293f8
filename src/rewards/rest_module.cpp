/*
 * Works out the rest site's heal, upgrades deck cards and ends the visit. Healing and upgrading
 * act straight on the run's user data, while the card table decides which cards can be upgraded.
 * The open flag ties showing to closing, so a visit is ended once. Closing then either returns to
 * a running event or finishes the map node.
 */
#include "rewards/rest_module.h"

#include <algorithm>
#include <string>

#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "rewards/adventure_module.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"

namespace modules::rest {

namespace {

// The upgraded card of a card, or 0 when it has none (or is not in the card table).
std::int32_t upgradeOf(std::int32_t cardID) {
  const auto found = BaseData::CardBaseMap.find(cardID);
  // Zero and negative levelCard values both mean no upgrade, so callers need to test only for 0.
  return found == BaseData::CardBaseMap.end() || found->second.levelCard <= 0 ? 0 : found->second.levelCard;
}

}  // namespace

std::int32_t RestLogic::getAddHP() const {
  const auto found = BaseData::GlobalBaseMap.find(kHealPercentRecord);
  if (found == BaseData::GlobalBaseMap.end()) {
    engine::Log::error("the rest site heals nothing: global record " + std::to_string(kHealPercentRecord) +
                       " is not in the global table");
    return 0;
  }
  // The product is taken in 64 bits so it cannot overflow, and divided last to keep the fraction
  // until the end: 30 percent of 75 HP is 2250 / 100, which gives 22.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(found->second.intValue) *
                                   r3::shared::ModulesExtension::getUserData()->hpMax / 100);
}

void RestLogic::addHP() { r3::shared::ModulesExtension::getUserLogic()->addHP(getAddHP()); }

void RestLogic::levelUpCard(std::int32_t levelUpCardID) {
  auto& deck = r3::shared::ModulesExtension::getUserData()->myCards;
  const auto copy = std::find(deck.begin(), deck.end(), levelUpCardID);
  const std::int32_t upgraded = upgradeOf(levelUpCardID);
  // Both conditions are checked before the write, so a refused upgrade leaves the deck as it was.
  if (copy == deck.end() || upgraded == 0) return;
  *copy = upgraded;
  ModulesManager::passport->model->gotCards.insert(upgraded);
}

// A card held twice is listed twice, as each deck copy is tested by itself.
std::vector<std::int32_t> RestLogic::upgradableCards() const {
  std::vector<std::int32_t> cards;
  for (std::int32_t id : r3::shared::ModulesExtension::getUserData()->myCards)
    if (upgradeOf(id) != 0) cards.push_back(id);
  return cards;
}

void RestLogic::onClosed() {
  // A close with no show before it does nothing, so one visit cannot finish two nodes.
  if (!open_) return;
  open_ = false;
  // The event is still on and has its own ending to reach, so the node is not finished here.
  if (ModulesManager::adventure && ModulesManager::adventure->logic->isOpen()) return;
  ModulesManager::levels->logic->leaveNode();
}

void RestModule::init() {
  // The callbacks below capture the service pointer, which this call creates.
  createModelAndService();
  RegPanel<RestPanel>();
  RestLogic* service = logic.get();
  visit_.listen(
      ModuleEnum::Rest, [service](const kestrel::basic::Args&) { service->onShown(); },
      [service] { service->onClosed(); });
}

}  // namespace modules::rest
