// The start menu in the booted game, pressed through the pointer on the screen stand: which buttons
// it offers with and without a run, and what each button does.
#include "screens/start_menu_view.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "boot_fixture.h"
#include "frame/commands.h"
#include "frame/tip_commands.h"
#include "platform/input/action_scope.h"
#include "platform/player_prefs.h"
#include "platform/ui/text.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "support/screen_stand.h"

namespace {

using AlertTip = modules::tipmanager::TipManagerEvent::AlertTip;
using modules::startmenu::StartMenuView;
using modules::tipmanager::TipManagerEvent;

// Enough of a run for the menu to offer Continue. The first damaged sample further down has the
// same hp, hpMax and roleJobID but lacks money and myCards, and is refused.
constexpr const char* kRun = R"({"hp": 20, "hpMax": 40, "money": 7, "roleJobID": 1, "myCards": [10001, 10011]})";

// Boots the game, brings up a freshly shown menu and records two global events: modules being
// shown and alerts being asked for. The listeners are added only after the first reshow, so a test
// that presses a button straight away starts with empty lists. A test that reshows the menu itself
// clears shownModules or looks only at its last entry.
class StartMenuViewTest : public ::testing::Test {
 protected:
  StartMenuViewTest() {
    app::launchGame();
    EXPECT_TRUE(reshow());
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, TipManagerEvent::ShowAlertTip})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &StartMenuViewTest::record));
  }

  // A panel that exists but is inactive counts as no menu, so null covers a missing module, a
  // missing panel and a hidden one alike.
  static engine::GameObject* menu() {
    auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
    return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
  }
  // Hides the start menu and shows it again, as going back from role creation does.
  bool reshow() {
    // The tests change the stored values first and call this afterwards, since the buttons are
    // expected to follow the storage when the menu is shown again. The wait is needed because the
    // panel need not be active as soon as the command returns.
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
    return game.runUntil([] { return menu() != nullptr; });
  }
  // Dereferences menu() unchecked, so call it only while the menu is showing.
  static StartMenuView& view() { return *menu()->GetComponent<StartMenuView>(); }

  // Presses a button of the open confirmation box on the tip layer, as the player does.
  void answerAlert(const char* button) {
    // Paths given to the stand are relative to the object it looks under. The box lives on the tip
    // layer, not in the menu, so the root is switched there for the press and put back at the end
    // for the caller's next "buttons/..." path.
    stand.lookUnder("gameroot/uiroot/TipManager");
    std::string open;
    // An open box is named after its template with "#" and a suffix, so it is found by prefix.
    // Inactive children are skipped, and with several boxes open the last one in child order is
    // pressed.
    for (const auto& child : stand.find("").children())
      if (child->name.rfind("alertTip#", 0) == 0 && child->activeSelf()) open = child->name;
    ASSERT_FALSE(open.empty()) << "no confirmation box is open";
    stand.click(open + "/" + button);
    stand.lookUnder("gameroot/uiroot/startMenuPanel");
  }

  // Both listeners land here. An alert carries its whole AlertTip as data; the other event carries
  // the shown module's id in intVal.
  void record(kestrel::basic::EventData& e) {
    if (e.eventType == TipManagerEvent::ShowAlertTip)
      alerts.push_back(e.dataAs<AlertTip>());
    else
      shownModules.push_back(e.intVal);
  }

  // `stand` is initialised from `game`, so this order of declaration must stay.
  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/startMenuPanel"};
  std::vector<int> shownModules;
  std::vector<AlertTip> alerts;
};

