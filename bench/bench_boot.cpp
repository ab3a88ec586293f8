// Boot to an interactive start menu: frames and wall time, headless (fixed 1/60 s frames) and, with
// CLOUDPEAK_BENCH_WINDOW=1 and a display, in a window with measured frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/boot/launch.h"
#include "app/engine_setup.h"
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

bool startMenuShown() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy();
}

void forgetProgramState() {
  ModulesManager::removeAll();
  kestrel::basic::AssetBundleManager::allitems.clear();
  engine::SceneManager::reset();
  BaseData::isInit = false;
}

void BM_BootToStartMenu(benchmark::State& state) {
  const bool window = std::getenv("CLOUDPEAK_BENCH_WINDOW") != nullptr;
  kestrel::basic::PathManager::setStreamingAssetsPath(CLOUDPEAK_STREAMING_ASSETS);
  engine::Log::Capture quiet;
  long frames = 0;
  for (auto _ : state) {
    forgetProgramState();
    engine::PlayerPrefs::open(":memory:");
    {
      engine::App app({.headless = !window});
      app::EngineSetup engine(app, {.headless = !window, .width = 1600, .height = 900});
      app::launchGame();
      int n = 0;
      while (!startMenuShown() && n < 2000) {
        app.runFrame();
        ++n;
      }
      app.runFrame();  // the first frame that shows it
      frames = n + 1;
      if (!startMenuShown()) state.SkipWithError("the start menu did not come up");
      state.PauseTiming();  // tearing the scene down is not part of the boot
      forgetProgramState();
    }
    engine::PlayerPrefs::close();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_BootToStartMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
