// Progress across runs (stored form, unlocking, the cleared-run record), new runs and entering
// them, and the start menu's start or continue.
#include "run/passport_module.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/player_prefs.h"
#include "run/passport_world.h"

using modules::passport::PassportModel;
using passporttest::Shown;

namespace {

using Ids = std::set<std::int32_t>;
constexpr const char* kShow = kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW;
constexpr const char* kHide = kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW;

class PassportModuleTest : public passporttest::PassportWorld {
 protected:
  // The base class constructor has already created the modules when these references are bound.
  // They are used across loads and clears, which therefore must change the model objects in place
  // and not replace them.
  modules::passport::PassportModel& progress = *passport->model;
  modules::passport::PassportLogic& logic = *passport->logic;
  modules::topinfo::TopInfoModel& run = *topInfo->model;

  // Role 1 with what a run needs to be continued: HP and a deck of a known card.
  RoleBaseVo& playableRole() {
    BaseData::CardBaseMap[1001].ID = 1001;
    RoleBaseVo& playable = role(1, 0);
    playable.propSn = 30;
    playable.card = std::vector<std::int32_t>{1001};
    return playable;
  }

  // The map has moved on to `chapter` when the node is finished.
  void finishNode(std::int32_t roleID, std::int32_t chapter) {
    // The role set here is the one credited when the event turns out to end the run.
    run.roleJobID = roleID;
    levels->model->currentChapter = chapter;
    // The checks follow straight after this call, so the listeners must have done their work by
    // the time DispatchEvent returns.
    game.dispatchers.global.DispatchEvent(modules::levels::LevelsEvent::FinishLevelNode, kestrel::basic::Args{});
  }
};

// The sets are ordered, so {1002, 1001} is stored as [1001,1002]. Clearing all modules removes the
// run, which turns hasRole false, but leaves the two PP_ keys for the next load.
TEST_F(PassportModuleTest, StoresBothSetsAsArraysThatNoClearRemoves) {
  progress.gotCards = {1002, 1001};
  progress.stageClearedRoles = {3};
  ModulesManager::saveModel();
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_GotCards"), "[1001,1002]");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[3]");
  ASSERT_TRUE(PassportModel::hasRole());

  ModulesManager::cleaModel();
  EXPECT_FALSE(PassportModel::hasRole());
  // A value that is not in the store: loading has to replace the set, not merge into it, so 7 must
  // be gone afterwards.
  progress.gotCards = {7};
  ModulesManager::loadModel();
  EXPECT_EQ(progress.gotCards, (Ids{1001, 1002}));
  EXPECT_EQ(progress.stageClearedRoles, (Ids{3}));
}

TEST_F(PassportModuleTest, LoadingWithoutKeysEmptiesTheSets) {
  progress.gotCards = {1};
  progress.stageClearedRoles = {2};
  passport->loadModel();
  EXPECT_TRUE(progress.gotCards.empty());
  EXPECT_TRUE(progress.stageClearedRoles.empty());
}

// Text that is no array gives the plain message, while a bad entry adds what it holds. In the last
// case 3 is a good entry read before the bad one and must not stay behind. 4294967297 is 2^32 + 1,
// which would pass as 1 if it were cut to 32 bits.
TEST_F(PassportModuleTest, ADamagedStoredSetIsRefusedWithItsKey) {
  const std::string refused = "the stored \"PP_StageClearedRoles\" is not an array of whole numbers";
  const struct {
    const char* damaged;
    std::string error;
  } cases[] = {
      {"{\"1\": 2}", refused},
      {"not json", refused},
      {"[1, \"two\"]", refused + ": its entry holds \"two\", not a whole number"},
      {"[1.5]", refused + ": its entry holds 1.5, not a whole number"},
      {"[1.02e20]", refused + ": its entry holds 1.02e+20, not a whole number"},
      {"[3, 4294967297]", refused + ": its entry holds 4294967297, outside -2147483648..2147483647"},
  };
  for (const auto& c : cases) {
    // Filled before each load, so that the empty set checked below is the work of the load and not
    // a leftover of the previous case.
    progress.stageClearedRoles = {2};
    engine::PlayerPrefs::SetString("PP_StageClearedRoles", c.damaged);
    try {
      passport->loadModel();
      ADD_FAILURE() << c.damaged << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.error) << c.damaged;
    }
    EXPECT_TRUE(progress.stageClearedRoles.empty()) << c.damaged;  // no half-read set
    EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), c.damaged);
  }
}