TEST_F(StartMenuViewTest, OffersStartWithoutARunAndContinueAndClearWithOne) {
  struct Case {
    bool runStored;
    bool start, continueAndClear;
  };
  // The third case repeats the first, to show that Start comes back and Continue and Clear go away
  // once a stored run is deleted, not just in a game that never had one.
  for (const Case& c : {Case{false, true, false}, Case{true, false, true}, Case{false, true, false}}) {
    if (c.runStored)
      engine::PlayerPrefs::SetString("TopInfo", kRun);
    else
      engine::PlayerPrefs::DeleteKey("TopInfo");
    ASSERT_TRUE(reshow());
    EXPECT_EQ(stand.isVisible("buttons/btnStart"), c.start) << "run stored: " << c.runStored;
    EXPECT_EQ(stand.isVisible("buttons/btnContinue"), c.continueAndClear) << "run stored: " << c.runStored;
    EXPECT_EQ(stand.isVisible("buttons/btnClear"), c.continueAndClear) << "run stored: " << c.runStored;
    for (const char* always : {"buttons/btnSet", "buttons/btnInfo", "buttons/btnExit", "btnGroup"})
      EXPECT_TRUE(stand.isVisible(always)) << always;
    // A hidden button must not take input and a shown one must, so the two states are compared
    // with each other and hold for either kind of case.
    for (const char* button : {"buttons/btnStart", "buttons/btnContinue", "buttons/btnClear", "buttons/btnSet"})
      EXPECT_EQ(stand.isInteractable(button), stand.isVisible(button)) << button;
  }
}

TEST_F(StartMenuViewTest, AStoredRunThatCannotBeReadOffersNoContinueAndSaysSoInTheLanguageChosen) {
  EXPECT_FALSE(stand.isVisible(StartMenuView::kRunSetAsideNotice));
  // Three kinds of damage: a well-formed object with fields missing, an empty object, and text
  // that is not JSON at all.
  for (const char* damaged : {R"({"hp": 20, "hpMax": 40, "roleJobID": 1})", "{}", "{hp"}) {
    engine::PlayerPrefs::SetString("TopInfo", damaged);
    ASSERT_TRUE(reshow());
    EXPECT_TRUE(stand.isVisible("buttons/btnStart")) << damaged;
    EXPECT_FALSE(stand.isVisible("buttons/btnContinue")) << damaged;
    EXPECT_FALSE(stand.isVisible("buttons/btnClear")) << damaged;
    EXPECT_TRUE(stand.isVisible(StartMenuView::kRunSetAsideNotice)) << damaged;
    // The unreadable text is kept word for word under a second key. Deleting that key makes each
    // round prove its own copy and not the one left by the round before.
    EXPECT_EQ(engine::PlayerPrefs::GetString("TopInfo.damaged"), damaged);
    engine::PlayerPrefs::DeleteKey("TopInfo.damaged");
  }
  EXPECT_EQ(stand.text(StartMenuView::kRunSetAsideNotice), "存档中的这一局无法读取，可以开始新的一局。");
  // The notice is read again only after another reshow, once the language is changed to 2, whose
  // texts are English.
  ModulesManager::setting->logic->changeOrLoadLanID(2);
  ASSERT_TRUE(reshow());
  EXPECT_EQ(stand.text(StartMenuView::kRunSetAsideNotice),
            "The stored run could not be read; a new run can be started.");
}

TEST_F(StartMenuViewTest, ClearAsksUnderTheButtonsTextAndOnYesKeepsOnlyTheProgress) {
  engine::PlayerPrefs::SetString("TopInfo", kRun);
  // Progress is stored beside the run so that the end of the test can tell clearing the run from
  // wiping everything.
  engine::PlayerPrefs::SetString("PP_GotCards", "[1001]");
  engine::PlayerPrefs::SetString("PP_StageClearedRoles", "[2]");
  ASSERT_TRUE(reshow());

  stand.click("buttons/btnClear");
  ASSERT_EQ(alerts.size(), 1u);
  // The box takes its title from the button's own label, so the two agree in whatever language is
  // chosen.
  EXPECT_EQ(alerts[0].title, stand.text("buttons/btnClear/txt"));
  EXPECT_FALSE(alerts[0].title.empty());
  EXPECT_EQ(alerts[0].info, "");

  answerAlert("btn_cancel");
  // Cancelling must leave both the stored run and the menu's buttons as they were.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TopInfo"));
  EXPECT_TRUE(stand.isVisible("buttons/btnContinue"));

  stand.click("buttons/btnClear");
  // `alerts` is never emptied, so the second press brings the count to two.
  ASSERT_EQ(alerts.size(), 2u);
  answerAlert("btn_ok");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_GotCards"), "[1001]");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PP_StageClearedRoles"), "[2]");
  EXPECT_TRUE(stand.isVisible("buttons/btnStart"));
  EXPECT_FALSE(stand.isVisible("buttons/btnContinue"));
  EXPECT_FALSE(stand.isVisible("buttons/btnClear"));
  // The buttons closed up at once; the pointer finds Start where it now stands.
  stand.click("buttons/btnStart");
  // Only the last entry is compared, because the list has not been cleared since the reshow above.
  EXPECT_EQ(shownModules.back(), ModuleEnum::Createrole);
}

