// The run state: its stored form, HP and money rules, the deck, the personality axes and their
// names, and the hurt of the hero in a fought turn.
#include "run/top_info_module.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include <array>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "run/passport_module.h"
#include "support/test_game.h"

using modules::topinfo::TopInfoEvent;
using modules::topinfo::TopInfoLogic;
using modules::topinfo::TopInfoModel;
using modules::topinfo::TopInfoModule;

namespace {

using Axes = std::array<std::int32_t, 3>;

// Every event of the run state, in dispatch order.
struct EventLog {
  // Kept as copies, so that a test can still read the payloads after the dispatch is over.
  std::vector<kestrel::basic::EventData> events;

  // The listeners hold this pointer, so a log must stay at the address where it was built.
  explicit EventLog(kestrel::basic::EventDispatcher& dispatcher) {
    for (const char* name : {TopInfoEvent::UpdateName, TopInfoEvent::UpdateHP, TopInfoEvent::UpdateMoney,
                             TopInfoEvent::CardDelete, TopInfoEvent::UpdatePerspnality})
      dispatcher.AddEventListener(name, kestrel::basic::Listener::of(this, &EventLog::record));
  }
  void record(kestrel::basic::EventData& e) { events.push_back(e); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.eventType);
    return out;
  }
};

// A module whose model and service exist from its construction on.
template <class M>
struct Initialised : M {
  // Running init in the constructor matters for the fixture below, whose later members bind
  // references to *module.model and *module.logic while it is still being built.
  Initialised() { this->init(); }
};

// Tests change the run through logic and read the result from model, while log shows which events
// went out. The global module pointers and the data tables are shared by the whole process, so the
// fixture sets them up before each test and clears them afterwards.
class TopInfoModuleTest : public ::testing::Test {
 protected:
  TopInfoModuleTest() {
    resetTables();
    ModulesManager::passport = &passport;
    ModulesManager::topInfo = &module;
  }
  // The pointers are cleared before the members they point to are destroyed. The hooks have to go
  // as well, because a test may have installed lambdas that refer to its own local variables.
  ~TopInfoModuleTest() override {
    ModulesManager::passport = nullptr;
    ModulesManager::topInfo = nullptr;
    TopInfoLogic::heroHurtHooks() = {};
    resetTables();
  }
  static void resetTables() {
    BaseData::LanguageBaseMap.clear();
    BaseData::CardBaseMap.clear();
  }

  // Writes the fields directly, past the service, so it sends no event and applies no limits.
  // Tests use it to set a starting point without disturbing the log.
  void setRun(std::int32_t hp, std::int32_t hpMax, std::int32_t money = 0) {
    model.hp = hp;
    model.hpMax = hpMax;
    model.money = money;
  }

  // The order is needed: module must be initialised before model and logic can refer into it, and
  // log registers with a dispatcher that belongs to game.
  testsupport::TestGame game;
  Initialised<modules::passport::PassportModule> passport;
  Initialised<TopInfoModule> module;
  TopInfoModel& model = *module.model;
  TopInfoLogic& logic = *module.logic;
  EventLog log{game.dispatchers.global};
};

TEST_F(TopInfoModuleTest, SavesTheWholeRunStateWithEmptyListsAsNull) {
  module.saveModel();
  // An empty name, list or tally is written as null, while the personality keeps its three
  // numbers. A roleJobID of -1 stands for no role.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"),
            R"({"name":null,"hp":0,"hpMax":0,"money":0,"myCards":null,"magicWeapons":null,)"
            R"("personality":[0,0,0],"roleJobID":-1,"cardGetCountDic":null})");

  setRun(30, 40, 120);
  model.myCards = {1001, 1002, 1001};
  model.magicWeapons = {3001};
  model.personality = {5, 0, -7};
  model.roleJobID = 2;
  model.cardGetCountDic = {{1001, 2}, {1002, 1}};
  module.saveModel();
  // The deck keeps its order and its duplicates. The tally's card IDs become strings because JSON
  // object keys can be nothing else.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"),
            R"({"name":null,"hp":30,"hpMax":40,"money":120,"myCards":[1001,1002,1001],"magicWeapons":[3001],)"
            R"("personality":[5,0,-7],"roleJobID":2,"cardGetCountDic":{"1001":2,"1002":1}})");

  logic.updateName("wanderer");
  EXPECT_EQ(log.names(), std::vector<std::string>{"UpdateName"});
  module.saveModel();
  // The first 19 characters are exactly the opening brace and the name member with its comma, so
  // the rest of the state plays no part here.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo").substr(0, 19), R"({"name":"wanderer",)");
}

