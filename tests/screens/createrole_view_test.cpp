// Role creation in the booted game, worked through the pointer and the keys on the screen stand:
// a locked role's notice, the traits drawn anew for another role, three traits in the chart, the
// typed name, start and back.
#include "screens/createrole/createrole_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/tip_commands.h"
#include "platform/anim/animation.h"
#include "platform/input/action_scope.h"
#include "platform/input/event_system.h"
#include "platform/player_prefs.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/utf8.h"
#include "run/passport_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "screens/topbar/side6_prop.h"
#include "support/screen_stand.h"

namespace {

using modules::createrole::CreateroleView;
using modules::tipmanager::TipManagerEvent;
using Personality = std::array<std::int32_t, 3>;

// Opens role creation from the start menu, works it by pointer, keys and typed text, and compares
// three places: the labels and marks on the screen, the view's creation object, and the passport
// and top bar models that take the choices over. The fixture also listens for screens being shown
// and for flash tips, and keeps them in two lists in the order they come. A test calls open()
// before anything that goes through view(), and clears the list of screens when it wants only
// those that follow its own action.
class CreateroleViewTest : public ::testing::Test {
 protected:
  CreateroleViewTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    // Listening starts after the start menu is up, so the screens shown during the boot stay out
    // of the list.
    for (const char* name : {kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, TipManagerEvent::ShowFlashTip})
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(this, &CreateroleViewTest::record));
  }

  // Opens role creation as the start menu's Start does.
  void open() {
    // The menu goes first, then the screen is asked for. It is not there at once, so the wait runs
    // until shown() gives a view, and two more frames follow before anything is read.
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    kestrel::ui::ShowViewCmd(ModuleEnum::Createrole).execute();
    ASSERT_TRUE(game.runUntil([] { return CreateroleView::shown() != nullptr; }));
    stand.frames(2);
  }
  // shown() is null while the screen is closed, so this may be called only between open() and
  // leaving the screen.
  static CreateroleView& view() { return *CreateroleView::shown(); }
  static std::string slot(int i) { return "group_personality/trait_" + std::to_string(i); }
  // Reads the marks from the screen, not the model. The result is in slot order, whatever the
  // order of the clicks: choosing 5 and then 3 gives slot 3 before slot 5.
  std::vector<std::string> chosenMarks() const {
    std::vector<std::string> shown;
    for (int i = 0; i < modules::passport::RoleCreation::kTraitsOffered; ++i)
      if (stand.isVisible(slot(i) + "/imgSel")) shown.push_back(slot(i));
    return shown;
  }

  void record(kestrel::basic::EventData& e) {
    // The two events carry their content in different fields: a tip its text in strVal, a shown
    // screen its module number in intVal. Only these two names are registered, so the other branch
    // is always a shown screen.
    if (e.eventType == TipManagerEvent::ShowFlashTip)
      notices.push_back(e.strVal);
    else
      shownModules.push_back(e.intVal);
  }

  boottest::BootedGame game;
  // Built from parts of the game, so it must be declared after it; members are built in this order
  // and destroyed in reverse.
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/createRolePanel"};
  std::vector<int> shownModules;
  std::vector<std::string> notices;
};

