// The shop: its stock, selling, and the one card removal per visit at rising prices.
#include <gtest/gtest.h>

#include "adventure_world.h"

using modules::shop::ShopGoodVo;
using modules::shop::ShopItemType;

namespace {

// Checks the shop through its logic and model: flushData restocks the shelves and opens a new
// visit, after which buy and recoverCard act on the run's money and cards. Wares, pools and shelf
// rows go into the static tables first, because flushData draws from them. Showing the shop's
// module does the stocking by itself, and hiding it finishes the map node. What was seen on the
// shelves goes to the collection, which outlives the run.
class ShopVisitTest : public rewardstest::RewardsWorld {
 protected:
  ShopVisitTest() {
    ShopBaseVo& removal = BaseData::ShopBaseMap[999];
    removal.ID = 999;
    removal.itemType = ShopItemType::RECOVER;
    // Indexed by the removals made so far, with the last entry repeating: counts 0, 1, 2 and 3
    // cost 50, 75, 100 and 100.
    removal.chargeBack = std::vector<std::int32_t>{50, 75, 100};
  }
  static modules::shop::ShopModel& model() { return *ModulesManager::shop->model; }
  static modules::shop::ShopLogic& logic() { return *ModulesManager::shop->logic; }

  // Both ends of the range can be drawn, so equal ends fix the price.
  static CardBaseVo& ware(std::int32_t id, std::int32_t itemType, std::int32_t low, std::int32_t high) {
    CardBaseVo& card = item(id, itemType);
    card.shopPrice = std::vector<std::int32_t>{low, high};
    return card;
  }
};

TEST_F(ShopVisitTest, RemovalsCost50Then75Then100AndStay100AcrossVisitsAndRuns) {
  runLogic().updateMoney(1000);
  std::vector<std::int32_t> prices;
  for (int visit = 0; visit < 4; ++visit) {
    // The removal below takes the card out again, so each visit needs a fresh one.
    runLogic().addCard(11);
    logic().flushData();
    const std::int32_t before = run().money;
    ASSERT_TRUE(logic().recoverCard(11));
    prices.push_back(before - run().money);
    // Two removals are done by now, so the next costs 100; a count reset with the run would give
    // 50 again.
    if (visit == 1) ModulesManager::cleaModel();  // a new run keeps the count
  }
  EXPECT_EQ(prices, (std::vector<std::int32_t>{50, 75, 100, 100}));
  EXPECT_EQ(model().recoverCount, 4);
}

TEST_F(ShopVisitTest, OneRemovalPerVisitEvenWhenTheFirstTryLackedMoney) {
  runLogic().addCard(11);
  runLogic().updateMoney(40);
  logic().flushData();
  EXPECT_FALSE(logic().recoverCard(11));
  runLogic().updateMoney(100);
  // 100 would cover the price of 50, but the refused try has already used up this visit.
  EXPECT_FALSE(logic().recoverCard(11));
  EXPECT_EQ(run().myCards, std::vector<std::int32_t>{11});
  EXPECT_EQ(run().money, 100);
  EXPECT_EQ(model().recoverCount, 0);
  logic().flushData();  // the next visit
  takeEvents();
  EXPECT_TRUE(logic().recoverCard(11));
  EXPECT_TRUE(run().myCards.empty());
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"CardDelete"});
}