TEST_F(TopInfoModuleTest, LoadsAStoredRunButNotItsName) {
  // The members come in another order than they are saved in, with a null list and an unknown
  // member "seenBy". Loading goes by member name, reads null as empty and ignores what it does not
  // know.
  engine::PlayerPrefs::SetString("TopInfo", R"({"cardGetCountDic": {"1002": 3}, "roleJobID": 4, "name": "wanderer",
      "personality": [1, -2, 3], "magicWeapons": null, "myCards": [1002, 1002], "money": 75, "hpMax": 50,
      "hp": 44, "seenBy": "a later version"})");
  module.loadModel();
  EXPECT_EQ(model.name, "");
  EXPECT_EQ(model.hp, 44);
  EXPECT_EQ(model.hpMax, 50);
  EXPECT_EQ(model.money, 75);
  EXPECT_EQ(model.myCards, (std::vector<std::int32_t>{1002, 1002}));
  EXPECT_TRUE(model.magicWeapons.empty());
  EXPECT_EQ(model.personality, (Axes{1, -2, 3}));
  EXPECT_EQ(model.roleJobID, 4);
  EXPECT_EQ(model.cardGetCountDic, (std::map<std::int32_t, std::int32_t>{{1002, 3}}));
  // The money goes through the service twice: reset, then the stored amount.
  EXPECT_EQ(log.names(), (std::vector<std::string>{"UpdateMoney", "UpdateMoney"}));
}

TEST_F(TopInfoModuleTest, WhatIsSavedLoadsBackAfterTheModelWasReset) {
  setRun(12, 60, 9);
  model.myCards = {1003};
  model.magicWeapons = {3002, 3001};
  model.personality = {-1, 2, 0};
  model.roleJobID = 3;
  model.cardGetCountDic = {{1003, 1}};
  module.saveModel();
  // A second module plays the part of the restarted game: it starts from an empty model and can
  // get its values only from the store.
  Initialised<TopInfoModule> restarted;
  ModulesManager::topInfo = &restarted;
  restarted.loadModel();
  EXPECT_EQ(restarted.model->hp, 12);
  EXPECT_EQ(restarted.model->hpMax, 60);
  EXPECT_EQ(restarted.model->money, 9);
  EXPECT_EQ(restarted.model->myCards, model.myCards);
  EXPECT_EQ(restarted.model->magicWeapons, model.magicWeapons);
  EXPECT_EQ(restarted.model->personality, model.personality);
  EXPECT_EQ(restarted.model->roleJobID, 3);
  EXPECT_EQ(restarted.model->cardGetCountDic, model.cardGetCountDic);
  // restarted is destroyed at the end of this body, before the fixture's destructor runs, so the
  // global pointer goes back to the module that is still alive.
  ModulesManager::topInfo = &module;
}

TEST_F(TopInfoModuleTest, ClearingRemovesTheStoredRunSoThatTheNextStartHasNone) {
  setRun(30, 40, 5);
  model.myCards = {1001};
  model.roleJobID = 1;
  module.saveModel();
  module.clearModel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));
  EXPECT_EQ(model.roleJobID, 1);  // the run in memory stays until the next load
  // With no stored key, loading resets the model instead of failing, which is how the old run
  // finally leaves memory.
  module.loadModel();
  EXPECT_EQ(model.roleJobID, -1);
  EXPECT_TRUE(model.myCards.empty());
  EXPECT_EQ(model.hp, 0);
  EXPECT_EQ(model.money, 0);
}

