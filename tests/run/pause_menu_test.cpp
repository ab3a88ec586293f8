// The pause menu: back, settings, restart and exit, each behind its confirmation where it asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "platform/log.h"
#include "run/passport_module.h"
#include "run/pause_game_module.h"
#include "run/top_info_module.h"
#include "support/test_game.h"

namespace {

using modules::tipmanager::TipManagerEvent;

// Plays the pause menu without any screens: `record` catches the confirmations and the show and
// hide requests, and a test answers a confirmation by calling its callback. The start menu and
// settings modules are not registered here, so opening them is seen only as a request with their
// ID.
class PauseMenuTest : public ::testing::Test {
 protected:
  PauseMenuTest() {
    auto passport = std::make_unique<modules::passport::PassportModule>();
    ModulesManager::passport = passport.get();
    ModulesManager::allModules.push_back(std::move(passport));
    auto topInfo = std::make_unique<modules::topinfo::TopInfoModule>();
    ModulesManager::topInfo = topInfo.get();
    ModulesManager::allModules.push_back(std::move(topInfo));
    auto pause = std::make_unique<modules::pausegame::PauseGameModule>();
    ModulesManager::pauseGame = pause.get();
    ModulesManager::allModules.push_back(std::move(pause));
    // All three modules are registered by now, so an init may look up the others.
    for (auto& module : ModulesManager::allModules) module->init();
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, kestrel::ui::ModuleEvent::HIDE_MAIN_VIEW,
                             TipManagerEvent::ShowAlertTip})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &PauseMenuTest::record));
    // Any role but -1, the value after a reset, so the tests can tell a kept run from a cleared
    // one.
    ModulesManager::topInfo->model->roleJobID = 1;
    ModulesManager::topInfo->saveModel();  // a stored run
    // Written straight into the store, as a key that ending a run has no business touching.
    engine::PlayerPrefs::SetString("Setting", "[1,1,1,2]");
  }
  ~PauseMenuTest() override {
    // Destroys the modules while `game` is still alive; the static pointers are cleared afterwards
    // so that the next test does not find dead modules.
    ModulesManager::allModules.clear();
    ModulesManager::passport = nullptr;
    ModulesManager::topInfo = nullptr;
    ModulesManager::pauseGame = nullptr;
  }

  void record(kestrel::basic::EventData& e) {
    if (e.eventType == TipManagerEvent::ShowAlertTip) {
      // Kept by value, so the callback can still be called after the event is over.
      alerts.push_back(e.dataAs<TipManagerEvent::AlertTip>());
      return;
    }
    // Gives entries such as "show 2" or "hide 14", where the number is the module ID.
    screens.push_back(std::string(e.eventType == kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW ? "show " : "hide ") +
                      std::to_string(e.intVal));
  }
  modules::pausegame::PauseGameLogic& logic() { return *ModulesManager::pauseGame->logic; }

  testsupport::TestGame game;
  engine::Log::Capture log;  // the screens have no packs here
  std::vector<TipManagerEvent::AlertTip> alerts;
  std::vector<std::string> screens;
};

TEST_F(PauseMenuTest, RestartAsksUnderTheButtonsTitleAndOnYesEndsTheRunAndShowsTheStartMenu) {
  // Progress across runs, saved beforehand, to check that a restart ends the run but not this.
  ModulesManager::passport->model->gotCards = {1001};
  ModulesManager::passport->saveModel();
  logic().askRestart("Restart");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Restart");
  EXPECT_EQ(alerts[0].info, "");
  // The answer no: the stored run stays and no screen is touched.
  alerts[0].callback(false);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TopInfo"));
  EXPECT_TRUE(screens.empty());

  alerts[0].callback(true);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));
  // The run is gone from memory too, so that no later save can bring it back.
  EXPECT_EQ(ModulesManager::topInfo->model->roleJobID, -1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Setting"), "[1,1,1,2]");
  EXPECT_EQ(ModulesManager::passport->model->gotCards, (std::set<std::int32_t>{1001}));
  ASSERT_FALSE(screens.empty());
  // Only the last request is fixed, as the start menu has to end up on show. The hiding of the
  // pause menu is looked for anywhere in the list, since its place among the other requests does
  // not matter.
  EXPECT_EQ(screens.back(), "show 2");
  EXPECT_NE(std::find(screens.begin(), screens.end(), "hide 14"), screens.end());
}

// Unlike a restart, the exit leaves the TopInfo key in place, and unlike quitting it keeps the
// application running.
TEST_F(PauseMenuTest, ExitAsksAndOnYesGoesToTheStartMenuKeepingTheStoredRun) {
  ModulesManager::topInfo->model->money = 999;  // since the last finished node: not kept
  logic().askExit("Exit");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "Exit");
  EXPECT_EQ(alerts[0].info, "");
  alerts[0].callback(false);
  EXPECT_TRUE(screens.empty());
  alerts[0].callback(true);
  EXPECT_FALSE(game.app.quitRequested());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TopInfo"));
  EXPECT_EQ(ModulesManager::topInfo->model->roleJobID, 1);
  // The unsaved 999 must be gone from memory while role 1 is still there: the run in memory is
  // back at its stored state, so a later save cannot write the dropped money.
  EXPECT_NE(ModulesManager::topInfo->model->money, 999);
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens.back(), "show 2");
  EXPECT_NE(std::find(screens.begin(), screens.end(), "hide 14"), screens.end());
}

// Opening the settings asks for screen 13 first and then hides 14. Closing sends its own hide
// request without checking whether the menu is already hidden, hence the second "hide 14".
TEST_F(PauseMenuTest, SettingsReplaceThePauseMenuAndCloseHidesIt) {
  logic().openSettings();
  logic().close();
  EXPECT_EQ(screens, (std::vector<std::string>{"show 13", "hide 14", "hide 14"}));
}

}  // namespace
