// Cloudpeak: sets up the engine, shows the first screen and runs the frame loop.
#include <cstdio>
#include <ctime>
#include <exception>
#include <iostream>

#include "app/autoplay/autoplay.h"
#include "app/boot/launch.h"
#include "app/command_line.h"
#include "app/content_switch_checks.h"
#include "app/engine_setup.h"
#include "app/fight_shortcut.h"
#include "app/screenshot_tour.h"
#include "battle/ai/fork_ai_monster.h"
#include "frame/modules_manager.h"
#include "frame/path_manager.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "run/setting_module.h"

namespace {

// F11 switches the window between fullscreen and windowed.
class WindowKeys : public engine::Component {
 public:
  // Has to be called after AddComponent, which gives no way to pass the engine in; until then
  // Update does nothing.
  void setEngine(app::EngineSetup* engine) { engine_ = engine; }

 protected:
  void Update() override {
    if (engine_ && engine_->input.keyPressedThisFrame(SDLK_F11))
      engine_->render.display().setFullscreen(!engine_->render.display().fullscreen());
  }

 private:
  app::EngineSetup* engine_ = nullptr;  // outlives every frame of the loop
};

}  // namespace

// Exit codes: 0 for success or help, 2 for a bad command line or content that does not exist, 1
// for an exception while running. Otherwise the autoplay status or the application's own exit
// status is returned.
int main(int argc, char** argv) {
  app::CommandLine cl;
  try {
    // argv[0], the program's name, is left out.
    cl = app::parseCommandLine({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cloudpeak: %s\n%s", e.what(), app::usage());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", app::usage());
    return 0;
  }
  // Comes before the content check, which reads its table from this folder.
  if (!cl.dataDir.empty()) kestrel::basic::PathManager::setStreamingAssetsPath(cl.dataDir);
  try {
    // Done before the engine exists, so a wrong ID ends with a message and no window opens.
    app::checkSwitchesAgainstContent(cl);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cloudpeak: %s\n", e.what());
    return 2;
  }
  try {
    // Declared before the engine setup, which works on it; locals are destroyed in reverse, so the
    // application outlives both the setup and the fight routine.
    engine::App application({.headless = cl.headless});
    // Without a seed the clock supplies one, so runs started in different seconds differ. A given
    // seed is used as it is.
    engine::Random::InitState(cl.seed.value_or(static_cast<int>(std::time(nullptr))));
    engine::PlayerPrefs::open(app::prefsStorePath(cl));
    // Needs the store opened just above, and comes before the launch so that the game starts in
    // the chosen language.
    if (cl.lanID) modules::setting::SettingModule::storeLanguage(*cl.lanID);
    // A size given on the command line is kept as it is; only the default size may shrink to the
    // screen.
    app::EngineSetup engine(application, {.headless = cl.headless, .width = cl.width, .height = cl.height, .fitScreen = !cl.sizeGiven});
    engine::GameObject::create("window")->AddComponent<WindowKeys>()->setEngine(&engine);
    // A dry run is for reading the graph's trace lines.
    if (!cl.aiDryRun.empty()) engine::Log::showDebug(true);
    app::launchGame();
    // Follows the launch, with debug logging already on, so the trace is shown from the dry run's
    // start.
    if (!cl.aiDryRun.empty()) forkAI::battle::ForkAiMonster::startDryRun(cl.aiDryRun);

    // Held to the end: the shortcut's routine waits for the boot's start menu.
    const engine::Routine fight = cl.fightGroup ? application.scheduler().start(app::enterFightShortcut(*cl.fightGroup, cl.role))
                                                : engine::Routine{};

    int status = 0;
    // The modes exclude one another, and the first that applies wins: autoplay, then the
    // screenshot tour, then a headless run of a set number of frames, then the ordinary loop. With
    // both autoplay and a screenshot folder given, no pictures are taken.
    if (cl.autoplayRuns) {
      status = app::autoplay::runAutoplay(application,
                                          {.runs = *cl.autoplayRuns,
                                           .seed = static_cast<std::uint32_t>(cl.seed.value_or(1)),
                                           .role = cl.role,
                                           .policy = *app::autoplay::policyNamed(cl.policy)},
                                          std::cout, std::cerr);
    } else if (!cl.screenshotDir.empty()) {
      const int pictures = app::runScreenshotTour(application, engine, cl.screenshotDir);
      engine::Log::info("wrote " + std::to_string(pictures) + " screenshots into " + cl.screenshotDir);
    } else if (cl.headless) {
      // Ends early when the game asks to quit, so `frames` is an upper limit.
      for (int i = 0; i < cl.frames && !application.quitRequested(); ++i) application.runFrame();
      engine::Log::info("ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
    } else {
      application.run();
    }
    // The modules go while the engine and the dispatchers they listen on still exist.
    ModulesManager::removeAll();
    // The store is closed after the modules are gone, so they can still use it while they are
    // being removed.
    engine::PlayerPrefs::close();
    // A status other than 0 from autoplay takes precedence over the application's own.
    return status ? status : application.exitStatus();
  } catch (const std::exception& e) {
    ModulesManager::removeAll();
    engine::Log::error(std::string("cloudpeak stopped: ") + e.what());
    return 1;
  }
  return 0;
}