TEST_F(TopInfoModuleTest, ADamagedStoredRunFailsWithTheKeyAndLeavesTheResetModel) {
  struct Case {
    const char* stored;
    const char* error;
  };
  // 1e999 is too large for a double, so the parser itself refuses it. 1e10 parses as a floating
  // number and is refused as no whole number, while the integer 4294967297 is refused by range; it
  // is 2^32 + 1 and would wrap to 1. -2147483649 lies one below the smallest 32-bit value.
  const Case cases[] = {
      {"{hp: 1", "the stored \"TopInfo\" is not JSON: "},
      {R"({"hp": 1e999})", "the stored \"TopInfo\" is not JSON: "},
      {"[1, 2]", "the stored \"TopInfo\" is not a JSON object"},
      {R"({"hp": 3, "personality": [1, 2]})", "the stored \"TopInfo\" member \"personality\" is not three numbers"},
      {R"({"myCards": "1001"})", "the stored \"TopInfo\" member \"myCards\" is not a list of numbers"},
      {R"({"myCards": [1001, "x"]})", "the stored \"TopInfo\" member \"myCards\" holds \"x\", not a whole number"},
      {R"({"myCards": [1.02e20]})", "the stored \"TopInfo\" member \"myCards\" holds 1.02e+20, not a whole number"},
      {R"({"hp": 1e10})", "the stored \"TopInfo\" member \"hp\" holds 10000000000.0, not a whole number"},
      {R"({"money": 4294967297})",
       "the stored \"TopInfo\" member \"money\" holds 4294967297, outside -2147483648..2147483647"},
      {R"({"personality": [0, -2147483649, 0]})",
       "the stored \"TopInfo\" member \"personality\" holds -2147483649, outside -2147483648..2147483647"},
      {R"({"cardGetCountDic": {"1001": 1e10}})",
       "the stored \"TopInfo\" member \"cardGetCountDic\" holds 10000000000.0, not a whole number"},
      {R"({"cardGetCountDic": {"10a": 1}})",
       "the stored \"TopInfo\" member \"cardGetCountDic\" names the card \"10a\", not a decimal ID"},
  };
  for (const Case& c : cases) {
    // Values other than the defaults, set again for each case, so that the 0 and -1 below prove
    // that the model was reset and not merely left alone. The case with "hp": 3 and a bad
    // personality also ends at 0: a failed load keeps nothing it has read.
    setRun(30, 40, 5);
    model.roleJobID = 2;
    engine::PlayerPrefs::SetString("TopInfo", c.stored);
    try {
      module.loadModel();
      ADD_FAILURE() << c.stored << " was read";
    } catch (const std::runtime_error& e) {
      // Compared only over the length of the expected text, since the parser adds its own details
      // after "is not JSON: ".
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.error).size()), c.error) << c.stored;
    }
    EXPECT_EQ(model.hp, 0) << c.stored;
    EXPECT_EQ(model.roleJobID, -1) << c.stored;
  }
}

TEST_F(TopInfoModuleTest, HPStaysBetweenZeroAndItsMaximum) {
  struct Case {
    std::int32_t hp, hpMax;
    void (*change)(TopInfoLogic&);
    std::int32_t wantHp, wantHpMax;
  };
  // Two effects can meet in one change. At 38/40 a loss of 5 from the maximum gives 35, and the HP
  // is pulled down to it; at 10/40 the same loss leaves the HP alone. A loss of 45 stops the
  // maximum at 0 and takes the HP with it. updateHP limits the maximum first and then the HP, so
  // (70, 50) becomes 50/50.
  const Case cases[] = {
      {30, 40, [](TopInfoLogic& l) { l.addHP(20); }, 40, 40},
      {30, 40, [](TopInfoLogic& l) { l.addHP(-50); }, 0, 40},
      {30, 40, [](TopInfoLogic& l) { l.addHPMax(5); }, 35, 45},   // a gain also heals
      {38, 40, [](TopInfoLogic& l) { l.addHPMax(-5); }, 35, 35},  // a loss lowers the maximum only
      {10, 40, [](TopInfoLogic& l) { l.addHPMax(-5); }, 10, 35},
      {10, 40, [](TopInfoLogic& l) { l.addHPMax(-45); }, 0, 0},
      {10, 40, [](TopInfoLogic& l) { l.updateHP(-3, -1); }, 0, 0},
      {10, 40, [](TopInfoLogic& l) { l.updateHP(70, 50); }, 50, 50},
  };
  for (const Case& c : cases) {
    setRun(c.hp, c.hpMax);
    log.events.clear();
    c.change(logic);
    EXPECT_EQ(model.hp, c.wantHp) << c.hp << "/" << c.hpMax << " -> " << c.wantHp << "/" << c.wantHpMax;
    EXPECT_EQ(model.hpMax, c.wantHpMax) << c.hp << "/" << c.hpMax << " -> " << c.wantHp << "/" << c.wantHpMax;
    // One event goes out for each call, also where a limit cut the change short.
    EXPECT_EQ(log.names(), std::vector<std::string>{"UpdateHP"});
  }
  setRun(30, 40);
  // Having exactly the amount asked for is enough, here and for money below.
  EXPECT_TRUE(logic.haveHP(30));
  EXPECT_FALSE(logic.haveHP(31));
  EXPECT_TRUE(logic.haveHPMax(40));
  EXPECT_FALSE(logic.haveHPMax(41));
}