// Type 0 is open from the start. Type 1 needs every listed role cleared: {1} is not enough for
// role 2, {1, 3} is. Type 2 needs a number of cleared roles, whichever they are: both {1, 3} and
// {2, 4} reach the 2 of role 3. An unknown type, a missing count and a role that is not in the
// table all stay locked.
TEST_F(PassportModuleTest, UnlockTypesDecideWhichRolesAreLocked) {
  role(1, 0);
  role(2, 1, {1, 3});
  role(3, 2, {2});
  role(4, 7);
  role(5, 2);  // a count to reach is missing
  struct Case {
    Ids cleared;
    std::array<bool, 6> locked;  // roles 1..5 and a role missing from the table
  };
  const std::vector<Case> cases = {
      {{}, {false, true, true, true, true, true}},
      {{1}, {false, true, true, true, true, true}},
      {{1, 3}, {false, false, false, true, true, true}},
      {{2, 4}, {false, true, false, true, true, true}},
  };
  for (const Case& c : cases) {
    progress.stageClearedRoles = c.cleared;
    // Role 6 is never added to the table; the array starts at role 1, hence id - 1.
    for (int id = 1; id <= 6; ++id)
      EXPECT_EQ(logic.isLockedJob(id), c.locked[static_cast<std::size_t>(id - 1)])
          << "role " << id << " with " << c.cleared.size() << " cleared";
  }
}

// Role 3 opens at two cleared roles, which makes the size of the set visible: role 1 finishing
// twice leaves it at 1 and role 3 locked, then role 2 brings it to 2.
TEST_F(PassportModuleTest, ClearingTheLastChapterRecordsTheRoleOnceAndStoresTheProgress) {
  role(3, 2, {2});
  // Chapter 1 is the only chapter in the table. A map that has moved on to chapter 2 is therefore
  // past the end, which is what counts as clearing the run.
  BaseData::LevelsBaseMap[1] = {LevelsBaseVo{}};

  finishNode(1, 1);  // the chapter goes on
  EXPECT_TRUE(progress.stageClearedRoles.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PP_StageClearedRoles"));

  finishNode(1, 2);
  finishNode(1, 2);  // the same role clearing twice counts once
  EXPECT_EQ(progress.stageClearedRoles, (Ids{1}));
  EXPECT_TRUE(logic.isLockedJob(3));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));  // only the progress is saved

  finishNode(2, 2);
  EXPECT_FALSE(logic.isLockedJob(3));
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[1,2]");
}

// The deck keeps its duplicate 1001, while the collected set takes each ID once and adds the magic
// weapon: {5} becomes {5, 1001, 1002, 3001}. Both HP values come from propSn, and the personality
// is taken over as passed.
TEST_F(PassportModuleTest, CreatingARoleStartsAndSavesTheRunFromTheRoleRecord) {
  RoleBaseVo& r = role(2, 0);
  r.card = {1001, 1001, 1002};
  r.magicWeapon = {3001};
  r.InitialCoin = 99;
  r.propSn = 70;
  progress.gotCards = {5};
  // Leftovers of an earlier run, which the new one must overwrite.
  run.cardGetCountDic = {{1001, 4}};
  run.hp = 3;

  logic.createRole(2, {4, -1, -20});
  EXPECT_EQ(run.myCards, (std::vector<std::int32_t>{1001, 1001, 1002}));
  EXPECT_EQ(run.magicWeapons, (std::vector<std::int32_t>{3001}));
  EXPECT_EQ(run.roleJobID, 2);
  EXPECT_TRUE(run.cardGetCountDic.empty());
  EXPECT_EQ(run.personality, (std::array<std::int32_t, 3>{4, -1, -20}));
  EXPECT_EQ(run.money, 99);
  EXPECT_EQ(run.hp, 70);
  EXPECT_EQ(run.hpMax, 70);
  EXPECT_EQ(progress.gotCards, (Ids{5, 1001, 1002, 3001}));
  EXPECT_TRUE(PassportModel::hasRole());
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_GotCards"), "[5,1001,1002,3001]");
  // Creating a role announces only the update; the login event belongs to loginRole.
  EXPECT_EQ(events, std::vector<std::string>{"EVENT_ROLE_UPDATE"});
}

