// A whole run from the start menu to the run-end screen and back, by the pointer on every screen the
// game has: the start menu's button, role creation, the map's nodes, the fights, the loot (closed at
// once), the event screen, the shop (its goods looked at, then left), the treasure (its chests opened,
// then left), the rest site (healed, or an event's upgrade taken), the run-end screen's button; on
// seeds that meet different nodes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/autoplay/open_screens.h"
#include "app/pointer_fight.h"
#include "battle/battle_module.h"
#include "frame/commands.h"
#include "map_stand.h"
#include "platform/random.h"
#include "platform/ui/widgets/selectable.h"
#include "rewards/adventure_module.h"
#include "rewards/battle_loots_module.h"
#include "run/passport_module.h"
#include "run/top_info_module.h"

namespace maptest {
namespace {

using modules::battle::BattleTurnState;

constexpr std::int32_t kHardyHP = 3000;

const std::vector<int> kRunScreens{ModuleEnum::Levels,    ModuleEnum::Battle, ModuleEnum::BattleLoots,
                                   ModuleEnum::Adventure, ModuleEnum::Shop,   ModuleEnum::Rest,
                                   ModuleEnum::Treasure};

// A seed, whether the hero starts with HP enough to outlast the chapter (the pointer's plain play
// wins no run otherwise), and the run's outcome.
struct RunCase {
  int seed;
  bool hardyHero;
  bool won;
};

class WholeRunByPointer : public MapStand, public ::testing::WithParamInterface<RunCase> {
 protected:
  WholeRunByPointer() { global().AddEventListener(modules::passport::PassportEvent::EVENT_RUN_OVER, hearRunOver); }
  ~WholeRunByPointer() override {
    global().RemoveEventListener(modules::passport::PassportEvent::EVENT_RUN_OVER, hearRunOver);
  }

  // One step on the newest screen of the run.
  void act() {
    // An event's loot found on the way stands over the map the event went back to.
    if (const auto* loot = ModulesManager::battleLoots->getPanel(); loot && loot->gameObject().activeInHierarchy())
      return pressShown("gameroot/uiroot/BattleLootsPanel", {"frame/btn_close"});
    switch (screens.top(kRunScreens)) {
      case ModuleEnum::Levels:
        return enterNextNode();
      case ModuleEnum::Battle:
        return fight();
      case ModuleEnum::BattleLoots:
        return pressShown("gameroot/uiroot/BattleLootsPanel", {"frame/btn_close"});
      case ModuleEnum::Adventure:
        return answerEvent();
      case ModuleEnum::Shop:
        return shop();
      case ModuleEnum::Rest:
        return rest();
      case ModuleEnum::Treasure:
        return treasure();
      default:
        stand.frames();
    }
  }
  void enterNextNode() {
    if (!mapDrawn()) return stand.frames();
    stand.lookUnder(kPanel);
    if (stand.isVisible("help/btnSkip")) return stand.click("help/btnSkip");  // the map's help, read
    ++nodesEntered;
    for (const auto& column : grid())
      for (const NodeVo& node : column)
        if (node.valid && node.enterable) return stand.click(nodePath(node));
    ASSERT_TRUE(map().levelBoss.enterable) << "the map has no node to enter";
    stand.click(nodePath(map().levelBoss));
  }
  void fight() {
    stand.lookUnder("gameroot/uiroot/battlePanel");
    if (!pointerfight::PointerFight::handDrawn()) return stand.frames();
    stand.seconds(2.5);  // the turn's banner has gone
    fighter.playOut(false);
    ++fights;
    // A won fight opens the loot; a lost one leaves the run-end screen over the fight.
    game.runUntil([this] { return runOver || screens.top(kRunScreens) != ModuleEnum::Battle; }, 600);
  }
  // The event screen by the pointer: its deck dialog's first card and confirm, else the first open
  // option of the page or the story scene, else a click on the scene or its bubble.
  void answerEvent() {
    if (!ModulesManager::adventure->getPanel()) return stand.frames();
    stand.lookUnder("gameroot/uiroot/AdventurePanel");
    if (stand.isVisible("myCardSelView/confirmView")) return stand.click("myCardSelView/confirmView/btn_confirm");
    if (stand.isVisible("myCardSelView")) return stand.click("myCardSelView/cardGroupView/frame/scroll/grid/card0");
    const bool story = stand.isVisible("StoryView");
    const std::string form = story ? "StoryView/" : "";
    for (const char* option : {"btn_0", "btn_1", "btn_2"})
      if (stand.isVisible(form + option) && stand.isInteractable(form + option)) return stand.click(form + option);
    if (story) return stand.click(stand.isVisible("StoryView/tipTalk") ? "StoryView/tipTalk" : "StoryView/bg");
    stand.frames();
  }
  // Presses the first of the buttons that is shown (and open, for a control: a card face of a dialog
  // has none), or waits a frame.
  void pressShown(const char* panel, std::initializer_list<const char*> buttons) {
    stand.lookUnder(panel);
    for (const char* button : buttons)
      if (stand.exists(button) && stand.isVisible(button) &&
          (!stand.find(button).GetComponent<engine::Selectable>() || stand.isInteractable(button)))
        return stand.click(button);
    stand.frames();
  }
  // The goods looked at, then the shop left.
  void shop() {
    stand.lookUnder("gameroot/uiroot/ShopPanel");
    if (stand.exists("goodsView") && stand.isVisible("goodsView")) {
      goodsSeen = true;
      return pressShown("gameroot/uiroot/ShopPanel", {"goodsView/btn_exit"});
    }
    if (goodsSeen) {
      goodsSeen = false;
      return pressShown("gameroot/uiroot/ShopPanel", {"welcomeView/btn_exit"});
    }
    pressShown("gameroot/uiroot/ShopPanel", {"welcomeView/btn_confirm"});
  }
  // The rest site's heal, then on; an event's upgrade: the first card, its confirm, the tempering and
  // the finished card's confirm.
  void rest() {
    pressShown("gameroot/uiroot/RestPanel",
               {"IntensifyView/FinishView/btn_confirm", "IntensifyView/EffectView/btn_confirm",
                "IntensifyView/myCardSelView/confirmView/btn_confirm",
                "IntensifyView/myCardSelView/cardGroupView/frame/scroll/grid/card0", "AddHpView/btn_confirm", "btn_hp"});
  }
  // The chests opened, then the treasure left.
  void treasure() { pressShown("gameroot/uiroot/TreasurePanel", {"pickView/btn_exit", "startView/btn_confirm"}); }

