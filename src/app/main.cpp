// Cloudpeak: boots the game's modules and runs the frame loop.
#include <cstdio>
#include <ctime>
#include <exception>

#include "app/command_line.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/global_coroutine.h"
#include "frame/modules_manager.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/user_data_path.h"

int main(int argc, char** argv) {
  app::CommandLine cl;
  try {
    cl = app::parseCommandLine({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cloudpeak: %s\n%s", e.what(), app::usage());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", app::usage());
    return 0;
  }
  try {
    engine::App application({.headless = cl.headless});
    engine::Random::InitState(cl.seed.value_or(static_cast<int>(std::time(nullptr))));
    engine::PlayerPrefs::open(cl.prefsPath.empty() ? engine::defaultPrefsPath() : cl.prefsPath);
    engine::Log::info("preferences: " + engine::PlayerPrefs::store().path());

    kestrel::basic::GlobalCoroutine scheduler(application.scheduler());
    kestrel::basic::EventDispatcher::globalDispatcher().RemoveAllEventListeners();
    ModulesManager::init();
    engine::Log::info("init main");
    engine::Log::info("modules: " + std::to_string(ModulesManager::allModules.size()));
    kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();

    application.runFrames(cl.frames);
    engine::Log::info("ran " + std::to_string(engine::Time::frameCount()) + " frames, " +
                      std::to_string(engine::Time::time()) + " s of game time");
    ModulesManager::allModules.clear();
    engine::PlayerPrefs::close();
  } catch (const std::exception& e) {
    engine::Log::error(std::string("cloudpeak stopped: ") + e.what());
    return 1;
  }
  return 0;
}
