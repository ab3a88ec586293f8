// Random events: which dialogue a node opens, the event weights, the options' enabling rules and
// how the event ends.
#include <gtest/gtest.h>

#include "adventure_world.h"
#include "platform/random.h"

using modules::adventure::AdventureModel;
using modules::adventure::EventEffectType;
using modules::adventure::UnlockEventType;

namespace {

// Adds row builders for dialogues, effects and events to the run's world. The tables are global,
// but the base class clears them before and after each test, so rows never carry over.
class AdventureEventTest : public rewardstest::RewardsWorld {
 protected:
  static AdventureModel& model() { return *ModulesManager::adventure->model; }
  static modules::adventure::AdventureLogic& logic() { return *ModulesManager::adventure->logic; }

  // In an effect list the first number is the dialogue that follows, 0 ending the event, and the
  // second is the ID of the effect to apply, 0 for none: {701, 1, 1} applies effect 1 and goes on
  // to 701. An empty list leaves the option without outcomes. Only two options get a text, and the
  // row is returned so that a test can set its type.
  static DialogueBaseVo& dialogue(std::int32_t id, std::vector<std::int32_t> effect1 = {},
                                  std::vector<std::int32_t> effect2 = {}) {
    DialogueBaseVo& d = BaseData::DialogueBaseMap[id];
    d.ID = id;
    d.option1 = "opt_1";
    d.effect1 = std::move(effect1);
    d.option2 = "opt_2";
    d.effect2 = std::move(effect2);
    return d;
  }
  // Fills only the first effect of the row, which is all these tests need.
  static void effect(std::int32_t id, std::int32_t type, std::vector<std::int32_t> value) {
    EventEffectBaseVo& e = BaseData::EventEffectBaseMap[id];
    e.ID = id;
    e.effectType1 = type;
    e.value1 = std::move(value);
  }
  // Appends to the pool, so several calls build up one pool. Set further fields through the
  // returned reference at once, since adding another event to the same pool may move the rows.
  static RandomEventBaseVo& event(std::int32_t pool, std::int32_t dialogueId, std::int32_t weight = 10,
                                  std::int32_t group = 0) {
    auto& events = BaseData::RandomEventBaseMap[pool];
    RandomEventBaseVo& e = events.emplace_back();
    e.ID = pool;
    e.dialogueId = dialogueId;
    e.weight = weight;
    e.group = group;
    return e;
  }
};

TEST_F(AdventureEventTest, ANodeParameterBetween101And9999ShowsThatDialogueWithoutADraw) {
  dialogue(305);
  event(1, 900);  // a pool that could be drawn from
  // The first value after seeding is noted and the generator seeded again. If showing the dialogue
  // drew even once, the value read at the end would be the second of the sequence and differ.
  engine::Random::InitState(7);
  const float next = engine::Random::value();
  engine::Random::InitState(7);
  show(ModuleEnum::Adventure, {std::int32_t{305}});
  EXPECT_EQ(model().currentDialogueId, 305);
  EXPECT_TRUE(model().showLevelOnCloseView);
  // Picks are counted by group in this map, so an empty map shows that no pool was used.
  EXPECT_TRUE(model().weightCostedMap.empty());
  // The two options of the page were checked without a draw (one outcome each, or none).
  EXPECT_EQ(engine::Random::value(), next);
}

TEST_F(AdventureEventTest, TheWeightAddsPersonalityAffinitiesAndWearsDownWithThePicksOfItsGroup) {
  struct Case {
    std::array<std::int32_t, 3> axes;
    std::int32_t justice, intelligence, slaughter;
    std::int32_t picksOfGroup;  // -1: the group was never picked
    // No value means the event is out of the draw, which is distinct from a weight of 0.
    std::optional<std::int32_t> weight;
  };
  const Case cases[] = {
      {{50, 0, 0}, 20, 0, 0, -1, 20},         // 10 + 20 × 50 / 100
      {{0, 30, -70}, 0, 10, 10, -1, 6},       // 10 + 3 − 7, each product on its own
      {{-50, 0, 0}, 3, 0, 0, -1, 9},          // −150 / 100 goes toward zero
      {{0, 0, 0}, 0, 0, 0, 0, 10},            // picked 0 times: nothing taken off
      {{0, 0, 0}, 0, 0, 0, 2, 4},             // 10 − 10 × 2 × 30 / 100: 40 % left
      {{0, 0, 0}, 0, 0, 0, 4, std::nullopt},  // 120 % taken off: out of the draw
      {{-100, 0, 0}, 10, 0, 0, -1, 0},        // an unpicked group keeps even a weight of 0
  };
  for (const Case& c : cases) {
    RandomEventBaseVo e;
    e.weight = 10;
    e.group = 3;
    e.reduceWeight = 30;
    e.justiceWeight = c.justice;
    e.intelligenceWeight = c.intelligence;
    e.slaughterWeight = c.slaughter;
    // This sets the axes and does not add to them: the third case would otherwise start from 50,
    // end at 0 and give 10 instead of 9.
    runLogic().updatePersonality(c.axes);
    // The counts would survive into the next case. An absent group and one counted 0 times are
    // separate inputs, hence the -1.
    model().weightCostedMap.clear();
    if (c.picksOfGroup >= 0) model().weightCostedMap[3] = c.picksOfGroup;
    EXPECT_EQ(logic().getEventWeight(e), c.weight)
        << c.axes[0] << "," << c.axes[1] << "," << c.axes[2] << " picks " << c.picksOfGroup;
  }
}

TEST_F(AdventureEventTest, APickCountsForItsGroupAndAWornOutGroupDropsOutOfThePool) {
  engine::Random::InitState(1);
  // The weight goes 10, then 10 − 10 × 1 × 50 / 100 = 5, then 0, at which point a picked group
  // leaves the draw.
  event(1, 1001, 10, 5).reduceWeight = 50;
  event(0, 2001, 10, 6);
  dialogue(1001);
  dialogue(2001);
  // Chapter pool first, then the shared pool; the first event loses half its weight per pick and
  // is gone after its second.
  std::vector<std::int32_t> dialogues;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(logic().calculateRandomEvent(0));
    dialogues.push_back(model().currentDialogueId);
  }
  EXPECT_EQ(std::count(dialogues.begin(), dialogues.end(), 1001), 2);
  // Every successful draw counts for its group, so the 40 draws split into 2 and the remaining 38.
  EXPECT_EQ(model().weightCostedMap[5], 2);
  EXPECT_EQ(model().weightCostedMap[6], 38);
}