TEST_F(CreateroleViewTest, ShowsTheRolesWithTheirLocksAndThePreselectedRolesStart) {
  // A failed ASSERT inside open() leaves only open(). This wrapper ends the test as well, before
  // view() could go through a null pointer.
  ASSERT_NO_FATAL_FAILURE(open());
  const RoleBaseVo& first = BaseData::RoleBaseMap.at(1);
  EXPECT_EQ(stand.text("btn_job_1/txt_name"), animalname_LAN(first));
  EXPECT_TRUE(stand.isVisible("btn_job_1/eff_ui_createrole_select"));
  EXPECT_FALSE(stand.isVisible("btn_job_1/imgLock"));
  for (const char* locked : {"btn_job_2", "btn_job_3", "btn_job_4"}) {
    EXPECT_TRUE(stand.isVisible(std::string(locked) + "/imgLock")) << locked;
    EXPECT_FALSE(stand.isVisible(std::string(locked) + "/eff_ui_createrole_select")) << locked;
  }
  EXPECT_EQ(stand.text("bg_message"), desc_LAN(first));
  EXPECT_EQ(stand.text("hp_money/txt_hp"),
            MultiLanguageExtensions::getCurrentLan("txt_tips_12") + ":" + std::to_string(first.propSn));
  EXPECT_EQ(stand.text("hp_money/txt_money"),
            MultiLanguageExtensions::getCurrentLan("txt_tips_6") + ":" + std::to_string(first.InitialCoin));
  // The label shows the first of the role's magic weapons, so the role's list must not be empty.
  EXPECT_EQ(stand.text("hp_money/txtPropName"), name_LAN(BaseData::CardBaseMap.at(first.magicWeapon->front())));
  EXPECT_TRUE(chosenMarks().empty());
  for (int i = 0; i < modules::passport::RoleCreation::kTraitsOffered; ++i) {
    // traits() holds record IDs by slot: the third ID belongs to trait_2, and its record gives the
    // text expected there.
    const InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap.at(view().creation().traits()[i]);
    EXPECT_EQ(stand.text(slot(i) + "/txt"), disposition_LAN(trait)) << i;
  }
  const std::vector<std::string> names = modules::passport::RoleCreation::defaultNames();
  // The test asks only that the prefilled name is one of the default names, not which one.
  EXPECT_NE(std::find(names.begin(), names.end(), view().nameField().value()), names.end());
}

TEST_F(CreateroleViewTest, ALockedRoleShowsItsUnlockTextAndLeavesTheSelectionAndTraits) {
  ASSERT_NO_FATAL_FAILURE(open());
  // A trait is chosen first, so that a locked role wrongly taking over would show as a lost mark.
  stand.click(slot(0));
  const std::vector<std::int32_t> traits = view().creation().traits();
  stand.click("btn_job_3");
  // The whole list is compared: one click gives exactly one notice, and it is the text of role 3.
  ASSERT_EQ(notices, std::vector<std::string>{unlockDesc_LAN(BaseData::RoleBaseMap.at(3))});
  EXPECT_EQ(view().creation().selectedRole(), 1);
  EXPECT_EQ(view().creation().traits(), traits);
  EXPECT_TRUE(stand.isVisible("btn_job_1/eff_ui_createrole_select"));
  EXPECT_FALSE(stand.isVisible("btn_job_3/eff_ui_createrole_select"));
  EXPECT_EQ(chosenMarks(), std::vector<std::string>{slot(0)});
  EXPECT_EQ(stand.text("bg_message"), desc_LAN(BaseData::RoleBaseMap.at(1)));
}

TEST_F(CreateroleViewTest, AnotherRoleDrawsNineTraitsAnewWithNoneChosen) {
  // Set before the screen opens, so that the locks are worked out with role 1 already cleared.
  ModulesManager::passport->model->stageClearedRoles = {1};  // the second role opens
  ASSERT_NO_FATAL_FAILURE(open());
  stand.click(slot(1));
  stand.click(slot(2));
  const std::vector<std::int32_t> before = view().creation().traits();
  stand.click("btn_job_2");
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(view().creation().selectedRole(), 2);
  EXPECT_TRUE(stand.isVisible("btn_job_2/eff_ui_createrole_select"));
  EXPECT_FALSE(stand.isVisible("btn_job_1/eff_ui_createrole_select"));
  EXPECT_EQ(stand.text("bg_message"), desc_LAN(BaseData::RoleBaseMap.at(2)));
  // The lists are compared with their order, so it is enough for one slot to hold another trait.
  EXPECT_NE(view().creation().traits(), before);
  EXPECT_TRUE(chosenMarks().empty());
  for (int i = 0; i < modules::passport::RoleCreation::kTraitsOffered; ++i) {
    const InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap.at(view().creation().traits()[i]);
    EXPECT_EQ(stand.text(slot(i) + "/txt"), disposition_LAN(trait)) << i;
  }
  // The two traits chosen before no longer count: the top bar's model is back to zero on every
  // axis.
  EXPECT_EQ(ModulesManager::topInfo->model->personality, (Personality{0, 0, 0}));
}

