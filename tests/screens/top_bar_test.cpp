// The top bar over a run in the booted game, through the pointer on the screen stand: the hexagon and
// its info line, the personality pop-ups and their order, the elixir slots and their action box, the
// magic weapon slots while a gained weapon's notice flies, the deck viewer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "battle/battle_module.h"
#include "battle/roles/battle_access.h"
#include "app/boot_fixture.h"
#include "first_item.h"
#include "data/multi_language_extensions.h"
#include "data/records/battle/card_kinds.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/input/action_scope.h"
#include "platform/ui/image.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "screens/topbar/side6_prop.h"
#include "screens/topbar/top_info_view.h"
#include "support/screen_stand.h"

namespace {

using modules::battle::BattleTurnState;
using modules::topinfo::Side6Prop;
using modules::topinfo::TopInfoModel;
using modules::topinfo::TopInfoView;


// Shows the real bar panel over a freshly created role. The tests change the run through its logic
// classes, let frames pass and then read the result from the panel, so a check that comes before
// the frames may still see the old state.
class TopBarTest : public ::testing::Test {
 protected:
  TopBarTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return ModulesManager::startMenu && ModulesManager::startMenu->getPanel(); }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    // The first role in file order, so the tests depend on no particular role id. Its personality
    // starts at zero on all three axes, which lets the later checks name exact sums.
    const std::int32_t role = (*BaseData::RoleBaseMap.inFileOrder().begin()).first;
    ModulesManager::passport->logic->createRole(role, {0, 0, 0});
    kestrel::ui::ShowViewCmd(ModuleEnum::TopInfo).execute();
    EXPECT_TRUE(game.runUntil([] { return view() != nullptr; }));
    stand.frames();
  }

  // Null until the panel exists and is active, which makes it the condition the constructor waits
  // for. The helpers that dereference it rely on that wait.
  static TopInfoView* view() {
    auto* panel = ModulesManager::topInfo->getPanel();
    return panel && panel->gameObject().activeInHierarchy() ? panel->GetComponent<TopInfoView>() : nullptr;
  }
  static modules::topinfo::TopInfoLogic& run() { return *ModulesManager::topInfo->logic; }
  // Names follow the sectors: 0 to 2 are the positive ends of the axes and 3 to 5 the negative
  // ends, so axis 1 is name(1) above zero and name(4) below it.
  static std::string name(std::size_t index) { return TopInfoModel::personalityNames().at(index); }
  // A snapshot by value of the six fills, in sector order.
  static std::array<float, 6> shares() {
    const auto* chart = view()->gameObject().Find("Side6Prop")->GetComponent<Side6Prop>();
    std::array<float, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = chart->items.at(i)->material.percent;
    return out;
  }
  // Gives three entries, with an empty string for a hidden pop-up, so a comparison checks which
  // pop-up carries a message and not just that it appears.
  std::vector<std::string> shownPopups() const {
    std::vector<std::string> shown;
    for (int k = 0; k < 3; ++k) {
      const std::string popup = "personalityTip_" + std::to_string(k);
      shown.push_back(stand.isVisible(popup) ? stand.text(popup + "/anmRoot/txt_msg") : std::string());
    }
    return shown;
  }

  boottest::BootedGame game;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/TopInfoPanel"};
};

TEST_F(TopBarTest, TheHexagonFillsOneSectorPerAxisUpToThreeHundredAndListsTheAxesThatAreNotZero) {
  // 150 of 300 fills half of sector 0, and -300 fills all of sector 4, the opposite end of axis 1.
  // The info line gives the size under that end's name, hence +300 for -300, and skips the axis at
  // zero.
  run().updatePersonality({150, -300, 0});
  stand.frames();
  EXPECT_EQ(shares(), (std::array<float, 6>{0.5f, 0, 0, 0, 1, 0}));
  EXPECT_EQ(stand.text("Side6Prop/personalityInfoTip/txt_data"), name(0) + ":+150   " + name(4) + ":+300   ");
  stand.pointAt("Side6Prop");
  EXPECT_TRUE(stand.isVisible("Side6Prop/personalityInfoTip"));
  stand.screenshot("hexagon_info");

  // Both values lie beyond 300 and stop at a full sector: 450 in sector 1 and -301 in sector 5.
  run().updatePersonality({0, 450, -301});
  stand.frames();
  EXPECT_EQ(shares(), (std::array<float, 6>{0, 1, 0, 0, 0, 1}));
}