// Three pools hold one event each, so the dialogue that opens tells which pool was used.
TEST_F(AdventureEventTest, ThePoolIsTheNamedOneAboveNineThousandNineHundredNinetyNineElseTheChapters) {
  event(1, 1001);
  event(0, 2001);
  event(10001, 3001);
  ModulesManager::levels->model->currentChapter = 1;
  ASSERT_TRUE(logic().calculateRandomEvent(10001));
  EXPECT_EQ(model().currentDialogueId, 3001);
  // Repeated because one draw could hit the right event by luck: were the shared pool mixed in at
  // equal weight, ten draws would miss it only once in 1024.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(logic().calculateRandomEvent(7));  // a small parameter: the chapter's pool alone
    EXPECT_EQ(model().currentDialogueId, 1001);
  }
}

TEST_F(AdventureEventTest, EventNeedsReadTheDeckItemsMoneyAndPersonality) {
  // One holding of each kind: a card in the deck, a magic weapon and an elixir. Money stays at the
  // 100 set by the base class.
  runLogic().addCard(11);
  item(31, 3);
  ModulesManager::magicWeapon->logic->addMagicWeapon(31);
  item(21, 2);
  ASSERT_TRUE(elixirs().addDrug(21));
  runLogic().updatePersonality({20, 0, -5});
  struct Case {
    std::int32_t type;
    std::vector<std::int32_t> value;
    bool met;
  };
  // CARD_ID needs all the listed items, whichever kind they are, so the missing 12 fails the
  // second case. CARD_COUNT sees the deck alone: the weapon and the elixir do not bring it to 2. A
  // positive personality value is a lower bound and a negative one an upper bound, so an axis of
  // −5 meets −5 but not −6.
  const Case cases[] = {
      {UnlockEventType::CARD_ID, {11, 31, 21}, true},  // a card, a magic weapon and an elixir
      {UnlockEventType::CARD_ID, {11, 12}, false},
      {UnlockEventType::CARD_COUNT, {1}, true},
      {UnlockEventType::CARD_COUNT, {2}, false},
      {UnlockEventType::MONEY, {100}, true},
      {UnlockEventType::MONEY, {101}, false},
      {UnlockEventType::PERSONALITY_0, {20}, true},
      {UnlockEventType::PERSONALITY_0, {21}, false},
      {UnlockEventType::PERSONALITY_1, {0}, true},  // 0 asks the axis to be 0 or below
      {UnlockEventType::PERSONALITY_2, {-5}, true},
      {UnlockEventType::PERSONALITY_2, {-6}, false},
      {UnlockEventType::NONE, {}, true},
  };
  for (const Case& c : cases) {
    RandomEventBaseVo e;
    e.unlockingType = c.type;
    e.value = c.value;
    EXPECT_EQ(logic().checkEventNeeds(e), c.met)
        << "type " << c.type << " first value " << (c.value.empty() ? 0 : c.value[0]);
  }
}

