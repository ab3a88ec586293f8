// The rest site in the booted game, pressed through the pointer and the keys on the screen stand:
// the heal's bar, the upgrade's preview, effect and finished card, the upgrade an event opens
// without a way out, an empty upgrade list, and which closings finish the map node.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "booted_screen.h"
#include "data/base_data.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "rewards/adventure_module.h"
#include "rewards/rest_module.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"
#include "screens/cards/card_ui.h"
#include "screens/rest/card_intensify_view.h"

namespace {

using modules::rest::RestLogic;

// Relative to the RestPanel root given to the base class, like the other paths here; the tests
// append the list, its cells and the confirm button to it.
constexpr const char* kDialog = "IntensifyView/myCardSelView";

// Puts a logged-in role at a rest site and records the id of each module shown from then on. The
// chapter map is hidden first, so a Levels id in the record means that the map was asked for again
// after the set-up.
class RestSiteScreenTest : public screentest::BootedScreen {
 protected:
  // The listener goes in last: nothing shown by the login or the chapter title reaches the record,
  // which would otherwise make mapShownSinceOpening true before the rest site closes.
  RestSiteScreenTest() : BootedScreen("gameroot/uiroot/RestPanel") {
    ModulesManager::passport->logic->createRole(1, {});
    ModulesManager::passport->logic->loginRole();
    game.app.advanceSeconds(6);  // the chapter's title has gone
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
    game.app.runFrames(2);
    game.dispatchers.global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                                             kestrel::basic::Listener::of(this, &RestSiteScreenTest::recordShown));
  }

  static modules::topinfo::TopInfoModel& run() { return *ModulesManager::topInfo->model; }
  // The panel may not exist before the first opening, hence the null check; a panel that exists
  // but is hidden counts as closed too.
  static bool restShown() {
    auto* panel = ModulesManager::rest->getPanel();
    return panel && panel->gameObject().activeInHierarchy();
  }
  // Without arguments the rest site opens on its choice of heal or upgrade; with kIntensify it
  // opens straight on the card list. A failed ASSERT here leaves this helper and not the calling
  // test, which then runs on without a panel.
  void open(kestrel::basic::Args args = {}) {
    kestrel::ui::ShowViewCmd(ModuleEnum::Rest, std::move(args)).execute();
    ASSERT_TRUE(game.runUntil(restShown));
    stand.frames();
  }
  // Reads the number before the slash, so "65/80" gives 65. The maximum is fixed at 80 here, so a
  // test that uses this must set 80 as the hero's maximum.
  int barValue() const {
    const std::string bar = stand.text("AddHpView/hp/txt");
    EXPECT_EQ(bar.substr(bar.find('/')), "/80");
    return std::stoi(bar.substr(0, bar.find('/')));
  }
  // Searches everything recorded since the fixture was built or the test last cleared the record;
  // open() does not clear it.
  bool mapShownSinceOpening() const {
    for (const std::int32_t id : shown)
      if (id == ModuleEnum::Levels) return true;
    return false;
  }
  // Picks the first listed card, confirms it, tempers it and waits out the effect.
  void temperFirstCard() {
    stand.click(std::string(kDialog) + "/cardGroupView/frame/scroll/grid/card0");
    stand.click(std::string(kDialog) + "/confirmView/btn_confirm");
    ASSERT_TRUE(stand.isVisible("IntensifyView/EffectView/btn_confirm"));
    // This click starts the effect and nothing here advances its two seconds, so a caller can look
    // at the running effect before it moves the clock on.
    stand.click("IntensifyView/EffectView/btn_confirm");
  }
  void recordShown(kestrel::basic::EventData& e) { shown.push_back(e.intVal); }

  std::vector<std::int32_t> shown;
};

TEST_F(RestSiteScreenTest, TheHealsBarRisesFrom50To80Of80Over1Point2SecondsAndNeverPastTheMaximum) {
  // Half of the maximum of 80 is a heal of 40. From 50 that would reach 90, so the hero stops at
  // 80: the button offers 40 while the result page says +30.
  BaseData::GlobalBaseMap[RestLogic::kHealPercentRecord].intValue = 50;  // 40 of 80
  ModulesManager::topInfo->logic->updateHP(50, 80);
  open();
  EXPECT_TRUE(stand.isVisible("btn_hp"));
  EXPECT_FALSE(stand.isVisible("AddHpView"));
  EXPECT_NE(stand.text("btn_hp/txtInfo").find("40"), std::string::npos);
  stand.click("btn_hp");
  // The model holds the healed value at once; the bar is an animation that catches up with it.
  EXPECT_EQ(run().hp, 80);
  EXPECT_EQ(stand.text("AddHpView/txtHeal"), "+30");
  int last = barValue();
  EXPECT_LE(last, 52);
  for (int frame = 0; frame < 70; ++frame) {
    stand.frames();
    const int now = barValue();
    EXPECT_GE(now, last);
    EXPECT_LE(now, 80);
    // About halfway through the 1.2 seconds the bar should be halfway up: 50 + 30 / 2 = 65, with 2
    // points of tolerance for the exact frame.
    if (frame == 34) {
      EXPECT_NEAR(now, 65, 2);
    }
    last = now;
  }
  // Still short of 80 here and full a tenth of a second later: the two checks hold the duration
  // from both sides.
  EXPECT_LT(last, 80);
  stand.seconds(0.1);
  EXPECT_EQ(stand.text("AddHpView/hp/txt"), "80/80");
  EXPECT_TRUE(stand.isVisible("AddHpView/avatar"));
  stand.click("AddHpView/btn_confirm");
  EXPECT_FALSE(restShown());
  EXPECT_TRUE(mapShownSinceOpening());
}

