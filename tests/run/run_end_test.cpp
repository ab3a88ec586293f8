// The end of a run: a lost fight or the last chapter cleared deletes the stored run at once, keeps
// the progress record, tells the run-end screen the outcome, and leaving it shows the start menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/commands.h"
#include "passport_world.h"
#include "platform/player_prefs.h"

namespace passporttest {
namespace {

using modules::passport::PassportEvent;

// Prepares a run in progress for role 2 with some progress behind it and saves everything, so each
// test can end the run and compare what is left in the store with what is left in memory. The
// outcome list gets one entry for each end of a run: true for a win, false for a loss.
class RunEndTest : public PassportWorld {
 protected:
  RunEndTest() {
    game.dispatchers.global.AddEventListener(PassportEvent::EVENT_RUN_OVER,
                                             kestrel::basic::Listener::of(this, &RunEndTest::onRunOver));
    BaseData::LevelsBaseMap[1] = {LevelsBaseVo{}};
    topInfo->model->roleJobID = 2;
    topInfo->model->myCards = {1001, 1002};
    passport->model->gotCards = {1001, 1002};
    passport->model->stageClearedRoles = {1};
    // An empty grid is enough, but there must be one: the map module stores nothing without a
    // grid, and the checks for deleted map keys would then prove nothing.
    levels->model->levelLayoutData.emplace();
    ModulesManager::saveModel();
  }

  // The first event argument tells whether the run was won.
  void onRunOver(kestrel::basic::EventData& e) { outcomes.push_back(e.arg<bool>(0)); }
  static void fightEnds(bool won) {
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent("BattleFinish", kestrel::basic::Args{won});
  }
  static bool stored(const char* key) { return engine::PlayerPrefs::HasKey(key); }
  bool progressKept() const {
    // Reloads before comparing, so the answer comes from the stored keys and not from values still
    // in memory. This overwrites the progress model.
    passport->loadModel();
    return passport->model->gotCards == std::set<std::int32_t>{1001, 1002} &&
           passport->model->stageClearedRoles == std::set<std::int32_t>{1};
  }

  std::vector<bool> outcomes;
};

TEST_F(RunEndTest, ALostFightEndsTheStoredRunAtOnceAndKeepsTheProgress) {
  // A won fight does not end the run: no outcome is sent and the run stays stored.
  fightEnds(true);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(stored("TopInfo"));

  fightEnds(false);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  for (const char* key : {"TopInfo", "Levels", "LevelsBoss", "LevelsChapter"}) EXPECT_FALSE(stored(key)) << key;
  EXPECT_TRUE(progressKept());
  EXPECT_EQ(topInfo->model->roleJobID, 2);  // the run-end screen still reads the lost run

  // The role is still in memory, but the stored run is gone, so a second loss must not announce
  // another end.
  fightEnds(false);  // no run is left to end
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(RunEndTest, LeavingTheRunEndScreenShowsTheStartMenuWithoutARun) {
  fightEnds(false);
  shown.clear();
  // Leaving is the step that clears the run from memory; the lost fight itself removed only the
  // stored one.
  passport->logic->runEnd.leave();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), (Shown{kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, ModuleEnum::START_MENU}));
  EXPECT_EQ(topInfo->model->roleJobID, -1);
  EXPECT_TRUE(topInfo->model->myCards.empty());
  EXPECT_FALSE(levels->model->levelLayoutData);
  EXPECT_TRUE(progressKept());

  shown.clear();
  // With the run gone, starting again leads to role creation and not back into the old map.
  startMenu->logic->StartGame();
  EXPECT_EQ(shown.back(), (Shown{kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, ModuleEnum::Createrole}));
}

// A win needs both a chapter after the first and no records for it. Chapter 2 with only chapter 1
// in the table wins, while chapter 1 with an empty table does not, so missing data is not taken
// for a cleared game.
TEST_F(RunEndTest, TheMapShownForAChapterWithoutRecordsAfterTheFirstWinsTheRun) {
  struct Case {
    int chapter;
    std::vector<int> chapters;  // chapters with map records
    bool won;
  };
  for (const Case& c :
       {Case{1, {1}, false}, Case{2, {1, 2}, false}, Case{1, {}, false}, Case{2, {1}, true}, Case{3, {1, 2}, true}}) {
    BaseData::LevelsBaseMap.clear();
    for (int chapter : c.chapters) BaseData::LevelsBaseMap[chapter] = {LevelsBaseVo{}};
    // A won turn deletes the stored run, so each turn saves it again from memory. Otherwise the
    // TopInfo check of a later turn would fail without a win.
    ModulesManager::saveModel();
    outcomes.clear();
    levels->model->currentChapter = c.chapter;
    // Showing the map is what triggers the check; setting the chapter alone ends nothing.
    kestrel::ui::ShowViewCmd(ModuleEnum::Levels).execute();
    EXPECT_EQ(outcomes, c.won ? std::vector<bool>{true} : std::vector<bool>{}) << "chapter " << c.chapter;
    EXPECT_EQ(stored("TopInfo"), !c.won) << "chapter " << c.chapter;
  }
  EXPECT_TRUE(progressKept());
}

}  // namespace
}  // namespace passporttest