TEST_F(CreateroleViewTest, ThreeChosenTraitsAreMarkedAndShownInTheChartAndAFourthDropsTheFirst) {
  ASSERT_NO_FATAL_FAILURE(open());
  // At most three traits stay chosen and the oldest gives way: after 0, 3 and 5, the click on 7
  // drops 0.
  for (int i : {0, 3, 5, 7}) stand.click(slot(i));
  EXPECT_EQ(chosenMarks(), (std::vector<std::string>{slot(3), slot(5), slot(7)}));
  const std::array<std::int32_t, 3> sums = view().creation().personality();
  std::array<std::int32_t, 3> expected{};
  for (int i : {3, 5, 7}) {
    const InitialDispositionBaseVo& trait = BaseData::InitialDispositionBaseMap.at(view().creation().traits()[i]);
    expected[0] += trait.justice;
    expected[1] += trait.intelligence;
    // The third axis runs against its field: a trait with massacre 10 moves the sum by -10, while
    // the other two fields are added as they stand.
    expected[2] -= trait.massacre;
  }
  EXPECT_EQ(sums, expected);
  // Each axis fills its sector of the hexagon by its share of 60, and the legend says the numbers.
  const modules::topinfo::Side6Prop& chart = *stand.find("Side6Prop").GetComponent<modules::topinfo::Side6Prop>();
  for (std::size_t sector = 0; sector < chart.items.size(); ++sector)
    EXPECT_FLOAT_EQ(chart.items[sector]->material.percent,
                    modules::topinfo::Side6Prop::sectorShare(expected, CreateroleView::kChartScale, sector))
        << sector;
  // A chart left at zero would match expected shares of zero, so the total must also show that
  // something is filled.
  float filled = 0;
  for (const auto& sector : chart.items) filled += sector->material.percent;
  EXPECT_GT(filled, 0.0f);
  EXPECT_EQ(stand.text("txt_personality"), CreateroleView::personalityLegend(expected));
  const std::vector<std::string> names = modules::topinfo::TopInfoModel::personalityNames();
  // Each axis has two names, the second three places after the first. A negative number takes the
  // second, so -5 on the middle axis reads names[4]; zero counts as positive and is written "+0".
  EXPECT_EQ(CreateroleView::personalityLegend({20, -5, 0}),
            names[0] + " +20\n" + names[4] + " -5\n" + names[2] + " +0");
  // The sums are in the top bar's model as soon as the traits are chosen, before Start is pressed.
  EXPECT_EQ(ModulesManager::topInfo->model->personality, (Personality{expected[0], expected[1], expected[2]}));
}

TEST_F(CreateroleViewTest, TheTypedNameReachesTheTopBarsModelAndTypingPressesNoKeys) {
  ASSERT_NO_FATAL_FAILURE(open());
  stand.click("name/input_name");
  engine::EventSystem& input = game.engine.input;
  // More presses than the longest name has characters; those that come when the field is already
  // empty change nothing.
  for (std::size_t i = 0; i < 20; ++i) input.injectKey(SDLK_BACKSPACE);
  stand.frames(1);
  EXPECT_EQ(view().nameField().value(), "");
  // Esc, E and Space are keys of actions elsewhere; while typing they only type or finish.
  input.injectKey(SDLK_e);
  // A key press and the text it makes are separate events, so both are injected as a keyboard
  // would send them. The letters come from the text events alone: "E", "rin 云舒", a space, then an
  // "x" that Backspace removes.
  input.injectText("E");
  input.injectText("rin 云舒");
  input.injectKey(SDLK_SPACE);
  input.injectText(" ");
  input.injectText("x");
  input.injectKey(SDLK_BACKSPACE);
  stand.frames(1);
  // The label shows the caret after the text while the field is being typed in; once Esc has
  // finished the typing, the same text stands without it.
  EXPECT_EQ(stand.text("name/input_name/txt"), std::string("Erin 云舒 ") + engine::TextField::kCaret);
  input.injectKey(SDLK_ESCAPE);
  stand.frames(1);
  ASSERT_NE(CreateroleView::shown(), nullptr) << "Esc while typing only finishes the name";
  EXPECT_EQ(stand.text("name/input_name/txt"), "Erin 云舒 ");

  // Backspace takes a whole character away; the field takes no more than the longest name.
  stand.click("name/input_name");
  // The two presses take the space and then 舒, leaving "Erin 云" with 6 characters. Of the 12 typed
  // next only 10 fit, so the last two are dropped and the name ends at 16.
  input.injectKey(SDLK_BACKSPACE);
  input.injectKey(SDLK_BACKSPACE);
  input.injectText("舒云游四方之人也其名甚长");
  stand.frames(1);
  EXPECT_EQ(view().nameField().value(), "Erin 云舒云游四方之人也其名");
  // The limit counts characters, not bytes: these 16 characters take 38 bytes in UTF-8, 5 for
  // "Erin " and 3 for each of the other 11.
  EXPECT_EQ(engine::utf8Length(view().nameField().value()), modules::passport::PassportLogic::kMaxPersonName);
  input.injectKey(SDLK_RETURN);
  stand.frames(1);

  stand.click("btnStart");
  EXPECT_EQ(ModulesManager::passport->model->streamPersonName, "Erin 云舒云游四方之人也其名");
  // The top bar of the run shows it.
  stand.lookUnder("gameroot/uiroot");
  // The top bar comes up only some frames after Start, so its label is waited for before it is
  // read.
  ASSERT_TRUE(game.runUntil([this] { return stand.exists("TopInfoPanel/txt_name"); }));
  stand.frames(2);
  EXPECT_EQ(stand.text("TopInfoPanel/txt_name"), "Erin 云舒云游四方之人也其名");
  // A continued run keeps it.
  ModulesManager::passport->model->streamPersonName.clear();
  // The name in memory was emptied just before, so the one found afterwards must come from the
  // saved data.
  ModulesManager::passport->loadModel();
  EXPECT_EQ(ModulesManager::passport->model->streamPersonName, "Erin 云舒云游四方之人也其名");
}

