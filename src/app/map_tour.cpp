#include "app/map_tour.h"

#include <functional>
#include <string>

#include "app/boot/cg_movie.h"
#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "screens/map/levels_view.h"

namespace app {

namespace {

constexpr int kFrameLimit = 600;

using modules::levels::NodeVo;

modules::levels::LevelsModel& map() { return *ModulesManager::levels->model; }

// The first enterable node, else the boss when it may be entered.
const NodeVo* nextNode() {
  if (map().levelLayoutData)
    for (const auto& column : *map().levelLayoutData)
      for (const NodeVo& node : column)
        if (node.valid && node.enterable) return &node;
  return map().levelBoss.enterable ? &map().levelBoss : nullptr;
}

// The map's view is up and shows the node the hero may take next.
bool drawn() {
  const modules::levels::LevelsView* view = modules::levels::LevelsView::shown();
  const NodeVo* next = nextNode();
  return view && next && view->nodeObject(*next);
}

void runUntil(engine::App& app, const std::function<bool()>& done) {
  for (int i = 0; i < kFrameLimit && !done(); ++i) app.runFrame();
}

// The next node done as its screen would do it when it closes; the map is shown again and redrawn.
void finishNextNode(engine::App& app) {
  const NodeVo* next = nextNode();
  if (!next) return;
  map().currentNodeIndex = {next->col, next->row};
  ModulesManager::levels->logic->leaveNode();
  runUntil(app, drawn);
}

}  // namespace

void shootMap(engine::App& app, const TourShot& shot) {
  modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
  passport.runEnd.leave();
  app.runFrames(3);
  forEachTourLanguage(app, [&](const TourLanguage& language) {
    const std::string suffix = std::string("_") + language.name;
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
    passport.createRole(1, {});
    passport.loginRole();
    runUntil(app, drawn);
    app.advanceSeconds(CgMovie::kLifetime + 0.5);  // the chapter's title has gone
    shootBothSizes(shot, "map_start" + suffix);
    for (int node = 0; node < 2; ++node) finishNextNode(app);
    app.advanceSeconds(0.5);
    shootBothSizes(shot, "map_after_two_nodes" + suffix);
    while (map().levelLayoutData && !map().levelBoss.enterable && nextNode()) finishNextNode(app);
    app.advanceSeconds(0.5);
    shootBothSizes(shot, "map_boss_reachable" + suffix);
    passport.runEnd.leave();
    app.runFrames(3);
  });
}

}  // namespace app
