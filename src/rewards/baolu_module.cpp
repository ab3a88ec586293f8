/*
 * Answers the collection book's queries by scanning the card table anew on each call, so nothing
 * is cached. The item lists are pointers into BaseData::CardBaseMap and stay valid only as long as
 * its records do. For the counts, each item is also tested against the passport's gotCards.
 */
#include "rewards/baolu_module.h"

#include <set>

#include "data/base_data.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"

namespace modules::baolu {

namespace {

bool isStartingCard(const CardBaseVo& card) { return card.itemType == CardItemType::CARD && card.initialCard == 1; }

template <class Keep>
void collect(std::vector<const CardBaseVo*>& data, Keep keep) {
  for (const auto& [id, card] : BaseData::CardBaseMap.inFileOrder())
    if (keep(card)) data.push_back(&card);
}

}  // namespace

bool BaoluLogic::isKnown(const CardBaseVo& item) {
  const std::set<std::int32_t>& got = ModulesManager::passport->model->gotCards;
  // An item whose initialCard is not 1 is also known through the ID just below its own: once 101
  // is obtained, 102 counts too.
  return got.contains(item.ID) || (item.initialCard != 1 && got.contains(item.ID - 1));
}

void BaoluLogic::getCards(std::int32_t tabID, std::vector<const CardBaseVo*>& data,
                          std::vector<const CardBaseVo*>& levelUpData) const {
  // Results are appended and the loop below walks all of data, so entries the caller left in it
  // would add their upgrades as well.
  collect(data, [tabID](const CardBaseVo& c) { return isStartingCard(c) && c.profession == tabID; });
  // A card whose levelCard is not in the table adds nothing, so levelUpData can be shorter than
  // data and their indexes need not match.
  for (const CardBaseVo* card : data)
    if (const auto upgrade = BaseData::CardBaseMap.find(card->levelCard); upgrade != BaseData::CardBaseMap.end())
      levelUpData.push_back(&upgrade->second);
}

void BaoluLogic::getMagicWeapons(std::int32_t tabID, std::vector<const CardBaseVo*>& data) const {
  collect(data, [tabID](const CardBaseVo& c) {
    return c.itemType == CardItemType::MAGIC_WEAPON && c.classification == tabID;
  });
}

void BaoluLogic::getDrugs(std::vector<const CardBaseVo*>& data) const {
  collect(data, [](const CardBaseVo& c) { return c.itemType == CardItemType::DRUG; });
}

void BaoluLogic::getCardsUnlockData(std::map<std::int32_t, UnlockProgress>& unlockData, std::int32_t cardType) const {
  for (const auto& [id, item] : BaseData::CardBaseMap.inFileOrder()) {
    const bool counted = cardType == CardItemType::CARD ? isStartingCard(item) : item.itemType == cardType;
    if (!counted) continue;
    // The first item of a group creates its pair as (0, 0); counts already in the caller's map are
    // added to, not replaced.
    UnlockProgress& group = unlockData[cardType == CardItemType::CARD ? item.profession : item.classification];
    group.first += isKnown(item) ? 1 : 0;
    ++group.second;
  }
}

void BaoluModule::init() {
  createModelAndService();
  RegPanel<BaoluPanel>();
}

}  // namespace modules::baolu
