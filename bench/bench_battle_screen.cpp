// The battle screen under the pointer: a fight of the booted game with 10 cards in the hand and 3
// monsters of 6 buffs each, the pointer sweeping along the hand. Frame CPU for the updates and the
// layout alone (headless, frames not drawn), and with the software drawing at 1920x1080. With
// CLOUDPEAK_BENCH_WINDOW=1 and a display (Xvfb) it runs in a window and reports frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/boot/launch.h"
#include "app/engine_setup.h"
#include "app/fight_shortcut.h"
#include "battle/battle_module.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "run/start_menu_module.h"

namespace {

constexpr int kHand = 10;
constexpr int kBuffsEach = 6;

void forgetProgramState() {
  ModulesManager::removeAll();
  kestrel::basic::AssetBundleManager::allitems.clear();
  engine::SceneManager::reset();
  BaseData::isInit = false;
}

bool startMenuShown() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy();
}

modules::battle::BattleModel& fight() { return *ModulesManager::battle->model; }

// A battle map group keeping only its first fight of three monsters; 0 when no group has one.
std::int32_t groupOfThree() {
  for (auto& [group, maps] : BaseData::BattleMapBaseMap)
    for (const BattleMapBaseVo& map : maps)
      if (const auto layout = BaseData::NpcLayoutBaseMap.find(map.fbID);
          layout != BaseData::NpcLayoutBaseMap.end() && layout->second.size() == 3) {
        const BattleMapBaseVo kept = map;
        maps.assign(1, kept);
        return group;
      }
  return 0;
}

// Six buff records that show an icon, the same six on every monster.
std::vector<const BuffBaseVo*> shownBuffs() {
  std::vector<const BuffBaseVo*> buffs;
  for (const auto& [id, record] : BaseData::BuffBaseMap)
    if (!record.icon.empty() && buffs.size() < kBuffsEach) buffs.push_back(&record);
  return buffs;
}

class BattleScreenScene {
 public:
  explicit BattleScreenScene(bool window)
      : app_({.headless = !window}), engine_(app_, {.headless = !window, .width = 1920, .height = 1080}) {
    app::launchGame();
    for (int i = 0; i < 2000 && !startMenuShown(); ++i) app_.runFrame();
    const std::int32_t group = groupOfThree();
    if (!group) return;
    fight_ = app_.scheduler().start(app::enterFightShortcut(group, 1));
    auto handDrawn = [] {
      return ModulesManager::battle && fight().battleTurnState == modules::battle::BattleTurnState::MY_TURN &&
             !fight().myCurrentCardList.empty();
    };
    for (int i = 0; i < 3000 && !handDrawn(); ++i) app_.runFrame();
    if (!handDrawn()) return;
    ModulesManager::battle->logic->addTurnCard(kHand - static_cast<int>(fight().myCurrentCardList.size()), 0, false);
    for (const auto& monster : fight().enemyStates)
      for (const BuffBaseVo* buff : shownBuffs()) monster->addBuff(*buff, 1);
    app_.advanceSeconds(3);  // cards in, banners gone
    ready_ = static_cast<int>(fight().myCurrentCardList.size()) == kHand && fight().enemyStates.size() == 3;
  }
  ~BattleScreenScene() { forgetProgramState(); }

  bool ready() const { return ready_; }
  void drawFrames(bool on) { engine_.render.drawFrames = on; }
  // One frame with the pointer a step further along the hand, back and forth.
  void frame() {
    const double t = static_cast<double>(step_++) / 90.0;
    const float x = static_cast<float>(960 + 560 * std::sin(t * 6.2831853));
    engine_.input.injectPointerMove({x, 940});
    app_.runFrame();
  }

 private:
  engine::App app_;
  app::EngineSetup engine_;
  engine::Routine fight_;
  bool ready_ = false;
  long step_ = 0;
};

struct Store {
  Store() {
    kestrel::basic::PathManager::setStreamingAssetsPath(CLOUDPEAK_STREAMING_ASSETS);
    forgetProgramState();
    engine::PlayerPrefs::open(":memory:");
  }
  ~Store() { engine::PlayerPrefs::close(); }
};

void runFrames(benchmark::State& state, bool draw) {
  const bool window = std::getenv("CLOUDPEAK_BENCH_WINDOW") != nullptr;
  engine::Log::Capture quiet;
  Store store;
  BattleScreenScene scene(window);
  if (!scene.ready()) {
    state.SkipWithError("the fight of three monsters with a full hand did not come up");
    return;
  }
  scene.drawFrames(draw || window);
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;
  for (auto _ : state) {
    scene.frame();
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.counters["window"] = window ? 1 : 0;
}

void BM_BattleScreenUpdateAndLayout(benchmark::State& state) { runFrames(state, false); }
void BM_BattleScreenSoftwareDrawn1080p(benchmark::State& state) { runFrames(state, true); }

BENCHMARK(BM_BattleScreenUpdateAndLayout)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BattleScreenSoftwareDrawn1080p)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
