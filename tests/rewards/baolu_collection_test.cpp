// The collection book: which items each tab lists and how many of a group are known.
#include <gtest/gtest.h>

#include "adventure_world.h"
#include "rewards/baolu_module.h"

namespace {

// Fills the item table by hand, then asks the collection book's logic which items are known, how
// many in a group are, and what a tab lists. The base fixture does not register the book's module,
// so this one owns it and points ModulesManager::baolu at it for the length of a test. Knowledge
// is driven by inserting IDs into the passport model's gotCards.
class BaoluCollectionTest : public rewardstest::RewardsWorld {
 protected:
  BaoluCollectionTest() {
    module.init();
    ModulesManager::baolu = &module;
  }
  // The module member dies right after this body, before the base destructor calls removeAll(), so
  // the global pointer must be gone by then.
  ~BaoluCollectionTest() override { ModulesManager::baolu = nullptr; }

  static CardBaseVo& startingCard(std::int32_t id, std::int32_t profession) {
    CardBaseVo& card = item(id);
    card.initialCard = 1;
    card.profession = profession;
    return card;
  }

  modules::baolu::BaoluModule module;
  modules::baolu::BaoluLogic& logic() { return *module.logic; }  // made by init()
};

TEST_F(BaoluCollectionTest, AProfessionWithFiveOfTwelveCardsKnownShowsFiveOfTwelve) {
  for (std::int32_t i = 0; i < 12; ++i) startingCard(100 + 2 * i, 1);
  startingCard(300, 2);
  item(101).profession = 1;  // an upgraded card is not counted
  for (std::int32_t i = 0; i < 5; ++i) gotCards().insert(100 + 2 * i);
  std::map<std::int32_t, modules::baolu::UnlockProgress> progress;
  logic().getCardsUnlockData(progress, 1);
  EXPECT_EQ(progress[1], (modules::baolu::UnlockProgress{5, 12}));
  EXPECT_EQ(progress[2], (modules::baolu::UnlockProgress{0, 1}));
}

TEST_F(BaoluCollectionTest, ObtainingACardMakesItAndItsUpgradeKnown) {
  startingCard(10, 1).levelCard = 11;
  item(11).profession = 1;
  item(20, 2).initialCard = 0;  // an elixir is known by its own ID
  EXPECT_FALSE(logic().isKnown(BaseData::CardBaseMap[11]));
  gotCards().insert(10);
  gotCards().insert(20);
  EXPECT_TRUE(logic().isKnown(BaseData::CardBaseMap[10]));
  // Card 11 was never inserted itself: it becomes known through card 10, whose levelCard names it.
  EXPECT_TRUE(logic().isKnown(BaseData::CardBaseMap[11]));
  EXPECT_TRUE(logic().isKnown(BaseData::CardBaseMap[20]));
}

TEST_F(BaoluCollectionTest, TabsListTheirItemsInTableOrderWithTheUpgradesBeside) {
  startingCard(10, 1).levelCard = 11;
  item(11).profession = 1;
  startingCard(12, 1).levelCard = 99;  // its upgrade is missing: skipped
  startingCard(14, 2);
  item(30, 3).classification = 1;
  item(31, 3).classification = 2;
  item(40, 2);
  const auto ids = [](const std::vector<const CardBaseVo*>& cards) {
    std::vector<std::int32_t> out;
    for (const CardBaseVo* c : cards) out.push_back(c->ID);
    return out;
  };
  std::vector<const CardBaseVo*> cards, upgrades, weapons, drugs;
  logic().getCards(1, cards, upgrades);
  EXPECT_EQ(ids(cards), (std::vector<std::int32_t>{10, 12}));
  // Card 12 has no upgrade to list, so the two lists differ in length and an index in one does not
  // match the other.
  EXPECT_EQ(ids(upgrades), std::vector<std::int32_t>{11});
  logic().getMagicWeapons(2, weapons);
  EXPECT_EQ(ids(weapons), std::vector<std::int32_t>{31});
  logic().getDrugs(drugs);
  EXPECT_EQ(ids(drugs), std::vector<std::int32_t>{40});
  std::map<std::int32_t, modules::baolu::UnlockProgress> progress;
  // With 3 the magic weapons are counted by classification: 30 falls in group 1 and 31 in group 2,
  // neither known.
  logic().getCardsUnlockData(progress, 3);
  EXPECT_EQ(progress, (std::map<std::int32_t, modules::baolu::UnlockProgress>{{1, {0, 1}}, {2, {0, 1}}}));
}

}  // namespace
