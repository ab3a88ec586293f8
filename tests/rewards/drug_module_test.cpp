// The elixir bar: filling and emptying slots, drinking during the player's turn, the stored form.
#include "rewards/drug_module.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "platform/player_prefs.h"
#include "rewards_fixture.h"

using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;
using modules::battle::CardItemType;
using modules::drug::DrugEvent;
using modules::drug::DrugModel;
using modules::drug::DrugModule;

namespace {

// Runs the elixir bar's logic against small card and skill records built in code, reading results
// back through the model, the event log and the stored text. Tests fill slots with addDrug, then
// drop, drink, save or reload them, and mostly compare the list that ids() returns. Drinking also
// depends on the shared battle model: its turn state decides whether useDrug acts, and an aimed
// elixir needs a later battle event to finish. The stored form lives under the "Drug" key of
// PlayerPrefs.
class DrugModuleTest : public rewardstest::RewardsFixture {
 protected:
  DrugModuleTest() {
    // Skill 0 is enough for tests that merely hold elixirs; a test that drinks one registers it
    // again through drinkable().
    for (std::int32_t id = 201; id <= 204; ++id) item(id, CardItemType::DRUG, 0);
  }

  // Lists the slots that exist for use: -1 stands for an empty one, and null slots are left out,
  // so a new run gives three entries from five slots.
  std::vector<std::int32_t> ids() const { return drug.model->drugIDs(); }
  // An elixir that plays at once (aimed at the hero) or must be aimed at a monster first; each
  // hit shows effect 60.
  void drinkable(std::int32_t id, std::int32_t target) {
    // The skill id is derived from the target kind, so elixirs with the same target share one
    // skill record.
    aimedSkill(800 + target, target, 60);
    item(id, CardItemType::DRUG, 800 + target);
  }
};

TEST_F(DrugModuleTest, ANewRunHasThreeEmptySlotsThenTwoUnusableOnes) {
  const DrugModel& m = *drug.model;
  ASSERT_EQ(m.drugs.size(), 5u);
  // Empty is the shared emptyDrag object, while null means the slot cannot be used at all.
  // Comparing with emptyDrag itself, not just its ID of -1, keeps the two states apart.
  EXPECT_EQ(m.drugs[0], m.emptyDrag);
  EXPECT_EQ(m.drugs[2], m.emptyDrag);
  EXPECT_EQ(m.drugs[3], nullptr);
  EXPECT_EQ(m.drugs[4], nullptr);
  EXPECT_EQ(m.emptyDrag->ID, -1);
  EXPECT_EQ(m.drugCellCount, 3);
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(DrugModuleTest, ElixirsFillTheFirstFreeSlotsAndAFourthIsRefusedButRecorded) {
  EventLog changes;
  listen(changes, DrugEvent::DrugDataChange);
  EXPECT_TRUE(drug.logic->addDrug(201));
  EXPECT_TRUE(drug.logic->addDrug(202));
  EXPECT_TRUE(drug.logic->addDrug(203));
  EXPECT_FALSE(drug.logic->addDrug(204));
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{201, 202, 203}));
  // Three changes for four calls: the refused elixir sends no DrugDataChange, though it still
  // enters gotCards below.
  EXPECT_EQ(changes.seen.size(), 3u);
  EXPECT_TRUE(passport.model->gotCards.contains(204));

  // Dropping leaves a gap and does not shift 203 down, so the next elixir lands in slot 1, ahead
  // of nothing else free.
  drug.logic->dropDrug(1);
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{201, -1, 203}));
  EXPECT_TRUE(drug.logic->addDrug(204));
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{201, 204, 203}));

  drug.logic->dropDrug(3);  // never usable: stays so
  EXPECT_EQ(drug.model->drugs[3], nullptr);
}

