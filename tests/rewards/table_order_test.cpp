// Tables written out of key order: the shop's rows, the collection's lists and the cards an event
// may turn a card into follow the rows as written, not the order of their IDs.
#include <gtest/gtest.h>

#include <vector>

#include "adventure_world.h"
#include "platform/random.h"
#include "rewards/baolu_module.h"

namespace {

class TableOrderTest : public rewardstest::RewardsWorld {
 protected:
  static std::vector<std::int32_t> ids(const std::vector<const CardBaseVo*>& cards) {
    std::vector<std::int32_t> out;
    for (const CardBaseVo* card : cards) out.push_back(card->ID);
    return out;
  }
};

TEST_F(TableOrderTest, TheShopStocksItsRowsAsWritten) {
  for (std::int32_t id : {11, 12, 13}) item(id).shopPrice = std::vector<std::int32_t>{5, 5};
  pool(1, {11});
  pool(2, {12});
  pool(3, {13});
  shelf(30, 3);
  shelf(10, 1);
  shelf(20, 2);
  ModulesManager::shop->logic->flushData();
  std::vector<std::int32_t> stocked;
  for (const auto& good : ModulesManager::shop->model->currentCards) stocked.push_back(good.baseID);
  EXPECT_EQ(stocked, (std::vector<std::int32_t>{13, 11, 12}));
}

TEST_F(TableOrderTest, TheCollectionListsItsCardsAsWritten) {
  for (std::int32_t id : {14, 10, 12}) {
    item(id).initialCard = 1;
    BaseData::CardBaseMap[id].profession = 1;
  }
  item(40, 2);
  item(30, 2);
  modules::baolu::BaoluModule collection;
  collection.init();
  std::vector<const CardBaseVo*> cards, upgrades, elixirs;
  collection.logic->getCards(1, cards, upgrades);
  collection.logic->getDrugs(elixirs);
  EXPECT_EQ(ids(cards), (std::vector<std::int32_t>{14, 10, 12}));
  EXPECT_EQ(ids(elixirs), (std::vector<std::int32_t>{40, 30}));
}

TEST_F(TableOrderTest, ATransformDrawsFromItsCandidatesAsWritten) {
  // The same seed draws the same place among the candidates, so swapping the two rows swaps the
  // card drawn at every seed.
  const auto drawn = [this](std::vector<std::int32_t> written, int seed) {
    BaseData::CardBaseMap.clear();
    for (std::int32_t id : written) item(id);
    run().myCards.clear();
    runLogic().addCard(11);
    engine::Random::InitState(seed);
    return ModulesManager::adventure->logic->transformCard(11);
  };
  for (int seed = 1; seed <= 20; ++seed) {
    const auto asWritten = drawn({11, 22, 21}, seed);
    const auto swapped = drawn({11, 21, 22}, seed);
    ASSERT_TRUE(asWritten && swapped) << "seed " << seed;
    EXPECT_NE(*asWritten, *swapped) << "seed " << seed;
  }
}

}  // namespace
