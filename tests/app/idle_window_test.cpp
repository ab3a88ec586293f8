// The booted game's start menu, drawn each frame as a window would be: once it stands still, a
// second of game time without input draws no frame and lets the window rest until input comes;
// pointing at a button draws again.
#include <gtest/gtest.h>

#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "frame/modules_manager.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace {

bool startMenuShown() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy();
}

struct IdleWindowTest : ::testing::Test {
  IdleWindowTest() {
    game.engine.render.drawFrames = true;
    app::launchGame();
  }
  std::int64_t drawn() const { return game.engine.render.framesDrawn(); }
  // Runs frames until one draws nothing and asks for no next frame; false if none does within
  // ten seconds (the menu's music fades in, its pictures settle).
  bool settle() {
    return game.runUntil([&] { return idleNow(); }, 600);
  }
  bool idleNow() const { return !game.engine.render.drewFrame() && game.app.restAfterFrame(0).idle; }

  boottest::BootedGame game;
};

TEST_F(IdleWindowTest, AStillStartMenuDrawsNoFrameForASecondAndRestsUntilInput) {
  ASSERT_TRUE(game.runUntil(startMenuShown));
  EXPECT_GT(drawn(), 0);
  ASSERT_TRUE(settle()) << "the start menu never stands still";

  const std::int64_t before = drawn();
  for (int frame = 0; frame < 60; ++frame) {
    game.app.runFrame();
    EXPECT_TRUE(idleNow()) << "frame " << frame << " of the still menu";
  }
  EXPECT_EQ(drawn(), before);
  // With no routine due, the window waits for input as long as it may at once.
  EXPECT_GE(game.app.restAfterFrame(0).seconds, 0.5);

  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/startMenuPanel"};
  stand.pointAt("buttons/btnStart");
  EXPECT_GT(drawn(), before) << "pointing at a button draws it lit";
}

}  // namespace