TEST_F(DrugModuleTest, AnItemMissingFromTheCardTableIsRefusedWithItsID) {
  const engine::Log::Capture capture;
  EXPECT_FALSE(drug.logic->addDrug(999));
  EXPECT_EQ(capture.errors(), (std::vector<std::string>{"elixir 999 is not in the card table"}));
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(DrugModuleTest, ElixirsAreDrunkOnlyDuringThePlayersTurn) {
  drinkable(201, SkillTargetEnum::SELF);
  drug.logic->addDrug(201);
  for (const BattleTurnState state :
       {BattleTurnState::STARTING, BattleTurnState::ENEMY_TURN, BattleTurnState::LOOTING}) {
    // The same filled slot is tried in each state, so a use that slipped through would show both
    // as an effect and as a lost elixir.
    model.battleTurnState = state;
    drug.logic->useDrug(0, {});
  }
  EXPECT_TRUE(magics.empty());
  EXPECT_EQ(ids().front(), 201);

  model.battleTurnState = BattleTurnState::MY_TURN;
  drug.logic->useDrug(0, {});
  EXPECT_EQ(magics, (std::vector<std::int32_t>{60}));
  EXPECT_EQ(ids().front(), -1);
  EXPECT_TRUE(model.thisTurnUsedCards.empty());  // an elixir is no card of the hand
  drug.logic->useDrug(0, {});                    // nothing left to drink
  EXPECT_EQ(magics.size(), 1u);
}

TEST_F(DrugModuleTest, AnAimedElixirIsUsedUpOnlyWhenTheBattleScreenReportsItsPlayStarted) {
  drinkable(201, SkillTargetEnum::SINGLE_ENEMY);
  drug.logic->addDrug(201);
  model.battleTurnState = BattleTurnState::MY_TURN;
  auto& events = game.dispatchers.global;

  drug.logic->useDrug(0, {});
  EXPECT_EQ(ids().front(), 201);  // waits for a target
  // A report of 0 means the play did not start: the elixir stays, and the wait ends with it. The
  // report of 1 that follows therefore finds nothing waiting.
  events.DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, 0);
  EXPECT_EQ(ids().front(), 201);
  events.DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, 1);  // the wait was for one report
  EXPECT_EQ(ids().front(), 201);

  // Aiming again starts a new wait, and this time the first report is 1, which empties the slot.
  drug.logic->useDrug(0, {});
  events.DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, 1);
  EXPECT_EQ(ids().front(), -1);

  drug.logic->addDrug(201);
  drug.logic->useDrug(0, {});
  // The pending use belongs to the dropped 201, not to slot 0, so the late report must not consume
  // 202.
  drug.logic->dropDrug(0);  // dropped while aiming, then another elixir took the slot
  drug.logic->addDrug(202);
  events.DispatchEvent(BattleEvent::OnTargetArrowUseSuccess, 1);
  EXPECT_EQ(ids().front(), 202);
}

TEST_F(DrugModuleTest, AReloadRestoresTheSlotsExactlyFromTheirStoredCopies) {
  CardBaseVo& stored = item(202, CardItemType::DRUG, 7);
  stored.name = "drug_name_202";
  stored.shopPrice = std::vector<std::int32_t>{30, 40};
  drug.logic->addDrug(201);
  drug.logic->addDrug(202);
  drug.logic->addDrug(203);
  drug.logic->dropDrug(0);
  // Differs from the starting value of 3, so the check after loading proves that the count was
  // read from the store. drugIDs() still gives three entries then, because slots 3 and 4 stay
  // null.
  drug.model->drugCellCount = 4;
  drug.saveModel();

  const nlohmann::json text = nlohmann::json::parse(engine::PlayerPrefs::GetString("Drug"));
  EXPECT_EQ(text["drugs"].size(), 5u);
  EXPECT_EQ(text["drugs"][0]["ID"], -1);
  EXPECT_TRUE(text["drugs"][4].is_null());
  EXPECT_EQ(text["drugCellCount"], 4);

  BaseData::CardBaseMap.erase(202);  // a stored elixir is its own copy, not a lookup
  battletest::Initialised<DrugModule> reloaded;
  // The manager points at a local object from here on; it has to be set back before the test ends,
  // or it would dangle. The checks in between are EXPECTs, which do not return early.
  ModulesManager::drug = &reloaded;
  reloaded.loadModel();
  const DrugModel& m = *reloaded.model;
  EXPECT_EQ(m.drugIDs(), (std::vector<std::int32_t>{-1, 202, 203}));
  // The stored empty slot is a record with ID -1; loading has to turn it back into the shared
  // marker, or addDrug below would not see it as free.
  EXPECT_EQ(m.drugs[0], m.emptyDrag);
  EXPECT_EQ(m.drugs[3], nullptr);
  EXPECT_EQ(m.drugs[4], nullptr);
  EXPECT_EQ(m.drugs[1]->name, "drug_name_202");
  EXPECT_EQ(m.drugs[1]->skill, 7);
  EXPECT_EQ(m.drugs[1]->shopPrice, (std::vector<std::int32_t>{30, 40}));
  // 203 was registered without a price, so an absent optional value must come back absent and not
  // as an empty list.
  EXPECT_EQ(m.drugs[2]->shopPrice, std::nullopt);
  EXPECT_EQ(m.drugCellCount, 4);
  EXPECT_TRUE(reloaded.logic->addDrug(201));  // the empty slot is a free one again
  EXPECT_EQ(m.drugIDs().front(), 201);
  ModulesManager::drug = &drug;
}

