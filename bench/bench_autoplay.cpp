// Whole simulated runs per second on one core: the game booted from the build's tables and packs,
// then run after run played by the greedy policy from role creation to the end, the clock jumping
// over the frames in which only routines wait for time. Reported apart: the boot (process start
// aside) and the first run, which decodes and reads what later runs find made; the rate counts the
// steady runs after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/run_player.h"
#include "app/autoplay/silent_sound.h"
#include "app/boot/launch.h"
#include "app/engine_setup.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time.h"

namespace {

void forgetProgramState() {
  ModulesManager::removeAll();
  kestrel::basic::AssetBundleManager::allitems.clear();
  engine::SceneManager::reset();
  BaseData::isInit = false;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WholeRun(benchmark::State& state) {
  kestrel::basic::PathManager::setStreamingAssetsPath(CLOUDPEAK_STREAMING_ASSETS);
  forgetProgramState();
  engine::PlayerPrefs::open(":memory:");
  {
    engine::Log::Capture bootLog;
    const auto bootStart = std::chrono::steady_clock::now();
    engine::App app({.headless = true});
    app::EngineSetup engine(app, {.headless = true, .width = 1600, .height = 900});
    app::launchGame();
    if (!app::autoplay::waitForBoot(app)) state.SkipWithError("the game did not boot");
    state.counters["boot_s"] = secondsSince(bootStart);
    const app::autoplay::SilentSound silent;
    app::autoplay::Policy policy(app::autoplay::PolicyKind::Greedy);
    app::autoplay::RunTally tally;
    app::autoplay::RunPlayer player(app, policy, tally);
    std::uint32_t seed = 1;
    try {
      engine::Log::Capture quiet;
      const auto firstStart = std::chrono::steady_clock::now();
      player.play(std::nullopt, seed++);
      state.counters["first_run_s"] = secondsSince(firstStart);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
    }
    std::int64_t runs = 0, won = 0, nodes = 0;
    const std::int64_t framesBefore = engine::Time::frameCount();
    for (auto _ : state) {
      engine::Log::Capture quiet;  // a run's lines, dropped with it
      try {
        const app::autoplay::RunLine line = player.play(std::nullopt, seed++);
        ++runs;
        won += line.won ? 1 : 0;
        nodes += line.nodesCleared;
      } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        break;
      }
    }
    const double played = static_cast<double>(runs ? runs : 1);
    state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["won"] = static_cast<double>(won) / played;
    state.counters["nodes_per_run"] = static_cast<double>(nodes) / played;
    state.counters["frames_per_run"] = static_cast<double>(engine::Time::frameCount() - framesBefore) / played;
    ModulesManager::removeAll();
  }
  forgetProgramState();
  engine::PlayerPrefs::close();
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