TEST_F(TopInfoModuleTest, PayingNeedsEnoughMoneyWhileALossTakesWhatThereIs) {
  setRun(1, 1, 49);
  // A refused payment changes nothing and sends no event, so the caller has to look at the return
  // value to learn of it.
  EXPECT_FALSE(logic.costMoney(50));
  EXPECT_EQ(model.money, 49);
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(logic.haveMoney(49));
  EXPECT_FALSE(logic.haveMoney(50));

  EXPECT_TRUE(logic.costMoney(49));
  EXPECT_EQ(model.money, 0);
  EXPECT_EQ(log.names(), std::vector<std::string>{"UpdateMoney"});

  logic.updateMoney(30);
  // 30 - 70 would be -40, but a loss stops at 0. costMoney would have refused the same amount.
  logic.lostMoney(70);
  EXPECT_EQ(model.money, 0);
  logic.addMoney(-20);  // only a loss is floored
  EXPECT_EQ(model.money, -20);
  // The four events are the payment, the update, the loss and the addition; the loss sends one
  // even though it was cut short.
  EXPECT_EQ(log.events.size(), 4u);
}

TEST_F(TopInfoModuleTest, MoneyPersonalityAndHPSaturateInsteadOfOverflowing) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMoney = TopInfoModel::kMoneyLimit;
  constexpr std::int32_t kAxis = TopInfoModel::kPersonalityLimit;
  // The last four members are the state expected after the change, so a case also shows that the
  // fields it does not touch stay as they were.
  struct Case {
    const char* what;
    void (*change)(TopInfoLogic&);
    std::int32_t money;
    std::array<std::int32_t, 3> personality;
    std::int32_t hp, hpMax;
  };
  // The smallest 32-bit value has no positive counterpart, so subtracting it must not be done by
  // negating it in 32 bits. Losing it from 50 is a gain of 2147483648 and ends at the money limit.
  // As a price it is below the 50 held, so the payment succeeds and has the same effect. Raising
  // the maximum also heals, so both HP values end at the largest integer.
  const Case cases[] = {
      {"add money", [](TopInfoLogic& l) { l.addMoney(kMax); }, kMoney, {1, 2, 3}, 30, 40},
      {"add a debt", [](TopInfoLogic& l) { l.addMoney(kMin); }, -kMoney, {1, 2, 3}, 30, 40},
      {"lose a negative sum", [](TopInfoLogic& l) { l.lostMoney(kMin); }, kMoney, {1, 2, 3}, 30, 40},
      {"pay a negative price", [](TopInfoLogic& l) { EXPECT_TRUE(l.costMoney(kMin)); }, kMoney, {1, 2, 3}, 30, 40},
      {"set money", [](TopInfoLogic& l) { l.updateMoney(kMax); }, kMoney, {1, 2, 3}, 30, 40},
      {"add personality", [](TopInfoLogic& l) { l.addPersonality({kMax, kMin, 5}); }, 50, {kAxis, -kAxis, 8}, 30, 40},
      {"set personality", [](TopInfoLogic& l) { l.updatePersonality({kMin, 0, kMax}); }, 50, {-kAxis, 0, kAxis}, 30, 40},
      {"heal", [](TopInfoLogic& l) { l.addHP(kMax); }, 50, {1, 2, 3}, 40, 40},
      {"hurt", [](TopInfoLogic& l) { l.addHP(kMin); }, 50, {1, 2, 3}, 0, 40},
      {"raise the maximum", [](TopInfoLogic& l) { l.addHPMax(kMax); }, 50, {1, 2, 3}, kMax, kMax},
      {"lower the maximum", [](TopInfoLogic& l) { l.addHPMax(kMin); }, 50, {1, 2, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    setRun(30, 40, 50);
    model.personality = {1, 2, 3};
    c.change(logic);
    EXPECT_EQ(model.money, c.money) << c.what;
    EXPECT_EQ(model.personality, c.personality) << c.what;
    EXPECT_EQ(model.hp, c.hp) << c.what;
    EXPECT_EQ(model.hpMax, c.hpMax) << c.what;
  }
}

TEST_F(TopInfoModuleTest, ObtainedCardsJoinTheDeckTheProgressRecordAndTheTally) {
  // One call writes to three places: the deck keeps both copies of 1001, the progress record is a
  // set and holds it once, and the tally counts 2. A card not yet obtained reads as 0.
  logic.addCard(1001);
  logic.addCard(1002);
  logic.addCard(1001);
  EXPECT_EQ(model.myCards, (std::vector<std::int32_t>{1001, 1002, 1001}));
  EXPECT_EQ(passport.model->gotCards, (std::set<std::int32_t>{1001, 1002}));
  EXPECT_EQ(logic.getCardGetCount(1001), 2);
  EXPECT_EQ(logic.getCardGetCount(1002), 1);
  EXPECT_EQ(logic.getCardGetCount(1003), 0);
  // Adding a card sends none of the events logged here, unlike removing one.
  EXPECT_TRUE(log.events.empty());
}

TEST_F(TopInfoModuleTest, RemovingACardTakesItsFirstCopyAndReportsTheIDWhenAsked) {
  model.myCards = {1002, 1001, 1003, 1001};
  // The copy at index 1 goes and the one at the end stays, so the order of the other cards is
  // kept.
  logic.removeCard(1001, true);
  EXPECT_EQ(model.myCards, (std::vector<std::int32_t>{1002, 1003, 1001}));
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].eventType, "CardDelete");
  EXPECT_EQ(log.events[0].intVal, 1001);

  // With false the card is removed just the same, but no event goes out.
  logic.removeCard(1001, false);
  EXPECT_EQ(model.myCards, (std::vector<std::int32_t>{1002, 1003}));
  EXPECT_EQ(log.events.size(), 1u);

  logic.removeCard(1009, true);  // not held: the deck stays, the event still goes out
  EXPECT_EQ(model.myCards, (std::vector<std::int32_t>{1002, 1003}));
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[1].intVal, 1009);
}