TEST_F(AdventureEventTest, APoolWhereNoEventCanStartEndsWithAnErrorAndFinishesTheNode) {
  // The event has a weight and can be drawn, but it asks for 1000 money where the run has 100.
  // Every draw is therefore rejected until the limit is reached.
  event(1, 1001).unlockingType = UnlockEventType::MONEY;
  BaseData::RandomEventBaseMap[1].back().value = std::vector<std::int32_t>{1000};
  show(ModuleEnum::Adventure, {std::int32_t{0}});
  EXPECT_TRUE(log.contains("没找到 随机事件: no event of random event pools 1 and 0 could start in 1000 draws"));
  EXPECT_FALSE(logic().isOpen());
  // The request to show the screen is recorded first; the failure then closes it and finishes the
  // node, so the player is not stuck on an empty page.
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"show 11", "hide 11", "FinishLevelNode", "hide 4", "show 4"}));
}

TEST_F(AdventureEventTest, AnEmptyPoolIsReportedByName) {
  // With nothing to weigh there is no point in retrying, so this fails at once with a message
  // other than that of a pool whose needs are unmet.
  EXPECT_FALSE(logic().calculateRandomEvent(20000));
  EXPECT_TRUE(log.contains("没找到 随机事件: random event pool 20000 has no event with a weight"));
}

