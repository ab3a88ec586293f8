// The chapter-title transition on entering a run and on finishing a node.
#include <gtest/gtest.h>

#include "app/boot/cg_movie.h"
#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "frame/event_dispatcher.h"
#include "run/levels_module.h"
#include "run/passport_module.h"

namespace {

// Boots the game once for each test, then sets the run's position straight in the levels model and
// sends the events a real run would send. No run is actually started.
struct ChapterTitleTest : ::testing::Test {
  boottest::BootedGame game;
  modules::levels::LevelsModel* levels = nullptr;

  // Waits for the levels module only, not for the start menu. The raw model pointer belongs to
  // that module, which goes when the game member is destroyed.
  ChapterTitleTest() {
    app::launchGame();
    game.runUntil([] { return ModulesManager::levels != nullptr; });
    levels = ModulesManager::levels->model.get();
  }

  // Looks the object up afresh on each call, so null means that it was never made or has already
  // been destroyed.
  engine::GameObject* transition() const { return engine::Stage::current().Find(CgMovie::kTemplate); }
  void dispatch(const char* event) {
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(event, kestrel::basic::Args{});
  }
  // Index of the one active title under "txtGroup", or -1 when none is.
  int shownTitle() const {
    // Needs a transition to exist. A second active title turns the result into -2, and it stays
    // there, so two titles at once never pass for one.
    engine::GameObject* titles = transition()->Find("txtGroup");
    int shown = -1;
    for (std::size_t i = 0; i < titles->children().size(); ++i)
      if (titles->child(i)->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
};

}  // namespace

TEST_F(ChapterTitleTest, EnteringARunBeforeItsFirstNodeShowsTheChapterForFiveSeconds) {
  levels->currentChapter = 2;
  dispatch(modules::passport::PassportEvent::EVENT_LOGIN);
  ASSERT_NE(transition(), nullptr);
  // Chapters count from 1 and titles from 0, so chapter 2 shows title 1.
  EXPECT_EQ(shownTitle(), 1);
  EXPECT_EQ(transition()->parent(), nullptr);  // not under the interface root
  // The two steps bracket the five seconds: still there at 4.9, gone by 5.1.
  game.app.advanceSeconds(4.9);
  EXPECT_NE(transition(), nullptr);
  game.app.advanceSeconds(0.2);
  EXPECT_EQ(transition(), nullptr);
}

TEST_F(ChapterTitleTest, ContinuingInTheMiddleOfAChapterShowsNothing) {
  // A position past the first node silences both events, the login as well as the finished node.
  levels->currentNodeIndex = {3, 1};
  dispatch(modules::passport::PassportEvent::EVENT_LOGIN);
  dispatch(modules::levels::LevelsEvent::FinishLevelNode);
  EXPECT_EQ(transition(), nullptr);
}

TEST_F(ChapterTitleTest, AFinishedNodeShowsTheNewChapterOnlyWhenTheTablesHaveIt) {
  // Indexing adds a default row if chapter 1 has none, so the test does not depend on the built
  // tables.
  BaseData::LevelsBaseMap[1];
  levels->currentChapter = 1;
  dispatch(modules::levels::LevelsEvent::FinishLevelNode);
  ASSERT_NE(transition(), nullptr);
  EXPECT_EQ(shownTitle(), 0);
  // Lets the first transition run out, or the last check would find it instead of a new one.
  game.app.advanceSeconds(5.1);

  levels->currentChapter = 7;  // past the last chapter
  BaseData::LevelsBaseMap.erase(7);
  dispatch(modules::levels::LevelsEvent::FinishLevelNode);
  EXPECT_EQ(transition(), nullptr);
}

TEST_F(ChapterTitleTest, AChapterBeyondTheTitlesShowsNoneAndStillGoes) {
  levels->currentChapter = 9;
  dispatch(modules::passport::PassportEvent::EVENT_LOGIN);
  ASSERT_NE(transition(), nullptr);
  // No title is active for chapter 9, but the transition is still made and still removes itself on
  // time.
  EXPECT_EQ(shownTitle(), -1);
  game.app.advanceSeconds(5.1);
  EXPECT_EQ(transition(), nullptr);
}

TEST_F(ChapterTitleTest, ATransitionThatCannotBeBuiltIsLoggedAndTheLoginGoesOn) {
  // Done after the boot, which had loaded the pack into this cache. The dispatch below must return
  // normally, with the failure showing only as one logged error that names the template.
  kestrel::basic::AssetBundleManager::allitems.erase("uires.abd");  // no interface pack to build it from
  dispatch(modules::passport::PassportEvent::EVENT_LOGIN);
  EXPECT_EQ(transition(), nullptr);
  ASSERT_EQ(game.log.errors().size(), 1u);
  EXPECT_TRUE(game.log.errors().front().starts_with("chapter title: ")) << game.log.errors().front();
  EXPECT_NE(game.log.errors().front().find("eff_guochang"), std::string::npos) << game.log.errors().front();
}