TEST_F(CreateroleViewTest, StartCreatesTheRunWithTheChosenTraitsAndShowsTheMap) {
  ASSERT_NO_FATAL_FAILURE(open());
  // Two traits, fewer than the three allowed, are enough to start.
  stand.click(slot(2));
  stand.click(slot(6));
  // Personality and name are copied out now, because Start closes the view they are read from.
  const std::array<std::int32_t, 3> personality = view().creation().personality();
  const std::string name = view().nameField().value();
  // Drops what was recorded while role creation was opening, so the list below holds just what
  // Start brings up.
  shownModules.clear();
  stand.click("btnStart");
  stand.frames(2);
  EXPECT_EQ(CreateroleView::shown(), nullptr);
  EXPECT_TRUE(modules::passport::PassportModel::hasRole());
  const modules::topinfo::TopInfoModel& run = *ModulesManager::topInfo->model;
  EXPECT_EQ(run.roleJobID, 1);
  EXPECT_EQ(run.personality, (Personality{personality[0], personality[1], personality[2]}));
  EXPECT_EQ(run.hp, BaseData::RoleBaseMap.at(1).propSn);
  EXPECT_EQ(ModulesManager::passport->model->streamPersonName, name);
  // The order counts too: first the map, then the top bar, then the magic weapons.
  EXPECT_EQ(shownModules, (std::vector<int>{ModuleEnum::Levels, ModuleEnum::TopInfo, ModuleEnum::MagicWeapon}));
}

TEST_F(CreateroleViewTest, BackAndEscGoBackToTheStartMenu) {
  // Both ways out are taken in one game, so the second round also opens the screen again after it
  // has been left once.
  for (const bool byKey : {false, true}) {
    ASSERT_NO_FATAL_FAILURE(open());
    shownModules.clear();
    if (byKey) {
      stand.pressKey(SDLK_ESCAPE);
    } else {
      stand.click("btn_back");
    }
    stand.frames(2);
    EXPECT_EQ(CreateroleView::shown(), nullptr) << byKey;
    EXPECT_EQ(shownModules, std::vector<int>{ModuleEnum::START_MENU}) << byKey;
    // Leaving without Start must not create a role.
    EXPECT_FALSE(modules::passport::PassportModel::hasRole());
  }
}

