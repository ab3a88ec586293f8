// The pause menu and the help overlay on the screen stand: the settings in place of the pause
// menu, the restart kept off by Cancel, the exit to the start menu with the run kept, and a help
// skipped once staying away after a restart of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/tip_commands.h"
#include "menus_stand.h"
#include "platform/player_prefs.h"
#include "platform/scene/stage.h"
#include "platform/scene/template.h"
#include "run/passport_module.h"
#include "screens/menus/help_canvas.h"

namespace {

using modules::tipmanager::TipManagerEvent;
// The root that button paths are relative to. answerAlert moves the stand to the tip layer and
// needs this to come back.
constexpr const char* kPause = "gameroot/uiroot/PauseGamePanel";
// The stored run. The tests compare it with the store character by character, so even saving the
// same values in another layout would count as a change.
constexpr const char* kRun = R"({"hp": 20, "hpMax": 40, "money": 7, "roleJobID": 1, "myCards": [10001, 10011]})";

// Opens the pause menu over a stored run and collects the alerts it asks for, so tests can read an
// alert's title before answering it.
class PauseMenuScreenTest : public ::testing::Test {
 protected:
  PauseMenuScreenTest() {
    // The game has already booted as a member, so the run is put into the store and then loaded
    // into the models by hand.
    engine::PlayerPrefs::SetString("TopInfo", kRun);
    ModulesManager::loadModel();
    // Listening starts before any button is pressed, so the first alert is caught.
    menus.game.dispatchers.global.AddEventListener(TipManagerEvent::ShowAlertTip,
                                                   kestrel::basic::Listener::of(this, &PauseMenuScreenTest::record));
    EXPECT_TRUE(menus.open(ModuleEnum::PauseGame, ModulesManager::pauseGame));
    menus.stand.lookUnder(kPause);
  }
  void record(kestrel::basic::EventData& e) { alerts.push_back(e.dataAs<TipManagerEvent::AlertTip>()); }

  menustest::MenusStand menus;
  std::vector<TipManagerEvent::AlertTip> alerts;
};

TEST_F(PauseMenuScreenTest, SettingsComeInPlaceOfThePauseMenu) {
  menus.stand.click("buttons/btn_set");
  EXPECT_TRUE(menus.game.runUntil([] { return menustest::shownPanel(ModulesManager::setting) != nullptr; }));
  // The settings replace the pause menu instead of lying over it.
  EXPECT_EQ(menustest::shownPanel(ModulesManager::pauseGame), nullptr);
}

TEST_F(PauseMenuScreenTest, CancellingTheRestartKeepsTheStoredRun) {
  menus.stand.click("buttons/btn_restart");
  ASSERT_EQ(alerts.size(), 1u);
  // The alert takes its title from the label of the button that raised it.
  EXPECT_EQ(alerts[0].title, menus.stand.text("buttons/btn_restart/txt"));
  menus.answerAlert("btn_cancel", kPause);
  menus.stand.frames(2);
  // Cancel must leave the store untouched, the role present and the pause menu open.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"), kRun);
  EXPECT_TRUE(modules::passport::PassportModel::hasRole());
  EXPECT_NE(menustest::shownPanel(ModulesManager::pauseGame), nullptr);

  // The same button answered with OK is the counterpart: now the stored run is removed and the
  // start menu comes.
  menus.stand.click("buttons/btn_restart");
  menus.answerAlert("btn_ok", kPause);
  EXPECT_TRUE(menus.game.runUntil([] { return menustest::shownPanel(ModulesManager::startMenu) != nullptr; }));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));
}

TEST_F(PauseMenuScreenTest, TheExitAlertIsTitledByItsButtonAndOkGoesToTheStartMenuKeepingTheRun) {
  // Hidden first, so that seeing the start menu later proves that the exit brought it up.
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  menus.stand.click("buttons/btn_exit");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, menus.stand.text("buttons/btn_exit/txt"));
  EXPECT_EQ(alerts[0].info, "");
  menus.answerAlert("btn_ok", kPause);
  ASSERT_TRUE(menus.game.runUntil([] { return menustest::shownPanel(ModulesManager::startMenu) != nullptr; }));
  EXPECT_EQ(menustest::shownPanel(ModulesManager::pauseGame), nullptr);
  // Unlike the restart, the exit leaves the stored run exactly as it was.
  EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo"), kRun);
  // The start menu offers to continue it.
  menus.stand.lookUnder("gameroot/uiroot/startMenuPanel");
  EXPECT_TRUE(menus.stand.isVisible("buttons/btnContinue"));
}

// A store file that outlives one boot of the game.
struct StoreFile {
  // The process ID in the name keeps test programs running at the same time apart.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("cloudpeak_help_" + std::to_string(::getpid()) + ".sqlite");
  // Clears what an earlier process with the same ID may have left, so the first boot starts with
  // an empty store.
  StoreFile() { remove(); }
  ~StoreFile() { remove(); }
  void remove() const {
    // SQLite may keep a write-ahead log and a shared memory file beside the database. With process
    // ID 41 the names end in _41.sqlite, _41.sqlite-wal and _41.sqlite-shm; removing one that does
    // not exist is no error.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + end);
  }
};

// The help overlay as a screen's template places it, under the interface root.
std::string showHelp(const std::string& key) {
  engine::PackResolver resolver = ModulesManager::uiResolver();
  engine::GameObject* help =
      engine::instantiateTemplate("helpCanvas", resolver, engine::Stage::current().Find("gameroot/uiroot"));
  // The key is set after the template is built and before the caller steps a frame. It also names
  // the stored flag: map gives help_map.
  help->GetComponent<modules::menus::HelpCanvas>()->helpKey = key;
  return help->name;
}

TEST(HelpOverlay, ShowsUntilSkippedAndStaysHiddenAfterARestart) {
  // Declared before the stands, so the file is removed only after they are gone.
  const StoreFile store;
  {
    // The inner block ends the first boot before the second begins, so only the store file carries
    // anything over.
    menustest::MenusStand menus;
    // Opened after the boot and before the help is made, so the skip is written to this file.
    engine::PlayerPrefs::open(store.path.string());
    const std::string help = showHelp("map");
    menus.stand.frames(2);
    EXPECT_TRUE(menus.stand.isVisible(help));
    menus.stand.click(help + "/btnSkip");
    EXPECT_FALSE(menus.stand.isVisible(help));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("help_map"), 1);
  }
  menustest::MenusStand restarted;
  engine::PlayerPrefs::open(store.path.string());
  const std::string help = showHelp("map");
  restarted.stand.frames(2);
  // Both outcomes are accepted: the overlay may be gone or merely hidden. The exists check comes
  // first so that visibility is asked only of an object that is there.
  EXPECT_FALSE(restarted.stand.exists(help) && restarted.stand.isVisible(help));
  // Another screen's help still shows.
  showHelp("battle");
  restarted.stand.frames(2);
  bool shown = false;
  // Found by its key, because the skipped map help comes from the same template and may still be
  // among the children. Without a match the result stays false.
  for (const auto& child : engine::Stage::current().Find("gameroot/uiroot")->children())
    if (auto* other = child->GetComponent<modules::menus::HelpCanvas>(); other && other->helpKey == "battle")
      shown = child->activeSelf();
  EXPECT_TRUE(shown);
}

}  // namespace
