// The fight's dialogs and banner on the battle screen of the booted game: the banner at the start of
// the fight and of each side's turn, the pile buttons opening the pile viewer with their pile, the
// enemies' turn closing it, the card choice from a list answering the rules, and the run-end screen
// after a lost fight.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "app/boot/launch.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/buffs/standard_card_choice.h"
#include "boot_fixture.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "stand_ins/run_stand_ins.h"
#include "support/screen_stand.h"

namespace {

using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;
using modules::battle::CardList;

class BattleDialogsPanelTest : public ::testing::Test {
 protected:
  BattleDialogsPanelTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] {
      auto* menu = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
      return menu && menu->gameObject().activeInHierarchy();
    }));
    standIns.emplace();  // the boot's modules forget every listener made before them
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    ModulesManager::passport->logic->createRole(1, {});
    ModulesManager::passport->logic->loginRole();
    game.app.runFrames(3);
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER), 2);
  }
  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }
  bool runUntilTurn(BattleTurnState state) {
    return game.runUntil([state] { return ModulesManager::battle && model().battleTurnState == state; }, 1200);
  }

  boottest::BootedGame game;
  std::optional<standins::RunStandIns> standIns;
  testsupport::ScreenStand stand{game.app, game.engine.render, "gameroot/uiroot/battlePanel"};
};

TEST_F(BattleDialogsPanelTest, TheBannerAnnouncesTheFightAndEachTurnAndThePilesOpenInTheirViewer) {
  ASSERT_TRUE(game.runUntil([this] { return stand.exists("topLayer/turn_tip") && stand.isVisible("topLayer/turn_tip/img_fight"); }, 1200));
  ASSERT_TRUE(runUntilTurn(BattleTurnState::MY_TURN));
  ASSERT_TRUE(game.runUntil([this] { return stand.isVisible("topLayer/turn_tip/img_my_turn"); }));
  stand.seconds(2.5);
  EXPECT_FALSE(stand.isVisible("topLayer/turn_tip"));

  struct Pile {
    const char* button;
    const char* tag;
    const CardList& cards;
  };
  for (const Pile& pile : {Pile{"btn_drawcard", "cp", model().drawcardList}, Pile{"btn_discard", "qp", model().discardList},
                           Pile{"btn_consumption", "xh", model().consumptionList}}) {
    stand.click(pile.button);
    ASSERT_TRUE(stand.isVisible("CardDrawView")) << pile.button;
    EXPECT_EQ(stand.text("CardDrawView/frame/title"),
              MultiLanguageExtensions::getCurrentLan(std::string("ui_CardDrawView_") + pile.tag));
    EXPECT_EQ(stand.exists("CardDrawView/frame/scroll/grid/card" + std::to_string(pile.cards.size() - 1)),
              !pile.cards.empty()) << pile.button;
    EXPECT_FALSE(stand.exists("CardDrawView/frame/scroll/grid/card" + std::to_string(pile.cards.size()))) << pile.button;
    stand.pressKey(SDLK_ESCAPE);
    EXPECT_FALSE(stand.isVisible("CardDrawView")) << pile.button;
  }

  // The enemies' turn closes the viewer and shows its banner. The open viewer covers the screen's
  // buttons, so the turn ends as a turn's end from elsewhere would.
  stand.click("btn_drawcard");
  ModulesManager::battle->logic->finishTurn();
  ASSERT_TRUE(runUntilTurn(BattleTurnState::ENEMY_TURN));
  stand.seconds(0.5);  // the banner fades in
  EXPECT_FALSE(stand.isVisible("CardDrawView"));
  EXPECT_TRUE(stand.isVisible("topLayer/turn_tip/img_enm_turn"));
}

TEST_F(BattleDialogsPanelTest, TheCardChoiceFromAListAnswersTheRulesWithThePickedCards) {
  ASSERT_TRUE(runUntilTurn(BattleTurnState::MY_TURN));
  const CardList offered = model().drawcardList;
  ASSERT_GE(offered.size(), 3u);
  std::optional<CardList> answered;
  const modules::battle::StandardCardViewCallback callback = [&](const CardList& cards) { answered = cards; };
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::ShowStandardCardView,
                                                                    kestrel::basic::Args{offered, 2, callback});
  stand.frames();
  ASSERT_TRUE(stand.isVisible("standardCardSelView"));
  EXPECT_FALSE(answered);  // nothing stands in for the dialog any more
  stand.click("standardCardSelView/cardGroupView/frame/scroll/grid/card2");
  stand.click("standardCardSelView/cardGroupView/frame/scroll/grid/card0");
  stand.click("standardCardSelView/cardGroupView/btn_confirm");
  ASSERT_TRUE(answered);
  EXPECT_EQ(*answered, (CardList{offered[2], offered[0]}));
  EXPECT_FALSE(stand.isVisible("standardCardSelView"));
}

TEST_F(BattleDialogsPanelTest, ALostFightShowsTheRunEndScreenWhoseButtonLeadsToTheStartMenu) {
  ASSERT_TRUE(runUntilTurn(BattleTurnState::MY_TURN));
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::BattleFinish, kestrel::basic::Args{false});
  stand.frames();
  ASSERT_TRUE(stand.isVisible("battleFailedView/tileFaild"));
  EXPECT_FALSE(stand.isVisible("battleFailedView/tileWin"));
  EXPECT_FALSE(stand.text("battleFailedView/txtAppraise").empty());
  stand.screenshot("run end");
  stand.click("battleFailedView/btn_leave");
  EXPECT_TRUE(game.runUntil([] {
    auto* menu = ModulesManager::startMenu->getPanel();
    return menu && menu->gameObject().activeInHierarchy();
  }));
  EXPECT_FALSE(modules::passport::PassportModel::hasRole());
}

}  // namespace
