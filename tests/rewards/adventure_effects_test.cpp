// What an event option's effects do to the run, and the card choices they open.
#include <gtest/gtest.h>

#include "adventure_world.h"

using modules::adventure::EventEffectType;

namespace {

// Gives the tests the adventure logic of the shared module manager, while the run, the recorded
// events and the base data come from RewardsWorld.
class AdventureEffectsTest : public rewardstest::RewardsWorld {
 protected:
  static modules::adventure::AdventureLogic& logic() { return *ModulesManager::adventure->logic; }
};

TEST_F(AdventureEffectsTest, EachEffectChangesTheRunAsItsTypeSays) {
  struct Case {
    std::int32_t type;
    // The meaning depends on the type: a single amount or percentage, or a lower and an upper
    // bound for the money effects that draw their amount.
    std::vector<std::int32_t> value;
    std::int32_t hp, hpMax, money;
    std::array<std::int32_t, 3> axes;
  };
  // Every row starts from 50 of 80 HP, 100 money and all axes at 0. Raising the maximum by 5 also
  // heals 5, giving 55 of 85. Lowering it by 35 leaves 45 and pulls the current HP down from 50 to
  // 45.
  const Case cases[] = {
      {EventEffectType::HP_ADD, {40}, 80, 80, 100, {}},  // capped at max HP
      {EventEffectType::HP_REM, {20}, 30, 80, 100, {}},
      {EventEffectType::HP_MAX_ADD, {5}, 55, 85, 100, {}},
      {EventEffectType::HP_MAX_REM, {35}, 45, 45, 100, {}},
      {EventEffectType::MONEY_ADD, {7, 8}, 50, 80, 107, {}},    // uniform in [7, 8)
      {EventEffectType::MONEY_REM, {150, 151}, 50, 80, 0, {}},  // takes what there is
      {EventEffectType::MONEY_REM_PER, {50}, 50, 80, 50, {}},
      {EventEffectType::PERSONALITY_0, {5}, 50, 80, 100, {5, 0, 0}},
      {EventEffectType::PERSONALITY_1, {5}, 50, 80, 100, {0, 0, 5}},  // the third axis
      {EventEffectType::PERSONALITY_2, {5}, 50, 80, 100, {0, 5, 0}},  // the second axis
      {12345, {1}, 50, 80, 100, {}},                                  // an unknown type does nothing
  };
  for (const Case& c : cases) {
    // Effects change the one shared run, so it is put back before each row; otherwise the rows
    // would add up.
    runLogic().updateHP(50, 80);
    runLogic().updateMoney(100);
    runLogic().updatePersonality({});
    logic().applyEventEffect(c.type, c.value);
    EXPECT_EQ(run().hp, c.hp) << c.type;
    EXPECT_EQ(run().hpMax, c.hpMax) << c.type;
    EXPECT_EQ(run().money, c.money) << c.type;
    EXPECT_EQ(run().personality, c.axes) << c.type;
  }
}

TEST_F(AdventureEffectsTest, CardsAndItemsAreAddedAndRemovedAsOftenAsTheEffectSays) {
  item(11);
  item(31, 3);
  // The values are an id followed by a count, here two copies of card 11.
  logic().applyEventEffect(EventEffectType::CARD_ADD, {11, 2});
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{11, 11}));
  logic().applyEventEffect(EventEffectType::MAGIC_WEAPON_ADD, {31, 2});  // held once only
  EXPECT_EQ(run().magicWeapons, std::vector<std::int32_t>{31});
  // Discards the events of the additions, so the next check sees only what the removal sends.
  takeEvents();
  logic().applyEventEffect(EventEffectType::CARD_REM, {11, 2});
  EXPECT_TRUE(run().myCards.empty());
  // The event is sent once for each removed copy, not once for the whole effect.
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"CardDelete", "CardDelete"}));
  logic().applyEventEffect(EventEffectType::MAGIC_WEAPON_REM, {31, 1});
  EXPECT_TRUE(run().magicWeapons.empty());
}

TEST_F(AdventureEffectsTest, DrawnMagicWeaponsAndElixirsComeFromTheirCardPools) {
  item(31, 3);
  item(32, 3);
  item(21, 2);
  pool(3, {31, 32});
  pool(2, {21});
  logic().applyEventEffect(EventEffectType::MAGIC_WEAPON_RANDOM_ADD, {3, 2});
  // Two draws from a pool of two yield both weapons, without a duplicate. The order depends on the
  // draw, so the result is compared as a set.
  EXPECT_EQ(std::set<std::int32_t>(run().magicWeapons.begin(), run().magicWeapons.end()),
            (std::set<std::int32_t>{31, 32}));
  logic().applyEventEffect(EventEffectType::DRUG_RANDOM_ADD, {2, 1});
  // The elixirs have three slots; the drawn one takes the first and -1 marks the empty ones.
  EXPECT_EQ(ModulesManager::drug->model->drugIDs(), (std::vector<std::int32_t>{21, -1, -1}));
}

