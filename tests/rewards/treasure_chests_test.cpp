// The treasure: four chests with different pictures, opening, taking, and leaving.
#include <gtest/gtest.h>

#include "adventure_world.h"
#include "battle/roles/battle_access.h"
#include "platform/random.h"

using modules::treasure::TreasureLootVo;

namespace {

// Follows the treasure's chests from their drops to the run's money, cards and elixirs. calcLoots
// turns dropIDs into the chests' loots, so the IDs must be set before it; openChest then reveals a
// loot and takeChest hands it over, moving the chest from CLOSED to OPEN to TAKEN. A card choice
// takes another path: lendChest puts the loot in the fight's list, the fight logic fetches the
// picked card, and chestChosen settles the chest's state.
class TreasureChestsTest : public rewardstest::RewardsWorld {
 protected:
  TreasureChestsTest() {
    item(21, 2);
    item(31, 3);
    item(11);
    item(12);
    // Pools 2 and 3 hold one item each, so drops 80 and 81 can give nothing but 21 and 31; drop 82
    // offers two cards from a pool of two, hence both.
    pool(2, {21});
    pool(3, {31});
    pool(1, {11, 12});
    drop(80, modules::battle::DropItemType::DRUG, 2);
    drop(81, modules::battle::DropItemType::MAGIC_WEAPON, 3);
    drop(82, modules::battle::DropItemType::CARD, 1, 2);
    drop(83, modules::battle::DropItemType::MONEY, 0, 15);
  }
  static modules::treasure::TreasureModel& model() { return *ModulesManager::treasure->model; }
  static modules::treasure::TreasureLogic& logic() { return *ModulesManager::treasure->logic; }
};

TEST_F(TreasureChestsTest, TheFourChestPicturesAreAlwaysDifferentAndBetween1And7) {
  logic().dropIDs = {80, 81, 82, 83};
  for (int seed = 1; seed <= 200; ++seed) {
    // Seeding first makes a failure repeatable from the seed in the message.
    engine::Random::InitState(seed);
    logic().calcLoots();
    std::set<std::int32_t> pictures;
    for (const TreasureLootVo& chest : model().loots) {
      EXPECT_GE(chest.randBgIndex, 1);
      EXPECT_LE(chest.randBgIndex, 7);
      pictures.insert(chest.randBgIndex);
    }
    EXPECT_EQ(pictures.size(), 4u) << "seed " << seed;
  }
}

TEST_F(TreasureChestsTest, ChestsHoldTheDropsInOrderAndShowWhatTheyHoldWhenOpened) {
  logic().dropIDs = {80, 82, 83};  // fewer loots than chests: the last one is empty
  logic().calcLoots();
  ASSERT_TRUE(model().loots[0].lootVo);
  EXPECT_EQ(model().loots[0].lootVo->itemID, 21);
  EXPECT_EQ(model().loots[2].lootVo->count, 15);
  EXPECT_FALSE(model().loots[3].lootVo);
  EXPECT_TRUE(logic().openChest(0));
  EXPECT_TRUE(logic().openChest(1));
  EXPECT_TRUE(gotCards().contains(21));
  EXPECT_TRUE(gotCards().contains(11));  // every offered card counts as seen
  EXPECT_TRUE(gotCards().contains(12));
  EXPECT_FALSE(logic().openChest(0));  // open already
  EXPECT_FALSE(logic().openChest(3));  // holds nothing
  EXPECT_EQ(model().loots[3].pickState, TreasureLootVo::CLOSED);
}

TEST_F(TreasureChestsTest, OnlyOpenChestsAreTakenAndAFullElixirBarKeepsTheChestOpen) {
  logic().dropIDs = {80, 83};
  logic().calcLoots();
  EXPECT_FALSE(logic().takeChest(0, nullptr));  // still closed
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(elixirs().addDrug(21));
  logic().openChest(0);
  EXPECT_FALSE(logic().takeChest(0, nullptr));
  EXPECT_EQ(model().loots[0].pickState, TreasureLootVo::OPEN);
  // The refused loot must not linger in the fight's loot list, the one that lendChest fills.
  EXPECT_TRUE(fight().boots.empty());
  elixirs().dropDrug(1);
  EXPECT_TRUE(logic().takeChest(0, nullptr));
  EXPECT_EQ(model().loots[0].pickState, TreasureLootVo::TAKEN);
  EXPECT_FALSE(logic().takeChest(0, nullptr));  // taken chests do not react
  logic().openChest(1);
  EXPECT_TRUE(logic().takeChest(1, nullptr));
  // The run starts with 100 and the second chest adds 15.
  EXPECT_EQ(run().money, 115);
}

TEST_F(TreasureChestsTest, AChestOfACardChoiceIsLentToTheFightsLootUntilTheChosenCardTakesIt) {
  logic().dropIDs = {82};
  logic().calcLoots();
  EXPECT_FALSE(logic().lendChest(0));  // still closed
  logic().openChest(0);
  const std::shared_ptr<modules::battle::LootVo> lent = logic().lendChest(0);
  ASSERT_TRUE(lent);
  // Shared pointers compare by identity, so the list holds the very loot that was lent, not a
  // copy.
  EXPECT_EQ(fight().boots, (modules::battle::LootList{lent}));
  modules::battle::battleLogic().fetchLoot(lent, &BaseData::CardBaseMap.at(12));
  // Called after the fetch: the chest counts as taken once the picked card has been handed over.
  logic().chestChosen(0);
  EXPECT_EQ(model().loots[0].pickState, TreasureLootVo::TAKEN);
  EXPECT_TRUE(fight().boots.empty());
  EXPECT_EQ(run().myCards, std::vector<std::int32_t>{12});
  EXPECT_FALSE(logic().lendChest(0));  // taken
}

TEST_F(TreasureChestsTest, LeavingWithoutOpeningGivesNothingAndStillFinishesTheNode) {
  logic().showPanel({80});
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"show 12"});
  hide(ModuleEnum::Treasure);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 12", "FinishLevelNode", "hide 4", "show 4"}));
  // -1 marks an empty slot; elixir 21 from drop 80 stayed behind in the closed chest.
  EXPECT_EQ(ModulesManager::drug->model->drugIDs(), (std::vector<std::int32_t>{-1, -1, -1}));
}

}  // namespace