TEST_F(AdventureEventTest, OptionsAreEnabledOnlyWhenTheirEffectsMayApply) {
  struct Case {
    std::int32_t type;
    std::vector<std::int32_t> value;
    bool enabled;
  };
  runLogic().updateHP(10, 40);
  runLogic().updateMoney(20);
  runLogic().addCard(11);
  // Paying HP or maximum HP must leave at least 1, so 9 of 10 is allowed and 10 is not, while
  // money may drop to exactly 0. A range is judged by its upper end: 100 % of 20 can be paid. For
  // cards the second number is how many must be there.
  const Case cases[] = {
      {EventEffectType::HP_REM, {10}, false},  // 10 HP cannot pay 10
      {EventEffectType::HP_REM, {9}, true},
      {EventEffectType::HP_MAX_REM, {40}, false},
      {EventEffectType::HP_MAX_REM, {39}, true},
      {EventEffectType::MONEY_REM, {5, 21}, false},  // the highest possible loss must be there
      {EventEffectType::MONEY_REM, {5, 20}, true},
      {EventEffectType::MONEY_REM_PER, {50, 100}, true},
      {EventEffectType::MONEY_REM_PER, {50, 110}, false},  // 110 % of 20 is 22
      {EventEffectType::CARD_REM, {11, 1}, true},          // obtained once in this run
      {EventEffectType::CARD_REM, {11, 2}, false},
      {EventEffectType::MAGIC_WEAPON_REM, {31}, false},
      {EventEffectType::CARD_ADD, {11, 1}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(logic().isValiateEventEffect(c.type, c.value), c.enabled) << "type " << c.type << " " << c.value[0];

  // On a page: HP_REM 10 is disabled at 10 HP and enabled at 11.
  effect(1, EventEffectType::HP_REM, {10});
  dialogue(500, {0, 1, 1});
  show(ModuleEnum::Adventure, {std::int32_t{500}});
  EXPECT_FALSE(model().optionEnabled[0]);
  EXPECT_TRUE(model().optionEnabled[1]);  // no outcomes: nothing to forbid
  logic().clickOption(0);
  EXPECT_EQ(model().currentDialogueId, 500);  // a disabled option does nothing
  // The page is shown again so that its options are checked against the new HP.
  runLogic().updateHP(11, 40);
  show(ModuleEnum::Adventure, {std::int32_t{500}});
  EXPECT_TRUE(model().optionEnabled[0]);
  logic().clickOption(0);
  // The option now applies its effect: 11 − 10 leaves 1.
  EXPECT_EQ(run().hp, 1);
}

TEST_F(AdventureEventTest, AnOptionWithoutOutcomesClosesTheEventAndFinishesTheNode) {
  dialogue(600);
  show(ModuleEnum::Adventure, {std::int32_t{600}});
  // Drops the record of the screen being shown, so that only what the click causes is compared
  // below.
  takeEvents();
  // Options are numbered from 0, so this is the second one; its list is empty.
  logic().clickOption(1);
  EXPECT_EQ(model().currentDialogueId, 0);
  EXPECT_FALSE(logic().isOpen());
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 11", "FinishLevelNode", "hide 4", "show 4"}));
  // The base class puts the hero on node [0, 0], which is the node that gets finished.
  EXPECT_TRUE(ModulesManager::levels->model->levelLayoutData->at(0).at(0).isFinished);
}

TEST_F(AdventureEventTest, AnOptionThatOpensTheScreensCardPickerClosesTheEventOnceThePickIsAnswered) {
  effect(1, EventEffectType::CARD_SEL_REMOVE, {});
  dialogue(620, {0, 1, 1});
  // The screen's picker stays open; a hook that answers at once (the simulator's) holds nothing.
  for (const bool held : {true, false}) {
    // Replaces the picker. Holding keeps the event open after the click until cardChoiceAnswered
    // is called; without it the click itself closes the event, and the later answer must leave it
    // closed.
    logic().selCardToRemove = [&] {
      if (held) logic().holdForCardChoice();
    };
    show(ModuleEnum::Adventure, {std::int32_t{620}});
    // The counter would rise if the click opened another page, even one with the same ID, which
    // comparing dialogue IDs would not reveal.
    const std::uint32_t shown = model().dialoguesShown;
    logic().clickOption(0);
    EXPECT_EQ(logic().isOpen(), held);
    EXPECT_EQ(model().dialoguesShown, shown);  // no dialogue comes after it
    logic().cardChoiceAnswered();
    EXPECT_FALSE(logic().isOpen()) << held;
  }
  // The hook refers to the loop's variable, which is gone by now, so it must not stay installed.
  logic().selCardToRemove = nullptr;
}

TEST_F(AdventureEventTest, OptionsLeadFromDialogueToDialogueApplyingTheirEffects) {
  effect(1, EventEffectType::MONEY_REM_PER, {50});
  dialogue(700, {701, 1, 1});
  dialogue(701, {0, 0, 1});
  runLogic().updateMoney(75);
  show(ModuleEnum::Adventure, {std::int32_t{700}});
  logic().clickOption(0);
  EXPECT_EQ(model().currentDialogueId, 701);
  EXPECT_EQ(run().money, 38);  // 50 % of 75 is 37, toward zero
  EXPECT_TRUE(logic().isOpen());
  EXPECT_FALSE(model().optionEnabled[2]);  // no text: the third button is hidden
  EXPECT_FALSE(model().optionEnabled[3]);  // an event page has no talk bubble
  // Both buttons are disabled, so neither click may end the event; the first option's click
  // afterwards does.
  logic().clickOption(3);
  logic().clickOption(2);
  EXPECT_TRUE(logic().isOpen());
  logic().clickOption(0);
  EXPECT_FALSE(logic().isOpen());
}

TEST_F(AdventureEventTest, AStorySceneTalkBubbleTakesTheFirstOption) {
  // Type 1 makes the page a story scene, which is what enables the bubble at index 3. Clicking it
  // follows the first option's list, here to 711 without an effect.
  dialogue(710, {711, 0, 1}).type = 1;
  dialogue(711).type = 1;
  show(ModuleEnum::Adventure, {std::int32_t{710}});
  EXPECT_TRUE(model().optionEnabled[3]);
  logic().clickOption(3);
  EXPECT_EQ(model().currentDialogueId, 711);
}

TEST_F(AdventureEventTest, LootAsAfterAFightShowsTheLootScreenOverTheEventAndClosingItReturnsToTheDialogue) {
  // The loot is fixed by a chain with one choice at each step: effect 1 names drop 70, which draws
  // from pool 7, which holds only item 41.
  item(41, 2);
  pool(7, {41});
  drop(70, modules::battle::DropItemType::DRUG, 7);
  effect(1, EventEffectType::LOOT_GET_AS_BATTLE, {70});
  dialogue(800, {801, 1, 1});
  dialogue(801, {0, 0, 1});
  // Closing the loot screen can also mean the end of a fight; this state keeps it from being taken
  // for one.
  fight().battleTurnState = modules::battle::BattleTurnState::STARTING;  // no fight is being looted
  show(ModuleEnum::Adventure, {std::int32_t{800}});
  takeEvents();
  logic().clickOption(0);
  ASSERT_EQ(fight().boots.size(), 1u);
  EXPECT_EQ(fight().boots[0]->itemID, 41);
  // No "hide 11" here: the event stays open beneath the loot.
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"show 16"});
  hide(ModuleEnum::BattleLoots);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"hide 16"});  // no end of a fight, no finished node
  EXPECT_TRUE(logic().isOpen());
  // The event has moved on to the dialogue named by the option instead of staying on 800.
  EXPECT_EQ(model().currentDialogueId, 801);
}