TEST_F(ShopVisitTest, EachShelfRowStocksOneItemOfItsPoolWithinThePriceRange) {
  ware(11, 1, 30, 40);
  ware(21, 2, 5, 5);
  ware(31, 3, 7, 7);
  pool(1, {11});
  pool(2, {21});
  pool(3, {31});
  shelf(1, 1);
  shelf(2, 2);
  shelf(3, 3);
  shelf(4, 1);  // the same card may come twice
  std::set<std::int32_t> prices;
  for (int visit = 0; visit < 60; ++visit) {
    logic().flushData();
    // Rows 1 and 4 both draw from pool 1; a count still at 2 after many visits shows that
    // restocking replaces the old goods.
    ASSERT_EQ(model().currentCards.size(), 2u);
    for (const ShopGoodVo& good : model().currentCards) prices.insert(good.price);
  }
  // 120 prices drawn from the 11 values 30 to 40 make it practically certain that both ends turn
  // up.
  EXPECT_EQ(*prices.begin(), 30);
  EXPECT_EQ(*prices.rbegin(), 40);
  // Elixirs and magic weapons share this list in row order, told apart by itemType.
  ASSERT_EQ(model().currentDrugs.size(), 2u);
  EXPECT_EQ(model().currentDrugs[0].baseID, 21);
  EXPECT_EQ(model().currentDrugs[0].itemType, ShopItemType::DRUG);
  EXPECT_EQ(model().currentDrugs[1].itemType, ShopItemType::WEAPON_MAGIC);
}

TEST_F(ShopVisitTest, SellingPaysOnceAndRefusesWhatTheRunCannotTake) {
  ware(11, 1, 30, 30);
  ware(21, 2, 10, 10);
  runLogic().updateMoney(100);
  ShopGoodVo card{.baseID = 11, .price = 30, .sold = false, .itemType = ShopItemType::CARD};
  EXPECT_TRUE(logic().buy(card));
  EXPECT_TRUE(card.sold);
  EXPECT_FALSE(logic().buy(card));  // sold already
  EXPECT_EQ(run().myCards, std::vector<std::int32_t>{11});
  EXPECT_EQ(run().money, 70);

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(elixirs().addDrug(21));
  ShopGoodVo elixir{.baseID = 21, .price = 10, .sold = false, .itemType = ShopItemType::DRUG};
  EXPECT_FALSE(logic().buy(elixir));  // every slot is full: not sold, not paid
  EXPECT_FALSE(elixir.sold);
  EXPECT_EQ(run().money, 70);
  ShopGoodVo dear{.baseID = 11, .price = 71, .sold = false, .itemType = ShopItemType::CARD};
  EXPECT_FALSE(logic().buy(dear));
}

TEST_F(ShopVisitTest, OpeningRecordsTheShelvesAsSeenAndLeavingFinishesTheNode) {
  ware(11, 1, 1, 1);
  pool(1, {11});
  shelf(1, 1);
  show(ModuleEnum::Shop);
  EXPECT_TRUE(gotCards().contains(11));
  EXPECT_EQ(model().currentCards.size(), 1u);
  takeEvents();
  hide(ModuleEnum::Shop);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 10", "FinishLevelNode", "hide 4", "show 4"}));
}

TEST_F(ShopVisitTest, TheShelvesSeenReachTheCollectionWhenTheRunIsLeftBeforeTheNodeIsFinished) {
  ware(11, 1, 1, 1);
  ware(21, 2, 1, 1);
  pool(1, {11});
  pool(2, {21});
  shelf(1, 1);
  shelf(2, 2);
  ModulesManager::saveModel();  // the run as stored after the last finished node
  for (const bool lostFirst : {false, true}) {
    gotCards().clear();
    // Overwrites the stored collection with the empty one, so the second pass cannot succeed on
    // what the first one stored.
    ModulesManager::passport->saveModel();
    show(ModuleEnum::Shop);
    ASSERT_TRUE(gotCards().contains(11));
    // Leaving the run-end screen after a lost fight, or restarting from the pause menu.
    if (lostFirst) ModulesManager::passport->logic->runEnd.endRun(false);
    ModulesManager::passport->logic->runEnd.leave();
    EXPECT_EQ(gotCards(), (std::set<std::int32_t>{11, 21})) << "lost first: " << lostFirst;
    // Reading the store back shows that leaving the run also saved the collection, not just kept
    // it in memory.
    ModulesManager::passport->loadModel();
    EXPECT_EQ(gotCards(), (std::set<std::int32_t>{11, 21})) << "lost first: " << lostFirst;
    ModulesManager::saveModel();
  }
}

}  // namespace
