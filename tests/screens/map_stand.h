#pragma once
// The booted game's chapter map on the screen stand: a new run of the preselected role begun from the
// start menu (role creation through its service while its screen is not there), with the map panel
// under "gameroot/uiroot/LevelsPanel". Helpers name a node's objects and give a node the kind the
// test needs, so that entering it opens a screen the test can close at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/boot_fixture.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/ui/image.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"
#include "screens/createrole/createrole_view.h"
#include "screens/map/levels_view.h"
#include "support/screen_stand.h"
#include "uikit/curve_scale.h"

namespace maptest {

using modules::levels::LevelEventType;
using modules::levels::LevelsView;
using modules::levels::NodeVo;

class MapStand : public ::testing::Test {
 protected:
  static constexpr const char* kPanel = "gameroot/uiroot/LevelsPanel";
  static constexpr const char* kBlock = "map/content/chapter_1";

  explicit MapStand(int width = 1920, int height = 1080) : size_{static_cast<float>(width), static_cast<float>(height)} {
    game.engine.render.display().resize(width, height);
    app::launchGame();
    EXPECT_TRUE(game.runUntil([] { return startMenuUp(); }));
    global().AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown);
  }
  ~MapStand() override { global().RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, hearShown); }

  static kestrel::basic::EventDispatcher& global() { return kestrel::basic::EventDispatcher::globalDispatcher(); }
  static bool startMenuUp() {
    auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
  }
  static modules::levels::LevelsModel& map() { return *ModulesManager::levels->model; }
  static modules::levels::LevelGrid& grid() { return *map().levelLayoutData; }
  // The map is drawn: its view is up and shows a node for every enterable cell.
  static bool mapDrawn() {
    const LevelsView* view = LevelsView::shown();
    if (!view || !view->gameObject().activeInHierarchy() || !map().levelLayoutData) return false;
    for (const auto& column : grid())
      for (const NodeVo& node : column)
        if (node.valid && !view->nodeObject(node)) return false;
    return true;
  }

  // Role creation by its own screen: the preselected role without traits, then its Start, pressed as
  // a key presses it so that the pointer stays where the start menu left it.
  void createRole() {
    ASSERT_TRUE(game.runUntil([] { return modules::createrole::CreateroleView::shown() != nullptr; }));
    game.engine.input.pressWithoutPointer(modules::createrole::CreateroleView::shown()->startButton());
    ASSERT_TRUE(game.runUntil(mapDrawn)) << "the map was not drawn";
  }
  // A new run from the start menu's Start, up to the drawn map.
  void beginRun() {
    ModulesManager::startMenu->logic->StartGame();
    createRole();
  }

  static std::string nodePath(const NodeVo& node) {
    if (node.col == NodeVo::kBossCol) return std::string(kBlock) + "/bossPt";
    return std::string(kBlock) + "/nodes/" + LevelsView::nodeName(node);
  }
  std::string iconOf(const NodeVo& node) const {
    const auto* image = stand.find(nodePath(node) + "/icon").GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->name : "";
  }
  bool pulses(const NodeVo& node) const {
    const auto* pulse = stand.find(nodePath(node) + "/icon").GetComponent<CurveScale>();
    return pulse && pulse->enabled();
  }
  static std::vector<NodeVo> column(int col) {
    std::vector<NodeVo> nodes;
    for (const NodeVo& node : grid()[static_cast<std::size_t>(col)])
      if (node.valid) nodes.push_back(node);
    return nodes;
  }
  // Makes `node` the one enterable node of the map, of the kind given, and redraws the map.
  static void onlyEnterable(const NodeVo& node, LevelEventType kind = LevelEventType::REST) {
    for (auto& cells : grid())
      for (NodeVo& cell : cells) cell.enterable = false;
    NodeVo& cell = grid()[static_cast<std::size_t>(node.col)][static_cast<std::size_t>(node.row)];
    cell.enterable = true;
    cell.evnetType = static_cast<std::int32_t>(kind);
    ModulesManager::levels->logic->LayoutLevels();
  }
  static NodeVo cell(const NodeVo& node) {
    return grid()[static_cast<std::size_t>(node.col)][static_cast<std::size_t>(node.row)];
  }
  // Closes the rest site the node opened, as its screen's close does; the map comes back redrawn.
  void leaveRestSite() {
    kestrel::ui::HideViewCmd(ModuleEnum::Rest).execute();
    ASSERT_TRUE(game.runUntil(mapDrawn));
    stand.frames(2);
  }

  boottest::BootedGame game;
  engine::Vector2 size_;
  testsupport::ScreenStand stand{game.app, game.engine.render, kPanel};
  std::vector<int> shown;  // module IDs in the order shown
  const kestrel::basic::Listener hearShown = kestrel::basic::Listener::bind(
      this, "screens shown", std::function([this](kestrel::basic::EventData& e) { shown.push_back(e.intVal); }));
};

}  // namespace maptest