  app::autoplay::OpenScreens screens;
  const testsupport::ScreenStand world{game.app, game.engine.render, ""};
  pointerfight::PointerFight fighter{game, stand, world};
  bool runOver = false;
  int fights = 0;
  int nodesEntered = 0;
  bool goodsSeen = false;
  const kestrel::basic::Listener hearRunOver = kestrel::basic::Listener::bind(
      this, "run over", std::function([this](kestrel::basic::EventData&) { runOver = true; }));
};

TEST_P(WholeRunByPointer, GoesFromTheStartMenuThroughTheMapAndItsFightsToTheRunEndScreenAndBack) {
  engine::Random::InitState(GetParam().seed);
  stand.lookUnder("gameroot/uiroot/startMenuPanel");
  stand.click("buttons/btnStart");
  ASSERT_NO_FATAL_FAILURE(createRole());
  if (GetParam().hardyHero) ModulesManager::topInfo->logic->updateHP(kHardyHP, kHardyHP);
  for (int step = 0; step < 20000 && !runOver; ++step) ASSERT_NO_FATAL_FAILURE(act());
  ASSERT_TRUE(runOver) << "the run did not end";
  EXPECT_GE(fights, 1);
  EXPECT_GE(nodesEntered, fights);  // every fight was reached by a node entered on the map
  // The run-end screen stands over the fight that was lost, or over the map of a chapter without one.
  stand.lookUnder("gameroot/uiroot");
  const char* lost = "battlePanel/battleFailedView/btn_leave";
  const char* won = "LevelsPanel/battleFailedView/btn_leave";
  ASSERT_TRUE(game.runUntil([&] { return stand.exists(lost) || stand.exists(won); }));
  stand.seconds(1);
  stand.screenshot("run_end");
  EXPECT_EQ(stand.exists(won), GetParam().won);
  stand.click(stand.exists(lost) ? lost : won);
  EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
  EXPECT_FALSE(modules::passport::PassportModel::hasRole());
}

// Seed 6 meets an event's upgrade at a rest site, whose dialog's cards are pressed without a control;
// seed 7 an event's loot found on the way, which stands over the map; a hardy hero on seed 6 beats
// the chapter's boss and reaches the victory over the map.
INSTANTIATE_TEST_SUITE_P(Runs, WholeRunByPointer,
                         ::testing::Values(RunCase{1, false, false}, RunCase{6, false, false},
                                           RunCase{7, false, false}, RunCase{6, true, true}));

}  // namespace
}  // namespace maptest