TEST_F(StartMenuViewTest, AnAnswerAfterTheMenuIsGoneStillClears) {
  engine::PlayerPrefs::SetString("TopInfo", kRun);
  ASSERT_TRUE(reshow());
  stand.click("buttons/btnClear");
  ASSERT_EQ(alerts.size(), 1u);
  // The menu is hidden while its box is still open, so the answer has to work without a visible
  // menu behind it.
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  stand.frames(2);

  answerAlert("btn_ok");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TopInfo"));
}

TEST_F(StartMenuViewTest, StartHidesTheMenuAndOpensRoleCreation) {
  stand.click("buttons/btnStart");
  stand.frames(2);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(shownModules, std::vector<int>{ModuleEnum::Createrole});
}

TEST_F(StartMenuViewTest, ContinueEntersTheStoredRun) {
  engine::PlayerPrefs::SetString("TopInfo", kRun);
  ASSERT_TRUE(reshow());
  // Drops whatever the reshow recorded, so that the comparison below sees only what Continue
  // opened, in order.
  shownModules.clear();
  stand.click("buttons/btnContinue");
  EXPECT_EQ(shownModules, (std::vector<int>{ModuleEnum::Levels, ModuleEnum::TopInfo, ModuleEnum::MagicWeapon}));
}

TEST_F(StartMenuViewTest, SettingsCollectionExitAndThePlayersPage) {
  std::vector<std::string> opened;
  // Replaces the view's way of opening a page, so pressing the button records the address and
  // starts no browser.
  view().openWebPage = [&](const char* address) { opened.emplace_back(address); };

  stand.click("buttons/btnSet");
  // The settings cover the menu until Back closes them.
  ASSERT_TRUE(game.runUntil([] { return ModulesManager::setting->getPanel() != nullptr; }));
  stand.frames(1);
  // Escape is sent only once the settings panel exists, and the test goes on only once it is gone;
  // otherwise the next click could meet the settings and not the menu.
  stand.pressKey(SDLK_ESCAPE);
  ASSERT_TRUE(game.runUntil([] { return ModulesManager::setting->getPanel() == nullptr; }));
  stand.click("buttons/btnInfo");
  EXPECT_EQ(shownModules, (std::vector<int>{ModuleEnum::Setting, ModuleEnum::Baolu}));
  // The two screens cover the menu; closed, they give it back.
  for (const std::int32_t screen : {ModuleEnum::Setting, ModuleEnum::Baolu}) kestrel::ui::HideViewCmd(screen).execute();
  stand.frames();
  stand.click("btnGroup");
  EXPECT_EQ(opened, std::vector<std::string>{StartMenuView::kPlayersPage});
  // Checked before the press as well, so that the request to quit is known to come from the Exit
  // button.
  EXPECT_FALSE(game.app.quitRequested());
  stand.click("buttons/btnExit");
  EXPECT_TRUE(game.app.quitRequested());
}

TEST_F(StartMenuViewTest, TheKeysMoveOverTheButtonsAndEnterPressesStart) {
  // Keys are expected to go to the topmost scope, so the menu's own scope must be that one before
  // the key presses mean anything.
  engine::ActionScope* scope = engine::ActionScope::topmost();
  ASSERT_NE(scope, nullptr);
  ASSERT_EQ(engine::ActionScope::of(*menu()), scope);
  stand.pressKey(SDLK_TAB);
  ASSERT_NE(scope->focused(), nullptr);
  EXPECT_EQ(scope->focused()->name, "btnStart");
  stand.pressKey(SDLK_DOWN);
  EXPECT_EQ(scope->focused()->name, "btnSet");  // Continue and Clear are hidden without a run
  // Up goes back from btnSet to btnStart, so Enter presses Start, which the recorded role creation
  // module confirms.
  stand.pressKey(SDLK_UP);
  stand.pressKey(SDLK_RETURN);
  EXPECT_EQ(shownModules, std::vector<int>{ModuleEnum::Createrole});
}

}  // namespace