TEST_F(DrugModuleTest, LoadingWithoutAStoredBarStartsANewRunAndClearingRemovesIt) {
  drug.logic->addDrug(201);
  drug.saveModel();
  drug.clearModel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Drug"));
  // With the key gone, loading falls back to the starting slots, so 201 does not come back.
  drug.loadModel();
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(DrugModuleTest, ADamagedStoredBarFailsNamingTheKeyAndChangesNothing) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Numbers fail at different stages. 1e999 overflows a double, so parsing itself fails; 1e10
  // parses as a floating-point value and is refused for its kind, even though it has no fraction;
  // 18446744073709551615 is an integer but exceeds 32 bits.
  const Case cases[] = {
      {"{\"drugs\": [", "the stored \"Drug\" is not JSON"},
      {"{\"drugs\": [null, null, null, null, null], \"drugCellCount\": 1e999}", "the stored \"Drug\" is not JSON"},
      {"[1, 2]", "the stored \"Drug\" is not a JSON object"},
      {"{\"drugs\": [null, null]}", "the stored \"Drug\" member \"drugs\" is not a list of 5 slots"},
      {"{\"drugs\": [null, null, null, null, null], \"drugCellCount\": \"3\"}",
       "the stored \"Drug\" member \"drugCellCount\" holds \"3\", not a whole number"},
      {"{\"drugs\": [null, null, null, null, null], \"drugCellCount\": 1e10}",
       "the stored \"Drug\" member \"drugCellCount\" holds 10000000000.0, not a whole number"},
      {"{\"drugs\": [{\"ID\": 18446744073709551615}, null, null, null, null]}",
       "the stored \"Drug\" slot 0 member \"ID\" holds 18446744073709551615, outside -2147483648..2147483647"},
      {"{\"drugs\": [null, 7, null, null, null]}", "the stored \"Drug\" slot 1 is neither null nor a card record"},
      {"{\"drugs\": [null, null, {\"ID\": 201, \"name\": 5}, null, null]}",
       "the stored \"Drug\" slot 2 member \"name\" holds 5, not a text"},
      {"{\"drugs\": [{\"ID\": 1.5}, null, null, null, null]}",
       "the stored \"Drug\" slot 0 member \"ID\" holds 1.5, not a whole number"},
      {"{\"drugs\": [{\"tipsCardId\": [1, \"x\"]}, null, null, null, null]}",
       "the stored \"Drug\" slot 0 member \"tipsCardId\" holds \"x\", not a whole number"},
  };
  // A bar that already holds something makes a partly applied load visible: slot 0 must still be
  // 201 after each failure.
  drug.logic->addDrug(201);
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetString("Drug", c.text);
    // JSON library exceptions do not derive from std::runtime_error, so one that loadModel let
    // through unconverted would escape this catch and fail the test.
    try {
      drug.loadModel();
      ADD_FAILURE() << c.text << " was read";
    } catch (const std::runtime_error& e) {
      // Compares just the beginning of the message, which leaves room for further detail after it.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.error).size()), c.error) << e.what();
    }
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{201, -1, -1})) << c.text;
    // The damaged text stays in the store; a failed load neither erases nor rewrites it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Drug"), c.text);
  }
}

TEST_F(DrugModuleTest, TheLootPutsElixirsIntoTheBarAndKeepsOneWhenItIsFull) {
  drug.logic->addDrug(201);
  drug.logic->addDrug(202);
  auto elixir = std::make_shared<modules::battle::LootVo>();
  elixir->bootType = modules::battle::DropItemType::DRUG;
  elixir->itemID = 203;
  // A separate copy, so changing its itemID leaves the first loot at 203.
  auto another = std::make_shared<modules::battle::LootVo>(*elixir);
  another->itemID = 204;
  model.boots = {elixir, another};

  // One slot is free: 203 takes it and its loot entry becomes null without shortening the list, so
  // index 1 still means 204. That one is refused and stays in the loot.
  battle.logic->fetchLoot(0);
  battle.logic->fetchLoot(1);
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{201, 202, 203}));
  EXPECT_EQ(model.boots, (modules::battle::LootList{nullptr, another}));
}

}  // namespace
