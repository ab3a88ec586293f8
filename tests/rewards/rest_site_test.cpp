// The rest site: healing a share of max HP, upgrading the first copy of a card, and where leaving
// it goes.
#include <gtest/gtest.h>

#include "adventure_world.h"

namespace {

class RestSiteTest : public rewardstest::RewardsWorld {
 protected:
  RestSiteTest() { BaseData::GlobalBaseMap[200].intValue = 30; }
  static modules::rest::RestLogic& logic() { return *ModulesManager::rest->logic; }
};

TEST_F(RestSiteTest, HealingGivesTheShareOfMaxHPRoundedDownAndCappedAtMax) {
  runLogic().updateHP(30, 75);
  EXPECT_EQ(logic().getAddHP(), 22);  // 30 × 75 / 100 = 22.5
  logic().addHP();
  EXPECT_EQ(run().hp, 52);
  runLogic().updateHP(70, 75);
  logic().addHP();
  EXPECT_EQ(run().hp, 75);
}

TEST_F(RestSiteTest, WithoutTheHealRecordTheSiteHealsNothingAndSaysWhy) {
  BaseData::GlobalBaseMap.clear();
  EXPECT_EQ(logic().getAddHP(), 0);
  EXPECT_TRUE(log.contains("the rest site heals nothing: global record 200 is not in the global table"));
}

TEST_F(RestSiteTest, UpgradingChangesOnlyTheFirstCopyInPlace) {
  item(11).levelCard = 12;
  item(12);
  item(13);  // no upgrade
  for (std::int32_t id : {13, 11, 11}) runLogic().addCard(id);
  EXPECT_EQ(logic().upgradableCards(), (std::vector<std::int32_t>{11, 11}));
  logic().levelUpCard(11);
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{13, 12, 11}));
  EXPECT_TRUE(gotCards().contains(12));
  logic().levelUpCard(13);  // cannot be upgraded
  logic().levelUpCard(99);  // not held
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{13, 12, 11}));
}

TEST_F(RestSiteTest, LeavingARestSiteOfTheMapFinishesTheNode) {
  show(ModuleEnum::Rest);
  takeEvents();
  hide(ModuleEnum::Rest);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"hide 9", "FinishLevelNode", "hide 4", "show 4"}));
  hide(ModuleEnum::Rest);  // a second hide of a closed site finishes nothing
  EXPECT_EQ(takeEvents(), std::vector<std::string>{"hide 9"});
}

}  // namespace