TEST_F(TopInfoModuleTest, PersonalityEventsCarryThePassedValuesNotTheTotals) {
  logic.updatePersonality({10, -4, 2});
  logic.addPersonality({0, 5, 0});
  // The second change adds to the first: 10 + 0, -4 + 5 and 2 + 0. A listener that needs these
  // totals has to read the model, because the event holds just what was passed.
  EXPECT_EQ(model.personality, (Axes{10, 1, 2}));
  ASSERT_EQ(log.events.size(), 2u);
  for (const auto& e : log.events) {
    EXPECT_EQ(e.eventType, "UpdatePerspnality");
    // The three axes travel as one array in a single argument, not as three arguments.
    EXPECT_EQ(e.aryVal.size(), 1u);
  }
  EXPECT_EQ(log.events[0].dataAs<Axes>(), (Axes{10, -4, 2}));
  EXPECT_EQ(log.events[1].dataAs<Axes>(), (Axes{0, 5, 0}));
}

TEST_F(TopInfoModuleTest, AnAxisIsNamedByItsSignAndZeroCountsAsNegative) {
  LanguageBaseVo names;
  names.ID = "txt_tips_20";
  // The first three names are for the positive side of axes 0 to 2, the last three for the other
  // side. The index is the axis, plus 3 when the value is not above zero: axis 1 at 0 gives 4,
  // axis 2 at -3 gives 5.
  names.cnLanguage = std::vector<std::string>{"仁心", "刚毅", "淡泊", "冷漠", "怯懦", "贪欲"};
  BaseData::LanguageBaseMap["txt_tips_20"] = names;
  EXPECT_EQ(TopInfoModel::personalityNames().size(), 6u);
  model.personality = {12, 0, -3};
  EXPECT_EQ(model.personalityName(0), "仁心");
  EXPECT_EQ(model.personalityName(1), "怯懦");
  EXPECT_EQ(model.personalityName(2), "贪欲");
  // Only the sign counts: 300 picks the same name as 1 would.
  model.personality = {-1, 1, 300};
  EXPECT_EQ(model.personalityName(0), "冷漠");
  EXPECT_EQ(model.personalityName(1), "刚毅");
  EXPECT_EQ(model.personalityName(2), "淡泊");
}