TEST_F(AdventureEventTest, AFightOrATreasureTakesTheNodeOverFromTheEvent) {
  effect(1, EventEffectType::BATTLE, {0, 42});
  effect(2, EventEffectType::TREASURE, {70});
  dialogue(900, {0, 1, 1}, {0, 2, 1});
  show(ModuleEnum::Adventure, {std::int32_t{900}});
  takeEvents();
  logic().clickOption(0);
  // With this flag cleared, closing the event does not finish the node, so no "FinishLevelNode"
  // follows "hide 11"; the fight is to do that.
  EXPECT_FALSE(model().showLevelOnCloseView);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 4", "battle 0 42", "hide 11"}));

  // Opens the same dialogue afresh for its second option, since the first has closed the event.
  show(ModuleEnum::Adventure, {std::int32_t{900}});
  takeEvents();
  logic().clickOption(1);
  // The effect's value is handed to the treasure module as its drops.
  EXPECT_EQ(ModulesManager::treasure->logic->dropIDs, std::vector<std::int32_t>{70});
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"show 12", "hide 11"}));
  hide(ModuleEnum::Treasure);  // the treasure finishes the node
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 12", "FinishLevelNode", "hide 4", "show 4"}));
}

TEST_F(AdventureEventTest, HoveringAnOptionTipsTheCardOrMagicWeaponOfItsFirstOutcome) {
  // The item type decides which tip is shown: the default 1 is a card, 3 a magic weapon.
  item(11);
  item(31, 3);
  effect(1, EventEffectType::CARD_ADD, {11, 1});
  // The run does not hold weapon 31, yet its tip must appear: hovering only looks the item up.
  effect(2, EventEffectType::MAGIC_WEAPON_REM, {31, 1});
  dialogue(950, {0, 1, 1}, {0, 2, 1});
  show(ModuleEnum::Adventure, {std::int32_t{950}});
  takeEvents();
  logic().showOptionTip(0);
  ASSERT_EQ(takeEvents(), std::vector<std::string>{"ShowCardTip"});
  // The argument is a pointer to the table row. any_cast needs exactly this type, const included,
  // and throws on any other.
  EXPECT_EQ(std::any_cast<const CardBaseVo*>(lastArgs.at(0))->ID, 11);
  logic().showOptionTip(1);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"ShowCommTip"});
  EXPECT_EQ(lastArgs.size(), 2u);
}

}  // namespace
