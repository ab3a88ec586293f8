// The chapter map on the real screen: icons by kind and state, the marks of finished and enterable
// nodes, the boss seal that reacts only once the boss may be entered, the paths, the scrolling of a
// map wider than the screen, the keys, and the victory shown for a chapter without a map.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/multi_language_extensions.h"
#include "frame/module_enum.h"
#include "map_stand.h"
#include "platform/input/action_scope.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "screens/map/map_paths.h"

namespace maptest {
namespace {

using modules::levels::kLevelCols;

// Each test starts on a freshly drawn map at the default 1920 by 1080, because the run is begun
// before the test body.
class MapScreen : public MapStand {
 protected:
  // MapStand's constructor has already brought the game to its start menu, which beginRun needs. A
  // fatal failure in here keeps GoogleTest from running the test body.
  MapScreen() { beginRun(); }
};

TEST_F(MapScreen, OpensWithTheFirstColumnGoldAndPulsingAndTheRestPlain) {
  for (const auto& cells : grid())
    for (const NodeVo& node : cells) {
      // The grid also holds cells without a node. Those must have no object at all, and the
      // lookups below would have nothing to read.
      if (!node.valid) {
        EXPECT_FALSE(stand.exists(nodePath(node))) << nodePath(node);
        continue;
      }
      // The icon's name is built from the node's kind and a suffix for its state: kind 3 gives
      // ico_zd_3 when plain, ico_zd_3_gold when enterable and ico_zd_3_grey when finished.
      const std::string kind = "ico_zd_" + std::to_string(node.evnetType);
      EXPECT_EQ(iconOf(node), node.col == 0 ? kind + "_gold" : kind) << nodePath(node);
      EXPECT_EQ(pulses(node), node.col == 0) << nodePath(node);
      EXPECT_EQ(stand.isVisible(nodePath(node) + "/img_current"), node.col == 0) << nodePath(node);
      EXPECT_FALSE(stand.isVisible(nodePath(node) + "/img_over")) << nodePath(node);
      EXPECT_EQ(stand.isInteractable(nodePath(node)), node.col == 0) << nodePath(node);
    }
  // The boss is held outside the grid, so the loop above does not reach it. nodePath sends its
  // column, kBossCol, to bossPt.
  EXPECT_FALSE(stand.isInteractable(nodePath(map().levelBoss)));
  EXPECT_TRUE(stand.find(std::string(kBlock) + "/bossPt/lock").activeSelf());
  stand.screenshot("start");
}

TEST_F(MapScreen, HoveringANodeNamesItsKindAndWhetherTheHeroMayGoThere) {
  // Tips live on their own layer outside the map panel, so a second stand rooted there reads them
  // while the first one moves the pointer.
  const testsupport::ScreenStand tips{game.app, game.engine.render, "gameroot/uiroot/TipManager/commTip"};
  // On a new run only the first column is enterable, so one node of column 0 and one of column 1
  // cover both state texts.
  const struct {
    NodeVo node;
    const char* state;
  } cases[] = {{column(0).front(), "txt_map_state_open"}, {column(1).front(), "txt_map_state_locked"}};
  for (const auto& c : cases) {
    stand.pointAt(nodePath(c.node));
    stand.frames(2);
    const std::string kind = "txt_map_node_" + std::to_string(c.node.evnetType);
    EXPECT_EQ(tips.text("txt_name"), MultiLanguageExtensions::getCurrentLan(kind)) << nodePath(c.node);
    // The state is looked for inside the info text, which may hold more than that.
    EXPECT_NE(tips.text("txt_info").find(MultiLanguageExtensions::getCurrentLan(c.state)), std::string::npos)
        << tips.text("txt_info");
  }
}

TEST_F(MapScreen, AFinishedNodeGoesGreyWithItsMarkAndTheNodesItLeadsToTurnGoldAndPulse) {
  // A copy of the cell. Later changes to the grid do not reach it, but its column and row still
  // address the node.
  const NodeVo first = column(0).front();
  // Turns the node into a rest site, the default kind, so that clicking it opens a screen
  // leaveRestSite can close.
  onlyEnterable(first);
  stand.frames();
  stand.click(nodePath(first));
  ASSERT_EQ(shown.back(), ModuleEnum::Rest);
  leaveRestSite();

  // Read again from the grid, since the copy taken above still has the state from before the
  // visit.
  const NodeVo done = cell(first);
  EXPECT_TRUE(done.isFinished);
  EXPECT_EQ(iconOf(done), "ico_zd_3_grey");
  EXPECT_TRUE(stand.isVisible(nodePath(done) + "/img_over"));
  EXPECT_FALSE(stand.isVisible(nodePath(done) + "/img_current"));
  EXPECT_FALSE(pulses(done));
  const auto next = ModulesManager::levels->logic->getNextNode(grid(), done);
  ASSERT_FALSE(next.empty());
  // The whole second column is walked, so that nodes not linked to the finished one are shown to
  // stay plain and closed.
  for (const NodeVo& node : column(1)) {
    // The row alone identifies a node here, because the nodes reached from column 0 are compared
    // within column 1.
    const bool reached = std::ranges::any_of(next, [&](const NodeVo& n) { return n.row == node.row; });
    EXPECT_EQ(iconOf(node), "ico_zd_" + std::to_string(node.evnetType) + (reached ? "_gold" : "")) << nodePath(node);
    EXPECT_EQ(pulses(node), reached) << nodePath(node);
    EXPECT_EQ(stand.isInteractable(nodePath(node)), reached) << nodePath(node);
  }
  // The walked-from node's paths: open chevrons to where the hero may go now, dots elsewhere.
  for (const NodeVo& to : next) {
    // A path's object is named after both its ends, so the finished node and its target must be
    // given in this order.
    const auto* path = stand.find(std::string(kBlock) + "/paths/" + modules::levels::pathName(done, to))
                           .GetComponent<engine::Image>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->sprite->name, "map_path_open");
  }
  stand.screenshot("after_one_node");
}

TEST_F(MapScreen, TheBossSealReactsOnlyAfterANodeOfTheLastColumnIsFinished) {
  // The last column is opened directly, without walking the columns before it.
  const NodeVo last = column(kLevelCols - 1).front();
  onlyEnterable(last);
  stand.frames();
  const std::string boss = nodePath(map().levelBoss);
  EXPECT_FALSE(stand.isInteractable(boss));
  // The list of shown screens only grows, so an unchanged size after the click proves that no
  // screen was opened.
  const std::size_t screens = shown.size();
  stand.click(boss);
  EXPECT_EQ(shown.size(), screens);  // nothing opened
  // The column index is still -1, its value while no node has been entered, so the refused click
  // did not move the hero either.
  EXPECT_EQ(map().currentNodeIndex.x, -1);

  stand.click(nodePath(last));
  leaveRestSite();
  // Finishing the last column's node is what opens the boss: its data, button, lock, marker and
  // pulse must all change together.
  EXPECT_TRUE(map().levelBoss.enterable);
  EXPECT_TRUE(stand.isInteractable(boss));
  EXPECT_FALSE(stand.isVisible(boss + "/lock"));
  EXPECT_TRUE(stand.isVisible(boss + "/img_current"));
  EXPECT_TRUE(pulses(map().levelBoss));
  stand.screenshot("boss_reachable");
  stand.click(boss);
  // Entering the boss both records its column as the current one and starts the fight.
  EXPECT_EQ(map().currentNodeIndex.x, NodeVo::kBossCol);
  EXPECT_EQ(shown.back(), ModuleEnum::Battle);
}

TEST_F(MapScreen, KeysMoveTheFocusOverTheEnterableNodesEnterOneAndEscOpensThePauseMenu) {
  // Nothing is focused or open yet, so Esc has nothing to back out of. The menu is hidden again
  // below so that the following keys go to the map.
  stand.pressKey(SDLK_ESCAPE);
  EXPECT_EQ(shown.back(), ModuleEnum::PauseGame);
  kestrel::ui::HideViewCmd(ModuleEnum::PauseGame).execute();
  stand.frames();
  // At the start the enterable nodes are the valid cells of column 0, so this is also the number
  // of Tabs for one full round.
  const std::size_t firstColumn = column(0).size();
  std::vector<engine::GameObject*> focused;
  for (std::size_t i = 0; i < firstColumn; ++i) {
    stand.pressKey(SDLK_TAB);
    auto* scope = engine::ActionScope::topmost();
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(scope->focused(), nullptr);
    focused.push_back(scope->focused());
  }
  // Sorting puts equal pointers side by side, which unique needs, as it only finds neighbours that
  // are equal.
  std::ranges::sort(focused);
  // The ranges form returns the leftover tail, so its size is the number of repeats: visits a, b,
  // a sort to a, a, b and leave a tail of 1.
  EXPECT_EQ(std::ranges::unique(focused).size(), 0u) << "Tab visits each enterable node once";
  EXPECT_EQ(focused.size(), firstColumn);
  // Enter goes into the node focused last. The kinds of the first column are left as the run made
  // them, and that node is expected to be a fight.
  stand.pressKey(SDLK_RETURN);
  EXPECT_EQ(map().currentNodeIndex.x, 0);
  EXPECT_EQ(shown.back(), ModuleEnum::Battle);
}

class LongMap : public MapStand {
 protected:
  // The smaller display makes the map wider than the screen, which the scrolling tests depend on.
  LongMap() : MapStand(1280, 720) { beginRun(); }
  engine::ScrollRect& scroll() const { return *stand.find("map").GetComponent<engine::ScrollRect>(); }
  // Tests the node's screen point, not its whole area, and a point exactly on the border counts as
  // outside.
  bool onScreen(const NodeVo& node) const {
    const engine::Vector2 at = stand.screenPoint(nodePath(node));
    return at.x > 0 && at.x < size_.x && at.y > 0 && at.y < size_.y;
  }
};

TEST_F(LongMap, ScrollsByDragAndWheelAndKeepsTheNextStepInView) {
  // The horizontal position runs from 0 at the left end to 1 at the right end, so a new run starts
  // at the boss's far side.
  EXPECT_FLOAT_EQ(scroll().normalizedPosition().x, 0);
  EXPECT_TRUE(onScreen(column(0).front()));
  EXPECT_FALSE(onScreen(map().levelBoss)) << "the map is wider than the screen";

  // The column before the last lies in the right half of the map, so redrawing with only this node
  // enterable must scroll past 0.5.
  const NodeVo far = column(kLevelCols - 2).front();
  onlyEnterable(far);
  stand.frames();
  EXPECT_GT(scroll().normalizedPosition().x, 0.5f);
  EXPECT_TRUE(onScreen(far));
  stand.screenshot("next_step_in_view");

  const float before = scroll().normalizedPosition().x;
  // On the 1280 pixel wide screen this drags from x 384 to x 896 at half height. The content
  // follows the pointer, so the position falls.
  stand.dragBetween({size_.x * 0.3f, size_.y * 0.5f}, {size_.x * 0.7f, size_.y * 0.5f});
  stand.frames(2);
  EXPECT_LT(scroll().normalizedPosition().x, before) << "dragging to the right shows what lies left";
  // A new baseline, because the drag has already moved the map.
  const float dragged = scroll().normalizedPosition().x;
  // A vertical wheel step has to move this map sideways.
  stand.scroll("map", {0, -3});
  stand.frames();
  EXPECT_GT(scroll().normalizedPosition().x, dragged) << "the wheel rolled toward the player shows what lies right";
}

TEST_F(LongMap, TheFocusedNodeIsScrolledIntoView) {
  const NodeVo last = column(kLevelCols - 1).front();
  onlyEnterable(last);
  stand.frames();
  // The redraw has already scrolled to the node. Going back to the left end, and checking a frame
  // later that it stays there, leaves the focus as the only cause of the next scroll.
  scroll().setNormalizedPosition({0, 0});
  stand.frames();
  EXPECT_FALSE(onScreen(last));
  // Only one node is enterable, so the first Tab must land on it.
  stand.pressKey(SDLK_TAB);
  stand.frames();
  EXPECT_TRUE(onScreen(last));
}

// Runs on the plain stand, so the test begins the run itself.
TEST_F(MapStand, AChapterWithoutAMapShowsTheRunsVictory) {
  beginRun();
  // The boss of the last chapter falls: the next chapter has no map records.
  map().currentNodeIndex = {NodeVo::kBossCol, 0};
  ModulesManager::levels->logic->leaveNode();
  // Victory and defeat share one view, and which of its two title tiles is visible tells them
  // apart.
  ASSERT_TRUE(game.runUntil([this] { return stand.exists("battleFailedView/tileWin"); }));
  stand.frames(2);
  EXPECT_TRUE(stand.isVisible("battleFailedView/tileWin"));
  EXPECT_FALSE(stand.isVisible("battleFailedView/tileFaild"));
  EXPECT_FALSE(stand.isVisible("map"));
  stand.screenshot("victory");
  stand.click("battleFailedView/btn_leave");
  EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
  // Leaving the victory ends the run, so no role may be left to continue.
  EXPECT_FALSE(modules::passport::PassportModel::hasRole());
}

}  // namespace
}  // namespace maptest