TEST_F(TopInfoModuleTest, AnAxisWithoutItsNameIsEmptyAndLogged) {
  LanguageBaseVo names;
  names.ID = "txt_tips_20";
  // The negative half is left out. Axis 1 at -1 needs index 1 + 3 = 4, which the list doesn't
  // have, while axis 0 at 1 still finds index 0.
  names.cnLanguage = std::vector<std::string>{"仁心", "刚毅", "淡泊"};
  BaseData::LanguageBaseMap["txt_tips_20"] = names;
  engine::Log::Capture cap;
  model.personality = {1, -1, 0};
  EXPECT_EQ(model.personalityName(0), "仁心");
  EXPECT_EQ(model.personalityName(1), "");
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_TRUE(cap.contains("'txt_tips_20' has no personality name 4"));
}

TEST_F(TopInfoModuleTest, ALossInAFoughtTurnIsAHurtOfTheHeroBeforeTheHPChanges) {
  struct Case {
    bool inTurn;
    std::int32_t change;
    int wantHurts;
  };
  std::vector<std::int32_t> hpAtHurt;
  bool inTurn = false;
  // inTurn is captured by reference, so the loop can switch it without installing the hooks again.
  // The HP is recorded at the moment of the call, which makes the order of hook and loss visible.
  TopInfoLogic::heroHurtHooks() = {.inBattleTurn = [&inTurn] { return inTurn; },
                                   .onHeroHurt = [&] { hpAtHurt.push_back(model.hp); }};
  // A hurt needs both a running turn and a change below zero: the loss outside a turn, the gain
  // and the change of 0 must not count.
  for (const Case& c : {Case{true, -5, 1}, Case{false, -5, 0}, Case{true, 5, 0}, Case{true, 0, 0}}) {
    setRun(30, 40);
    hpAtHurt.clear();
    inTurn = c.inTurn;
    logic.addHP(c.change);
    EXPECT_EQ(hpAtHurt.size(), static_cast<std::size_t>(c.wantHurts)) << c.inTurn << " " << c.change;
    if (c.wantHurts) {
      EXPECT_EQ(hpAtHurt[0], 30);  // counted before the loss is applied
    }
    // The changes are small enough to stay between 0 and 40, so no limit blurs the sum.
    EXPECT_EQ(model.hp, 30 + c.change);
  }
  // Other losses are no hurts, even in a turn.
  inTurn = true;
  hpAtHurt.clear();
  // This lowers the HP from 30 to 10, yet it sets a value rather than applying a loss, so the hook
  // stays silent.
  logic.updateHP(10, 40);
  logic.addHPMax(-5);
  EXPECT_TRUE(hpAtHurt.empty());
}

TEST_F(TopInfoModuleTest, WithoutABattleALossIsOnlyALoss) {
  setRun(30, 40);
  // No hooks are installed here, so addHP has to get by without them.
  logic.addHP(-5);
  EXPECT_EQ(model.hp, 25);
}

TEST_F(TopInfoModuleTest, MagicWeaponRecordsComeInTheOrderHeldAndUnknownIDsAreReported) {
  CardBaseVo bell;
  bell.ID = 3001;
  CardBaseVo gourd;
  gourd.ID = 3002;
  BaseData::CardBaseMap[3001] = bell;
  BaseData::CardBaseMap[3002] = gourd;
  // 3999 has no record. It is skipped and logged, so the result can be shorter than magicWeapons
  // and its positions need not match. The order is the one held, not that of the IDs.
  model.magicWeapons = {3002, 3999, 3001};
  engine::Log::Capture cap;
  const std::vector<const CardBaseVo*> vos = model.getMagicWeaponVos();
  ASSERT_EQ(vos.size(), 2u);
  EXPECT_EQ(vos[0]->ID, 3002);
  EXPECT_EQ(vos[1]->ID, 3001);
  EXPECT_TRUE(cap.contains("magic weapon 3999 of the run is not in the card table"));
}

TEST_F(TopInfoModuleTest, TheRunsRoleIsReadByTheLocalisedTexts) {
  model.roleJobID = 3;
  // The test installs no source itself; it has to be in place once the fixture is built. It is
  // checked before the call, and the call reads the role as it is at that moment, not as it was
  // when the source was set.
  ASSERT_TRUE(MultiLanguageExtensions::sources().roleJobID);
  EXPECT_EQ(MultiLanguageExtensions::sources().roleJobID(), 3);
}

}  // namespace