TEST_F(AdventureEffectsTest, AnEffectMissingItsValuesIsReportedAndChangesNothing) {
  // The count is missing. The effect does not fall back to one copy but is refused as a whole, and
  // the message gives the type, the needed number of values and the number found.
  logic().applyEventEffect(EventEffectType::CARD_ADD, {11});
  EXPECT_TRUE(run().myCards.empty());
  EXPECT_TRUE(log.contains("event effect type 101 needs 2 values, has 1; nothing applied"));
}

TEST_F(AdventureEffectsTest, TheCardChoicesGoToTheScreensPickerAndItsPickChangesTheDeck) {
  std::vector<std::string> opened;
  std::vector<std::int32_t> offered;
  // The logic only calls these three callbacks and leaves the picking to whoever set them. Here
  // they record which picker was asked for, and the cards on offer.
  logic().selCardToChange = [&] { opened.push_back("change"); };
  logic().selCardToRemove = [&] { opened.push_back("remove"); };
  logic().selCardToGet = [&](const std::vector<std::int32_t>& ids) {
    opened.push_back("get");
    offered = ids;
  };
  item(11);
  item(12);
  item(13);
  pool(5, {12, 13});
  logic().applyEventEffect(EventEffectType::CARD_SEL_CHANGE, {});
  logic().applyEventEffect(EventEffectType::CARD_SEL_REMOVE, {});
  // The values are the card pool and how many cards to offer. Pool 5 holds exactly two, so both
  // must be offered, in either order.
  logic().applyEventEffect(EventEffectType::CARD_SEL_GET, {5, 2});
  EXPECT_EQ(opened, (std::vector<std::string>{"change", "remove", "get"}));
  EXPECT_EQ(std::set<std::int32_t>(offered.begin(), offered.end()), (std::set<std::int32_t>{12, 13}));

  // The pick comes back through separate calls. After taking 12 and 11, removing 12 leaves only 11
  // in the deck.
  logic().takePickedCard(12);
  logic().takePickedCard(11);
  takeEvents();
  logic().removePickedCard(12);
  EXPECT_EQ(run().myCards, std::vector<std::int32_t>{11});
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"CardDelete"});
}

TEST_F(AdventureEffectsTest, ATransformedCardBecomesAnotherOfItsKindRoleAndQualityAtTheEndOfTheDeck) {
  // All five cards start alike, then 13, 14 and 15 each get one differing property. That leaves 12
  // as the only possible replacement for 11, so the random choice has a certain result.
  for (std::int32_t id : {11, 12, 13, 14, 15}) item(id).kind = 1;
  BaseData::CardBaseMap[13].quality = 2;     // another quality
  BaseData::CardBaseMap[14].kind = 2;        // another kind
  BaseData::CardBaseMap[15].profession = 3;  // another role
  runLogic().addCard(11);
  // With 14 behind 11, a replacement in place would give {12, 14}; the expected {14, 12} shows
  // that the new card is appended.
  runLogic().addCard(14);
  takeEvents();
  EXPECT_EQ(logic().transformCard(11), 12);
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{14, 12}));
  EXPECT_TRUE(takeEvents().empty());                   // the transformed card leaves without "CardDelete"
  EXPECT_EQ(logic().transformCard(99), std::nullopt);  // not held
  EXPECT_EQ(logic().transformCard(14), std::nullopt);  // no card like it
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{14, 12}));
}

TEST_F(AdventureEffectsTest, TheUpgradeOfAnEventOpensTheRestSitesPickerAndReturnsToTheEvent) {
  DialogueBaseVo& page = BaseData::DialogueBaseMap[400];
  page.option1 = "opt";
  // The outcome leads to dialogue 401 and applies effect 1, the card upgrade set below.
  page.effect1 = std::vector<std::int32_t>{401, 1, 1};
  BaseData::DialogueBaseMap[401].ID = 401;
  BaseData::EventEffectBaseMap[1].effectType1 = EventEffectType::CARD_SEL_LEVELUP;
  show(ModuleEnum::Adventure, {std::int32_t{400}});
  takeEvents();
  logic().clickOption(0);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"show 9"});
  // The argument tells the rest site's screen to open for upgrading a card.
  EXPECT_EQ(std::any_cast<std::string>(lastArgs.at(0)), "intensify");
  hide(ModuleEnum::Rest);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"hide 9"});  // the event goes on
  EXPECT_TRUE(logic().isOpen());
}

}  // namespace
