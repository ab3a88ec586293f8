#pragma once
// The real game booted headless from a streaming assets folder (by default the one the build made),
// with an in-memory store and the program-wide caches emptied before and after.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/boot/game_loading.h"
#include "app/engine_setup.h"
#include "data/base_data.h"
#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "support/clean_dispatchers.h"

namespace boottest {

inline void forgetProgramState() {
  ModulesManager::removeAll();
  ModulesManager::currentLanAb = nullptr;
  kestrel::basic::AssetBundleManager::allitems.clear();
  engine::SceneManager::reset();
  BaseData::isInit = false;
  GameLoading::allStep.clear();
  GameLoading::getProgress = nullptr;
}

struct BootedGame {
  explicit BootedGame(const std::string& assets = CLOUDPEAK_STREAMING_ASSETS) {
    engine::PlayerPrefs::open(":memory:");
    kestrel::basic::PathManager::setStreamingAssetsPath(assets);
    forgetProgramState();
  }
  ~BootedGame() {
    forgetProgramState();
    kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
    engine::PlayerPrefs::close();
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  // Runs frames until `done` holds or `limit` frames have passed; true when it holds.
  bool runUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) app.runFrame();
    return done();
  }

  testsupport::CleanDispatchers dispatchers;
  engine::Log::Capture log;
  engine::App app;
  app::EngineSetup engine{app, {.headless = true, .width = 1920, .height = 1080}};
};

// A copy of the built streaming assets in a fresh temporary folder, removed at the end.
struct AssetsCopy {
  std::filesystem::path dir;
  explicit AssetsCopy(const std::string& tag)
      : dir(std::filesystem::temp_directory_path() / ("cloudpeak_boot_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::copy(CLOUDPEAK_STREAMING_ASSETS, dir, std::filesystem::copy_options::recursive);
  }
  ~AssetsCopy() { std::filesystem::remove_all(dir); }
  AssetsCopy(const AssetsCopy&) = delete;
  AssetsCopy& operator=(const AssetsCopy&) = delete;
};

}  // namespace boottest