// The lookup has to fail before anything is saved, or the start menu would find a run to continue.
TEST_F(PassportModuleTest, CreatingAnUnknownRoleFailsNamingIt) {
  try {
    logic.createRole(9, {0, 0, 0});
    ADD_FAILURE() << "role 9 was created";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "createRole: role 9 is not in the role table");
  }
  EXPECT_FALSE(PassportModel::hasRole());
}

TEST_F(PassportModuleTest, LoggingInShowsTheMapTheTopBarAndTheMagicWeaponsThenAnnouncesIt) {
  logic.loginRole();
  EXPECT_EQ(shown, (std::vector<Shown>{{kShow, 4}, {kShow, 6}, {kShow, 8}}));
  // The login event comes after the requests for the three screens, so its listeners run once
  // those have been sent.
  EXPECT_EQ(events.back(), "EVENT_LOGIN");
}

TEST_F(PassportModuleTest, StartingWithoutARunOpensRoleCreationAndContinuingEntersTheRun) {
  startMenu->logic->StartGame();
  EXPECT_EQ(shown, (std::vector<Shown>{{kHide, 2}, {kShow, 3}}));

  // Emptied so that the second comparison sees only what continuing sends.
  shown.clear();
  // The starting coins go into the role record before createRole copies them into the run and
  // saves it; they are the 40 expected after the reload.
  playableRole().InitialCoin = 40;
  passport->logic->createRole(1, {0, 0, 0});
  run.money = 0;  // continuing reloads the stored run
  startMenu->logic->StartGame();
  EXPECT_EQ(run.money, 40);
  EXPECT_EQ(shown, (std::vector<Shown>{{kHide, 2}, {kShow, 4}, {kShow, 6}, {kShow, 8}}));
  EXPECT_EQ(events.back(), "EVENT_LOGIN");
}

// The passport module is registered first, so its failure comes before the run state is loaded.
// The run is written straight into the store and never created in memory, so HP 12 can only come
// from a load that carried on after the error.
TEST_F(PassportModuleTest, StartingGoesOnWhenAModuleFailsToLoad) {
  engine::PlayerPrefs::SetString("PP_GotCards", "[1, \"two\"]");
  playableRole();
  engine::PlayerPrefs::SetString("TopInfo", R"({"hp": 12, "hpMax": 30, "money": 5, "roleJobID": 1, "myCards": [1001]})");
  startMenu->logic->StartGame();
  EXPECT_TRUE(log.contains("loadModel of module 1 failed: the stored \"PP_GotCards\" is not an array"));
  EXPECT_EQ(run.hp, 12);  // the modules after the failing one were loaded
  EXPECT_EQ(events.back(), "EVENT_LOGIN");
}

// Role 1 is given no cards here, so creating it collects nothing and the set is stored as an empty
// array. The cleared role is added after createRole has saved, hence the extra saveModel before
// the clear.
TEST_F(PassportModuleTest, ClearThenStartOpensRoleCreationAndKeepsTheProgress) {
  role(1, 0);
  passport->logic->createRole(1, {0, 0, 0});
  progress.stageClearedRoles = {1};
  passport->saveModel();
  ModulesManager::cleaModel();
  shown.clear();

  startMenu->logic->StartGame();
  EXPECT_EQ(shown, (std::vector<Shown>{{kHide, 2}, {kShow, 3}}));
  EXPECT_EQ(progress.stageClearedRoles, (Ids{1}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_GotCards"), "[]");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[1]");
}

}  // namespace