TEST_F(CreateroleViewTest, TheKeysMoveOverTheScreenAndEnterPressesWhatIsFocused) {
  ASSERT_NO_FATAL_FAILURE(open());
  engine::ActionScope* scope = engine::ActionScope::topmost();
  ASSERT_NE(scope, nullptr);
  // Tab goes round every role, trait, the name, the draw, start and back.
  std::vector<std::string> visited;
  // There are 17 stops: 4 roles, 9 traits, the name, the draw, start and back. Twenty presses go
  // round once and a little further, wherever the focus begins.
  for (int i = 0; i < 20; ++i) {
    stand.pressKey(SDLK_TAB);
    if (const engine::GameObject* focused = scope->focused()) visited.push_back(focused->name);
  }
  for (const char* name :
       {"btn_job_1", "btn_job_4", "trait_0", "trait_8", "input_name", "btn_random", "btnStart", "btn_back"})
    EXPECT_NE(std::find(visited.begin(), visited.end(), name), visited.end()) << name;
  // Puts the focus in the middle of the traits directly, so the rest does not depend on where the
  // round of Tabs ended.
  scope->focus(&view().traitSlot(4));
  stand.pressKey(SDLK_RETURN);
  EXPECT_EQ(chosenMarks(), std::vector<std::string>{slot(4)});
  stand.pressKey(SDLK_RIGHT);
  ASSERT_NE(scope->focused(), nullptr);
  EXPECT_EQ(scope->focused()->name, "trait_5");
  stand.pressKey(SDLK_RETURN);
  // Choosing the second trait by key keeps the first, just as clicking does.
  EXPECT_EQ(chosenMarks(), (std::vector<std::string>{slot(4), slot(5)}));
}

TEST_F(CreateroleViewTest, DrawAgainRestartsTheAnimationAndDrawsNineNewTraits) {
  ASSERT_NO_FATAL_FAILURE(open());
  stand.click(slot(0));
  // Lets a second go by after opening, so that the animation found playing after the click is the
  // one the draw started.
  stand.seconds(1);
  const std::vector<std::int32_t> before = view().creation().traits();
  stand.click("btn_random");
  EXPECT_TRUE(view().gameObject().GetComponent<engine::Animation>()->isPlaying("show"));
  EXPECT_NE(view().creation().traits(), before);
  EXPECT_TRUE(chosenMarks().empty());
}

// Every trait, every role's name, description and first magic weapon fit their places whole at
// 1280x720 in each language (the screen fills them as it fills what it shows).
TEST_F(CreateroleViewTest, EveryTraitAndRoleTextFitsInEachLanguageAt1280x720) {
  game.engine.render.display().resize(1280, 720);
  for (int lanID : {0, 1, 2}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    // Language 0 is not waited for; the other two need their language bundle loaded before their
    // texts can be measured.
    ASSERT_TRUE(game.runUntil([lanID] { return lanID == 0 || ModulesManager::currentLanAb != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(open());
    // Writes a text straight into one label and measures it there, with the font chosen before the
    // text is set because the font decides the size. One place stands for its kind: slot 0 is
    // tried with every trait, and the first role's button with every role's name.
    const auto fits = [&](const std::string& path, const std::string& key, const std::string& shown) {
      auto& t = *stand.find(path).GetComponent<engine::Text>();
      MultiLanguageExtensions::useLanguageFont(t, key);
      t.text = shown;
      EXPECT_TRUE(t.fitsRect()) << "language " << lanID << " " << path << ": " << shown;
    };
    for (const auto& [id, trait] : BaseData::InitialDispositionBaseMap)
      fits(slot(0) + "/txt", trait.disposition, disposition_LAN(trait));
    for (const auto& [id, role] : BaseData::RoleBaseMap) {
      fits("btn_job_1/txt_name", role.animalname, animalname_LAN(role));
      fits("bg_message", role.desc, desc_LAN(role));
      const CardBaseVo& weapon = BaseData::CardBaseMap.at(role.magicWeapon->front());
      fits("hp_money/txtPropName", weapon.name, name_LAN(weapon));
      fits("hp_money/txtPropInfo", weapon.dec, dec_LAN(weapon));
    }
    // Closes the screen before the next language. Otherwise shown() would still give the old view,
    // and open() would not wait for one filled in the new language.
    kestrel::ui::HideViewCmd(ModuleEnum::Createrole).execute();
    stand.frames(2);
  }
}

}  // namespace
