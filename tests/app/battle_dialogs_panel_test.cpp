// The fight's dialogs and banner on the battle screen of the booted game: the banner at the start of
// the fight and of each side's turn, the pile buttons opening the pile viewer with their pile, the
// enemies' turn closing it, the card choice from a list answering the rules, the run-end screen
// after a lost fight, and the buff texts and looks on the role views.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "battle/battle_event.h"
#include "battle/battle_module.h"
#include "battle/buffs/standard_card_choice.h"
#include "boot_fixture.h"
#include "data/base_data.h"
#include "data/multi_language_extensions.h"
#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport_module.h"
#include "platform/scene/stage.h"
#include "run/start_menu_module.h"
#include "screens/battle/display_state_effect.h"
#include "support/screen_stand.h"

namespace {

using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;
using modules::battle::CardList;
using modules::battle::DisplayStateEffect;

class BattleDialogsPanelTest : public ::testing::Test {
 protected:
  BattleDialogsPanelTest() {
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] {
      auto* menu = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
      return menu && menu->gameObject().activeInHierarchy();
    }));
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    ModulesManager::passport->logic->createRole(1, {});
    ModulesManager::passport->logic->loginRole();
    game.app.runFrames(3);
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();  // the fight is entered straight, as from a node
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER), 2);
  }
  static modules::battle::BattleModel& model() { return *ModulesManager::battle->model; }
  bool runUntilTurn(BattleTurnState state) {
    return game.runUntil([state] { return ModulesManager::battle && model().battleTurnState == state; }, 1200);
  }

  boottest::BootedGame game;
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

// Buff records of the test's own: the guard with other tips or a replacement look.
class BuffLooksTest : public BattleDialogsPanelTest {
 protected:
  static constexpr std::int32_t kGuard = 101;
  ~BuffLooksTest() override {
    for (const std::int32_t id : added) BaseData::BuffBaseMap.erase(id);
  }
  // A copy of the guard in a group of its own, without tips unless given.
  const BuffBaseVo& record(std::int32_t id, std::int32_t group, std::string look, std::string addedTip = {},
                           std::string removedTip = {}) {
    BuffBaseVo copy = BaseData::BuffBaseMap.at(kGuard);
    copy.ID = id;
    copy.marshalling = group;
    copy.paramType = 0;
    copy.replaceResource = std::move(look);
    copy.createBuffTips = std::move(addedTip);
    copy.removeBuffTips = std::move(removedTip);
    added.push_back(id);
    return BaseData::BuffBaseMap.insert({id, copy}).first->second;
  }
  // The floating texts of that template now on the interface root.
  static std::vector<std::string> floating(const char* name) {
    std::vector<std::string> texts;
    for (const auto& child : engine::Stage::current().Find("gameroot/uiroot")->children())
      if (child->name == name && !child->isDestroyed()) texts.push_back(child->GetComponent<engine::Text>()->text);
    return texts;
  }
  std::vector<std::int32_t> added;
};

TEST_F(BuffLooksTest, AddedAndRemovedBuffsFloatTheirTipsAndABuffWithoutATipFloatsNothing) {
  ASSERT_TRUE(runUntilTurn(BattleTurnState::MY_TURN));
  stand.seconds(3);  // the turn's own texts have gone
  auto& hero = *model().myState;
  const BuffBaseVo& guard = BaseData::BuffBaseMap.at(kGuard);
  ASSERT_FALSE(guard.createBuffTips.empty());
  const auto held = hero.addBuff(guard, 7);
  ASSERT_TRUE(held);
  const int args[4] = {held->leftCount, held->leftTime, 0, 0};
  EXPECT_EQ(floating("eff_buff_txt"),
            std::vector<std::string>{formatArguments(MultiLanguageExtensions::getCurrentLan(guard.createBuffTips), args)});
  stand.seconds(3);  // it rises and goes by itself
  EXPECT_TRUE(floating("eff_buff_txt").empty());

  hero.addBuff(record(990001, 9901, {}), 3);
  hero.clearBuff(9901);
  EXPECT_TRUE(floating("eff_buff_txt").empty());
  EXPECT_TRUE(floating("eff_removeBuff_txt").empty());

  const BuffBaseVo& told = record(990002, 9902, {}, {}, guard.createBuffTips);
  hero.addBuff(told, 4);
  hero.clearBuff(9902);
  EXPECT_EQ(floating("eff_removeBuff_txt").size(), 1u);
}

TEST_F(BuffLooksTest, TheLastBuffWithALookShowsItAndTheMonstersOwnLookComesBack) {
  ASSERT_TRUE(runUntilTurn(BattleTurnState::MY_TURN));
  auto& monster = *model().enemyStates.front();
  engine::GameObject& body = *monster.roleObject.get();
  auto* looks = stand.find("MonsterHPView_" + std::to_string(monster.monsterID)).GetComponent<DisplayStateEffect>();
  ASSERT_NE(looks, nullptr);
  const BuffBaseVo& first = record(990011, 9911, "monster_2001");
  const BuffBaseVo& second = record(990012, 9912, "monster_2002");
  const BuffBaseVo& plain = record(990013, 9913, {});
  const engine::GameObject* own = body.child(0);
  monster.addBuff(first, 1);
  EXPECT_EQ(looks->currentRes, "monster_2001");
  EXPECT_NE(body.child(0), own);
  monster.addBuff(second, 1);
  EXPECT_EQ(looks->currentRes, "monster_2002");
  // A buff without a look, added and removed, leaves the body as it is.
  const engine::GameObject* shown = body.child(0);
  monster.addBuff(plain, 1);
  monster.clearBuff(9913);
  EXPECT_EQ(body.child(0), shown);
  monster.clearBuff(9912);
  EXPECT_EQ(looks->currentRes, "monster_2001");
  EXPECT_NE(body.child(0), shown);
  monster.clearBuff(9911);
  EXPECT_EQ(looks->currentRes, "");
  ASSERT_NE(body.child(0), nullptr);  // the monster's own look again
}

}  // namespace
