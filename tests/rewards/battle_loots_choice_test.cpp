// The loot of a won fight: what selecting each kind does, the choices, and leaving the fight.
#include <gtest/gtest.h>

#include "adventure_world.h"

using modules::battle::BattleTurnState;
using modules::battle::DropItemType;
using modules::battle::LootVo;

namespace {

// Puts loot entries into the fight's list, selects them or closes the loot screen, and checks what
// the run gained and which screens follow. selectLoot() takes plain entries at once, but hands a
// choice to one of two hooks, which here just store the entry. The test then makes the player's
// pick by passing that entry to chooseItem(). Closing the screen works on the state set up here: a
// fight in LOOTING, and a map record whose RandomEventBase of 0 means no follow-up event.
class BattleLootsChoiceTest : public rewardstest::RewardsWorld {
 protected:
  BattleLootsChoiceTest() {
    item(11);
    item(12);
    item(21, 2);
    item(31, 3);
    item(32, 3);
    fight().battleTurnState = BattleTurnState::LOOTING;
    mapRecord.RandomEventBase = 0;
    fight().currentMapVo = &mapRecord;
    ModulesManager::battleLoots->logic->showCardChoice = [this](const std::shared_ptr<LootVo>& loot) {
      choices.push_back({"card", loot});
    };
    ModulesManager::battleLoots->logic->showMagicWeaponChoice = [this](const std::shared_ptr<LootVo>& loot) {
      choices.push_back({"magic weapon", loot});
    };
  }
  // The fight model outlives mapRecord, which is destroyed before the base fixture removes the
  // modules, so its pointer is cleared first.
  ~BattleLootsChoiceTest() override { fight().currentMapVo = nullptr; }

  static modules::battleloots::BattleLootsLogic& logic() { return *ModulesManager::battleLoots->logic; }
  // Without offers selItems stays unset, rather than holding an empty list.
  static std::shared_ptr<LootVo> loot(std::int32_t type, std::int32_t itemID, std::int32_t count = 0,
                                      std::vector<std::int32_t> offered = {}) {
    auto entry = std::make_shared<LootVo>();
    entry->bootType = type;
    entry->itemID = itemID;
    entry->count = count;
    if (!offered.empty()) entry->selItems = offered;
    return entry;
  }

  // Holding the shared pointer keeps the entry valid after it has left the fight's list, so a test
  // can still pass it to chooseItem().
  struct Choice {
    std::string view;
    std::shared_ptr<LootVo> loot;
  };
  BattleMapBaseVo mapRecord;
  std::vector<Choice> choices;
};

TEST_F(BattleLootsChoiceTest, EntriesWithoutAChoiceAreTakenAtOnceAndOnlyOnce) {
  fight().boots = {loot(DropItemType::MONEY, 0, 20), loot(DropItemType::DRUG, 21), loot(DropItemType::MAGIC_WEAPON, 31),
                   loot(DropItemType::STEALED, 0, 5)};
  // A taken entry must not shift the later ones, or these rising indexes would miss some of the
  // four.
  for (std::size_t i = 0; i < 4; ++i) logic().selectLoot(i);
  logic().selectLoot(0);  // a second click on the taken entry
  // The fixture starts with 100, and 20 and 5 are added; taking the first entry twice would give
  // 145.
  EXPECT_EQ(run().money, 125);
  EXPECT_EQ(ModulesManager::drug->model->drugIDs(), (std::vector<std::int32_t>{21, -1, -1}));
  EXPECT_EQ(run().magicWeapons, std::vector<std::int32_t>{31});
  EXPECT_TRUE(gotCards().contains(21));
  EXPECT_TRUE(choices.empty());
}

TEST_F(BattleLootsChoiceTest, AnElixirWithEveryBarSlotFullStaysListedButCountsAsObtained) {
  item(22, 2);
  // Three elixirs fill the bar, so the one in the loot finds no free slot.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(elixirs().addDrug(21));
  gotCards().clear();
  fight().boots = {loot(DropItemType::DRUG, 22)};
  logic().selectLoot(0);
  ASSERT_TRUE(fight().boots[0]);
  EXPECT_EQ(fight().boots[0]->itemID, 22);
  EXPECT_TRUE(gotCards().contains(22));
}

TEST_F(BattleLootsChoiceTest, AChoiceOpensItsViewMarksEveryOfferAndTakesOnlyThePick) {
  fight().boots = {loot(DropItemType::CARD, 11, 2, {11, 12}), loot(DropItemType::BOSS_ITEM, 31, 2, {31, 32})};
  logic().selectLoot(0);
  logic().selectLoot(1);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].view, "card");
  EXPECT_EQ(choices[1].view, "magic weapon");
  for (std::int32_t id : {11, 12, 31, 32}) EXPECT_TRUE(gotCards().contains(id)) << id;
  EXPECT_TRUE(fight().boots[0]);  // listed until chosen

  logic().chooseItem(choices[0].loot, 12);
  logic().chooseItem(choices[0].loot, 11);  // gone from the list: nothing more
  logic().chooseItem(choices[1].loot, 32);
  // The second pick from the same entry added nothing, so card 11 is absent although it was
  // offered and marked as obtained.
  EXPECT_EQ(run().myCards, std::vector<std::int32_t>{12});
  EXPECT_EQ(run().magicWeapons, std::vector<std::int32_t>{32});
}

TEST_F(BattleLootsChoiceTest, LeavingEndsTheFightAndGoesToTheMapOrToTheFollowUpEvent) {
  fight().boots = {loot(DropItemType::MONEY, 0, 20)};
  hide(ModuleEnum::BattleLoots);
  EXPECT_EQ(fight().battleTurnState, BattleTurnState::EXIT);
  EXPECT_EQ(run().money, 100);  // untaken loot is lost
  std::vector<std::string> seen = takeEvents();
  // Only the first two and last two events are pinned; what is recorded between them is free to
  // change. The hide request comes first because the recorder listens ahead of the other
  // listeners.
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 2),
            (std::vector<std::string>{"hide 16", "ExitBattle"}));
  EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()), (std::vector<std::string>{"show 4", "hide 5"}));

  // The first closing left the state at EXIT, so it is set back to LOOTING for the second round to
  // count as leaving a fight.
  fight().battleTurnState = BattleTurnState::LOOTING;
  mapRecord.RandomEventBase = 305;
  BaseData::DialogueBaseMap[305].ID = 305;
  hide(ModuleEnum::BattleLoots);
  seen = takeEvents();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "show 11"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "show 4"), seen.end());
  EXPECT_EQ(ModulesManager::adventure->model->currentDialogueId, 305);

  hide(ModuleEnum::BattleLoots);  // not looting a fight any more: only the screen goes
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"hide 16"});
}

}  // namespace