TEST_F(TopBarTest, ThreeChangesInOneEventUseTheThreePopupsAndEachHidesAfterTwoSeconds) {
  // The pop-ups are handed out in axis order. The -7 is announced as a gain of 7 at the opposite
  // end of its axis.
  run().addPersonality({5, -7, 9});
  stand.frames();
  EXPECT_EQ(shownPopups(), (std::vector<std::string>{name(0) + "+5", name(4) + "+7", name(2) + "+9"}));
  stand.screenshot("popups");
  // Checked 0.2 seconds before the end and again about 0.1 seconds after it, so a pop-up that
  // closes early or stays late is caught.
  stand.seconds(TopInfoView::kPopupTime - 0.2);
  EXPECT_EQ(shownPopups()[2], name(2) + "+9");
  stand.seconds(0.3);
  EXPECT_EQ(shownPopups(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TopBarTest, AChangeWithinATenthOfASecondTakesTheNextPopupAndALaterOneStartsAgain) {
  // The pause between two changes, and the texts of the three pop-ups after the second one.
  struct Case {
    double gap;
    std::vector<std::string> shown;
  };
  // After 0.05 seconds the second change moves on to the next pop-up and both can be read. After
  // 0.3 seconds it starts again at the first one and replaces the +3, although that had time left.
  const Case cases[] = {{0.05, {name(0) + "+3", name(1) + "+4", ""}}, {0.3, {name(1) + "+4", "", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    stand.seconds(TopInfoView::kPopupTime + 0.5);  // every pop-up of the case before has gone
    run().addPersonality({3, 0, 0});
    stand.frames();
    stand.seconds(c.gap);
    run().addPersonality({0, 4, 0});
    stand.frames();
    EXPECT_EQ(shownPopups(), c.shown);
  }
}

TEST_F(TopBarTest, AnEmptyElixirSlotIgnoresClicksAndTheUseButtonWorksOnlyOnTheHerosTurn) {
  stand.click("drugView/slot0");
  EXPECT_FALSE(stand.isVisible("dragTip"));

  modules::drug::DrugLogic& drugs = *ModulesManager::drug->logic;
  ASSERT_TRUE(drugs.addDrug(boottest::firstItemOfType(CardItemType::DRUG).ID));
  stand.frames();
  stand.click("drugView/slot0");
  ASSERT_TRUE(stand.isVisible("dragTip"));
  EXPECT_EQ(stand.text("dragTip/txt_name"), name_LAN(boottest::firstItemOfType(CardItemType::DRUG)));
  // No battle turn is running, so the elixir can be dropped but not used; the mask marks the
  // disabled button.
  EXPECT_FALSE(stand.isInteractable("dragTip/btn_use"));
  EXPECT_TRUE(stand.isVisible("dragTip/btn_use_mask"));
  EXPECT_TRUE(stand.isInteractable("dragTip/btn_drop"));
  stand.screenshot("action_box");

  // Set directly on the battle model. The box is already open and has to follow the change without
  // being opened again.
  modules::battle::battleModel().battleTurnState = BattleTurnState::MY_TURN;
  stand.frames();
  EXPECT_TRUE(stand.isInteractable("dragTip/btn_use"));
  EXPECT_FALSE(stand.isVisible("dragTip/btn_use_mask"));
  // Put back before the drop, so that dropping is tested outside the hero's turn.
  modules::battle::battleModel().battleTurnState = BattleTurnState::EXIT;
  stand.frames();

  stand.click("dragTip/btn_drop");
  EXPECT_FALSE(stand.isVisible("dragTip"));
  EXPECT_FALSE(ModulesManager::drug->model->holdsDrug(0));
  // The slot is empty again and must behave as it did at the start.
  stand.click("drugView/slot0");
  EXPECT_FALSE(stand.isVisible("dragTip"));
}

TEST_F(TopBarTest, AClickOnTheActionBoxClosesIt) {
  ASSERT_TRUE(ModulesManager::drug->logic->addDrug(boottest::firstItemOfType(CardItemType::DRUG).ID));
  stand.frames();
  stand.click("drugView/slot0");
  ASSERT_TRUE(stand.isVisible("dragTip"));
  // Clicks a plain text inside the box, not a button: the box closes and the elixir stays in its
  // slot.
  stand.click("dragTip/txt_info");
  EXPECT_FALSE(stand.isVisible("dragTip"));
  EXPECT_TRUE(ModulesManager::drug->model->holdsDrug(0));
}

TEST_F(TopBarTest, AGainedWeaponsSlotIsHiddenForTwoSecondsWhileItsNoticeFliesThere) {
  // Slots fill from 0, so the number held before the gain is the index of the slot the new weapon
  // will get: with one held, that is slot1.
  const std::size_t held = ModulesManager::topInfo->model->magicWeapons.size();
  // Stays -1 if the role already holds every weapon in the data, and the ASSERT below then stops
  // the test before it adds an invalid id.
  std::int32_t weapon = -1;
  for (const auto& [id, record] : BaseData::CardBaseMap.inFileOrder())
    if (record.itemType == CardItemType::MAGIC_WEAPON && !ModulesManager::magicWeapon->logic->hasMagicWeapon(id)) {
      weapon = id;
      break;
    }
  ASSERT_GE(weapon, 0);
  ModulesManager::magicWeapon->logic->addMagicWeapon(weapon);
  stand.frames();
  const std::string slot = "magicView/slot" + std::to_string(held);
  EXPECT_FALSE(stand.isVisible(slot));
  // The slot is hidden but already in place, because the notice needs it as the target of its
  // flight.
  EXPECT_EQ(&*ModulesManager::magicWeapon->logic->getNextItem(), &stand.find(slot));
  engine::GameObject* notice = engine::Stage::current().Find("gameroot/uiroot/TipManager/eff_ui_getItem");
  ASSERT_NE(notice, nullptr);
  // The notice is destroyed at the end of its flight. The Ref then tests false, while the raw
  // pointer must not be used any more.
  const engine::Ref<engine::GameObject> flying(notice);
  const engine::Vector3 shownAt = notice->transform().position();
  stand.seconds(0.5);
  EXPECT_EQ(flying->transform().position().x, shownAt.x);  // it waits before it flies
  // 1.8 seconds in all: the notice is gone but the slot is still hidden. The 0.3 seconds further
  // down pass the two-second mark and reveal it.
  stand.seconds(1.3);
  EXPECT_FALSE(flying) << "the notice reached the slot and went";
  EXPECT_FALSE(stand.isVisible(slot));
  stand.seconds(0.3);
  EXPECT_TRUE(stand.isVisible(slot));
}

TEST_F(TopBarTest, AFiringWeaponFlashesItsOwnSlotForASecond) {
  const std::vector<std::int32_t>& held = ModulesManager::topInfo->model->magicWeapons;
  // The role must start with a weapon; the first one held sits in slot0, which is where the flash
  // is expected.
  ASSERT_FALSE(held.empty());
  // The event carries a pointer to the record in the base data, not the id.
  const CardBaseVo* weapon = &BaseData::CardBaseMap.at(held.front());
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::magicweapon::MagicWeaponEvent::MagicWeaponApply,
                                                                    kestrel::basic::Args{weapon});
  stand.frames();
  EXPECT_TRUE(stand.isVisible("magicView/slot0/eff_ui_talisman_activated"));
  stand.seconds(1.1);
  // Asks for existence and not visibility: the effect is removed when it ends, not just hidden.
  EXPECT_FALSE(stand.exists("magicView/slot0/eff_ui_talisman_activated"));
}

TEST_F(TopBarTest, TheDeckButtonShowsTheRunsDeckInThePanelsOwnViewer) {
  stand.click("btnMyCards");
  EXPECT_TRUE(stand.isVisible("CardDrawView"));
  EXPECT_EQ(stand.text("CardDrawView/frame/title"), MultiLanguageExtensions::getCurrentLan("ui_CardDrawView_kz"));
  // The grid holds one child for each card of the deck, duplicates included.
  EXPECT_EQ(stand.find("CardDrawView/frame/scroll/grid").children().size(), ModulesManager::topInfo->model->myCards.size());
}

// A screen under the bar takes the keys; the bar's buttons and filled elixir slots join its focus, and
// the action box, once open, takes the keys until Esc closes it.
TEST_F(TopBarTest, TheBarsButtonsJoinTheFocusOfTheScreenUnderItAndEscClosesTheActionBox) {
  // A bare object with an ActionScope is enough to play the screen: the bar's buttons attach to
  // the focus of a scope that is not their own.
  engine::GameObject* screen = engine::GameObject::create("screenUnder", engine::Stage::current().Find("gameroot/uiroot"),
                                                          engine::GameObject::Kind::Interface);
  screen->AddComponent<engine::ActionScope>();
  // An empty slot does not take part in the focus, so without this elixir the round would not
  // begin at slot0.
  ASSERT_TRUE(ModulesManager::drug->logic->addDrug(boottest::firstItemOfType(CardItemType::DRUG).ID));
  stand.frames(2);
  // Collects the name focused after each Tab; no focus is recorded as an empty string, so a missed
  // step shows up in the comparison.
  std::vector<std::string> reached;
  for (int i = 0; i < 3; ++i) {
    stand.pressKey(SDLK_TAB);
    const engine::GameObject* focused = engine::ActionScope::topmost()->focused();
    reached.push_back(focused ? focused->name : std::string());
  }
  EXPECT_EQ(reached, (std::vector<std::string>{"slot0", "btnMyCards", "btnSet"}));

  stand.pressKey(SDLK_TAB);  // round to the elixir
  stand.pressKey(SDLK_RETURN);
  EXPECT_TRUE(stand.isVisible("dragTip"));
  // The open box brings its own scope, which lies on top and receives the keys. Closing it makes
  // the screen's scope the topmost again, as the last check confirms.
  EXPECT_EQ(&engine::ActionScope::topmost()->gameObject(), &stand.find("dragTip"));
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(stand.isVisible("dragTip"));
  EXPECT_EQ(engine::ActionScope::topmost()->gameObject().name, "screenUnder");
}

}  // namespace
