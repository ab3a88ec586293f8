// The battle module: the stored kill counts, and what it installs into the run state and the
// localised texts when it is initialised.
#include "battle/battle_module.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.h"
#include "data/multi_language_extensions.h"
#include "platform/player_prefs.h"

using modules::battle::BattleModule;
using modules::battle::BattleTurnState;
using modules::battle::CardInstVo;
using modules::battle::CardKind;

namespace {

// Checks what the battle module stores under the "Battle" key of PlayerPrefs and which readers and
// hooks it installs elsewhere. Of the model, the kill counts alone go through the store, as a JSON
// object keyed by card ID. The readers for card texts and the hurt hook are reached through shared
// static accessors, so a second module replaces what the fixture's module installed, and its end
// empties them.
class BattleModuleTest : public battletest::BattleFixture {};

TEST_F(BattleModuleTest, StoresTheKillCountsPerBaseCard) {
  battle.saveModel();
  // With no kills the entry is still written, holding an empty object.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Battle"), R"({"cardKilledCountDic":{}})");
  model.cardKilledCountDic = {{1001, 3}, {1010, 1}};
  // Set to a nonzero value to show that it stays out of the stored text.
  model.thisTurnHeroHurtCount = 4;
  battle.saveModel();
  EXPECT_EQ(engine::PlayerPrefs::GetString("Battle"), R"({"cardKilledCountDic":{"1001":3,"1010":1}})");
}

TEST_F(BattleModuleTest, LoadingTakesBackTheKillCountsOnly) {
  // The live values differ from the stored ones (101 against 305, 2 against 9), so an unwanted
  // overwrite would be noticed.
  model.usedMapID = {101};
  model.thisTurnHeroHurtCount = 2;
  engine::PlayerPrefs::SetString("Battle", R"({"thisTurnHeroHurtCount": 9, "usedMapID": [305],
      "cardKilledCountDic": {"1001": 3, "2002": 7}, "battleTurnState": 1})");
  battle.loadModel();
  EXPECT_EQ(model.cardKilledCountDic, (std::map<std::int32_t, std::int32_t>{{1001, 3}, {2002, 7}}));
  EXPECT_EQ(model.usedMapID, std::set<std::int32_t>{101});
  EXPECT_EQ(model.thisTurnHeroHurtCount, 2);
  // The test never sets the state, so this is the value the model starts with, not the stored 1.
  EXPECT_EQ(model.battleTurnState, BattleTurnState::STARTING);
}

TEST_F(BattleModuleTest, WithoutAStoredEntryTheLiveCountsStayAndClearingKeepsThemToo) {
  model.cardKilledCountDic = {{1001, 3}};
  battle.saveModel();
  // Clearing removes the stored entry and leaves the live map alone; the load that follows finds
  // no entry and must not empty the map either.
  battle.clearModel();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Battle"));
  EXPECT_EQ(model.cardKilledCountDic.at(1001), 3);
  battle.loadModel();
  EXPECT_EQ(model.cardKilledCountDic.at(1001), 3);
}

TEST_F(BattleModuleTest, ADamagedStoredEntryFailsWithTheKeyAndKeepsTheLiveCounts) {
  struct Case {
    const char* stored;
    const char* error;
  };
  // Each row gives the start of the expected message. 1e999 is too large for a number and already
  // fails as JSON; 1e10 is refused for being a floating value although it has no fraction;
  // 2147483648 is an integer one past the 32-bit maximum and fails on range.
  const Case cases[] = {
      {"{\"cardKilledCountDic\": {", "the stored \"Battle\" is not JSON: "},
      {R"({"cardKilledCountDic": {"1001": 1e999}})", "the stored \"Battle\" is not JSON: "},
      {"3", "the stored \"Battle\" is not a JSON object"},
      {R"({"cardKilledCountDic": [1001, 3]})", "the stored \"Battle\" member \"cardKilledCountDic\" is not an object"},
      {R"({"cardKilledCountDic": {"card": 3}})",
       "the stored \"Battle\" member \"cardKilledCountDic\" names the card \"card\", not a decimal ID"},
      {R"({"cardKilledCountDic": {"1001": "3"}})",
       "the stored \"Battle\" member \"cardKilledCountDic\" holds \"3\", not a whole number"},
      {R"({"cardKilledCountDic": {"1001": 1e10}})",
       "the stored \"Battle\" member \"cardKilledCountDic\" holds 10000000000.0, not a whole number"},
      {R"({"cardKilledCountDic": {"1001": 2147483648}})",
       "the stored \"Battle\" member \"cardKilledCountDic\" holds 2147483648, outside -2147483648..2147483647"},
  };
  // A failed load must leave this count as it is, so the stored text has to be checked in full
  // before the map is replaced.
  model.cardKilledCountDic = {{1001, 1}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetString("Battle", c.stored);
    try {
      battle.loadModel();
      ADD_FAILURE() << c.stored << " was read";
    } catch (const std::runtime_error& e) {
      // Compares the leading part alone, because the JSON rows end where the parser's own wording
      // begins.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.error).size()), c.error) << c.stored;
    }
    EXPECT_EQ(model.cardKilledCountDic, (std::map<std::int32_t, std::int32_t>{{1001, 1}})) << c.stored;
  }
}