TEST_F(RestSiteScreenTest, TheKeysTakeTheHealAndEscGoesOn) {
  ModulesManager::topInfo->logic->updateHP(10, 80);
  open();
  stand.pressKey(SDLK_TAB);
  stand.pressKey(SDLK_RETURN);
  ASSERT_TRUE(stand.isVisible("AddHpView"));
  // The heal percent is not set in this test, so it checks a rise and no exact amount.
  EXPECT_GT(run().hp, 10);
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(restShown());
}

TEST_F(RestSiteScreenTest, TheUpgradePreviewsTemperesFor2SecondsAndUpgradesTheDeckCard) {
  // The curse stands first on purpose: list cell card0 is then deck entry 1 (10011), so a mix-up
  // of list position and deck position would upgrade the wrong card.
  run().myCards = {19001, 10011, 10001};
  open();
  stand.click("btn_card");
  ASSERT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView"));
  EXPECT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView/btn_exit"));
  // The curse has no upgraded form: the deck's other two are listed.
  EXPECT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView/frame/scroll/grid/card1"));
  // A third cell may be absent or merely hidden, and both are accepted; visibility is asked only
  // if the cell exists.
  EXPECT_FALSE(stand.exists(std::string(kDialog) + "/cardGroupView/frame/scroll/grid/card2") &&
               stand.isVisible(std::string(kDialog) + "/cardGroupView/frame/scroll/grid/card2"));
  temperFirstCard();
  EXPECT_TRUE(stand.isVisible("IntensifyView/EffectView/eff_ui_strengCard"));
  EXPECT_FALSE(stand.isVisible("IntensifyView/EffectView/btn_confirm"));
  stand.pressKey(SDLK_ESCAPE);  // the effect, once begun, is not backed out of
  EXPECT_TRUE(stand.isVisible("IntensifyView/EffectView"));
  // 1.9 seconds leave the effect running and 0.15 more bring the finished card, which brackets the
  // two seconds.
  stand.seconds(1.9);
  EXPECT_FALSE(stand.isVisible("IntensifyView/FinishView"));
  stand.seconds(0.15);
  ASSERT_TRUE(stand.isVisible("IntensifyView/FinishView"));
  const auto* face = stand.find("IntensifyView/FinishView/card").GetComponent<modules::battle::CardUI>();
  EXPECT_EQ(modules::battle::ShownCard::of(face->data).card->ID, BaseData::CardBaseMap.at(10011).levelCard);
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{19001, 10011, 10001}));  // not before the confirm
  stand.click("IntensifyView/FinishView/btn_confirm");
  // The upgraded card takes the place of the old one, at index 1, and the order of the deck stays.
  EXPECT_EQ(run().myCards, (std::vector<std::int32_t>{19001, BaseData::CardBaseMap.at(10011).levelCard, 10001}));
  EXPECT_FALSE(restShown());
  EXPECT_TRUE(mapShownSinceOpening());
}

TEST_F(RestSiteScreenTest, AnEventsIntensifyHasNoWayOutAndClosingItWithTheEventOpenLeavesTheNodeToTheEvent) {
  kestrel::ui::ShowViewCmd(ModuleEnum::Adventure, kestrel::basic::Args{std::int32_t{1}}).execute();
  game.app.runFrames(3);
  ASSERT_TRUE(ModulesManager::adventure->logic->isOpen());
  // Drops what opening the event recorded, so the last check sees just what the rest site's
  // closing shows.
  shown.clear();
  open({std::string(RestLogic::kIntensify)});
  ASSERT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView"));
  EXPECT_FALSE(stand.isVisible(std::string(kDialog) + "/cardGroupView/btn_exit"));
  stand.pressKey(SDLK_ESCAPE);
  stand.clickAt({24, 1056});  // the backdrop, beside the dialog
  EXPECT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView"));
  temperFirstCard();
  stand.seconds(2.1);
  stand.pressKey(SDLK_RETURN);
  EXPECT_FALSE(restShown());
  EXPECT_TRUE(ModulesManager::adventure->logic->isOpen());
  EXPECT_FALSE(mapShownSinceOpening());
}

TEST_F(RestSiteScreenTest, ADeckWithoutUpgradableCardsShowsAnEmptyListAndItsExitGoesBackToTheChoice) {
  // Neither card has an upgraded form, so the list has nothing to offer.
  run().myCards = {19001, 10901};
  open();
  stand.click("btn_card");
  ASSERT_TRUE(stand.isVisible(std::string(kDialog) + "/cardGroupView"));
  const std::string first = std::string(kDialog) + "/cardGroupView/frame/scroll/grid/card0";
  EXPECT_FALSE(stand.exists(first) && stand.isVisible(first));
  stand.click(std::string(kDialog) + "/cardGroupView/btn_exit");
  EXPECT_FALSE(stand.isVisible("IntensifyView"));
  EXPECT_TRUE(stand.isVisible("btn_card"));
  // The exit closes the dialog alone; the rest site stays open and the heal can still be chosen.
  EXPECT_TRUE(restShown());
}

}  // namespace