TEST_F(BattleModuleTest, CardDescriptionsReadTheTurnCountersAndTheKillsOfTheBaseCard) {
  const LanguageSources& sources = MultiLanguageExtensions::sources();
  // Stops here if a reader is missing, since the lines below call all three.
  ASSERT_TRUE(sources.thisTurnHeroHurtCount && sources.cardKilledCount && sources.thisTurnUsedAttackCard);
  model.thisTurnHeroHurtCount = 2;
  model.cardKilledCountDic = {{1001, 5}};
  model.thisTurnUsedCards = {CardInstVo::create(card(1001, CardKind::ATTACK)),
                             CardInstVo::create(card(1002, CardKind::SKILL)),
                             CardInstVo::create(card(1003, CardKind::ATTACK))};
  EXPECT_EQ(sources.thisTurnHeroHurtCount(), 2);
  EXPECT_EQ(sources.cardKilledCount(1001), 5);
  // A card without an entry counts as zero kills.
  EXPECT_EQ(sources.cardKilledCount(1002), 0);
  EXPECT_EQ(sources.thisTurnUsedAttackCard(), 2);

  // A card's description names its kills through its un-upgraded card.
  LanguageBaseVo text;
  text.ID = "dec_sword";
  text.cnLanguage = std::vector<std::string>{"{0}|{1}|{3}"};
  BaseData::LanguageBaseMap["dec_sword"] = text;
  // The kills are stored under 1001 and the described card is 1101, so {1} gives 5 only through
  // this mapping. {0} is the 2 hurts and {3} the 2 attacks among the three used cards.
  BaseData::CardLevelIDMap[1101] = 1001;
  CardBaseVo upgraded = card(1101, CardKind::ATTACK);
  upgraded.dec = "dec_sword";
  EXPECT_EQ(dec_LAN(upgraded), "2|5|2");
}

TEST_F(BattleModuleTest, ALossOfTheRunsHPCountsAsAHurtOnlyWhileATurnIsFought) {
  struct Case {
    BattleTurnState state;
    std::int32_t change;
    std::int32_t wantHurts;
  };
  const Case cases[] = {
      {BattleTurnState::MY_TURN, -3, 1}, {BattleTurnState::ENEMY_TURN, -3, 1}, {BattleTurnState::STARTING, -3, 0},
      {BattleTurnState::LOOTING, -3, 0}, {BattleTurnState::EXIT, -3, 0},       {BattleTurnState::MY_TURN, 3, 0},
  };
  for (const Case& c : cases) {
    // HP and the count are reset for each row, so no row builds on the one before; a loss of 3
    // leaves 17 and the hero alive.
    topInfo.model->hp = topInfo.model->hpMax = 20;
    model.thisTurnHeroHurtCount = 0;
    model.battleTurnState = c.state;
    topInfo.logic->addHP(c.change);
    EXPECT_EQ(model.thisTurnHeroHurtCount, c.wantHurts) << static_cast<int>(c.state) << " " << c.change;
  }
}

TEST_F(BattleModuleTest, AGoneBattleModuleLeavesNoReadersBehind) {
  { battletest::Initialised<BattleModule> other; }
  // The inner module is gone by now and has emptied the readers it had put in place of the
  // fixture's.
  const LanguageSources& sources = MultiLanguageExtensions::sources();
  EXPECT_FALSE(sources.thisTurnHeroHurtCount || sources.cardKilledCount || sources.thisTurnUsedAttackCard);
  EXPECT_FALSE(modules::topinfo::TopInfoLogic::heroHurtHooks().onHeroHurt);
  topInfo.model->hp = topInfo.model->hpMax = 20;
  // Losing HP must still work with the hook empty.
  topInfo.logic->addHP(-1);
  EXPECT_EQ(topInfo.model->hp, 19);
}

}  // namespace
