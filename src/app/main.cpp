// Cloudpeak: sets up the engine, shows the first screen and runs the frame loop.
#include <cstdio>
#include <ctime>
#include <exception>

#include "app/command_line.h"
#include "app/demo_screen.h"
#include "app/engine_setup.h"
#include "app/screenshot_tour.h"
#include "frame/asset_bundle_manager.h"
#include "frame/global_coroutine.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/pack/pack_resolver.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/scene/template.h"
#include "platform/user_data_path.h"

namespace {

// Loads the show screen's pack and builds the screen under the interface root.
engine::Routine showDemo(engine::Ref<engine::GameObject> uiRoot) {
  co_await kestrel::basic::AssetBundleManager::load(app::DemoScreen::kPack);
  auto pack = kestrel::basic::AssetBundleManager::getOne(app::DemoScreen::kPack);
  if (!pack || !uiRoot)
    throw std::runtime_error(std::string("cannot show the first screen: ") + app::DemoScreen::kPack +
                             " is missing (build the game first)");
  engine::PackResolver assets({pack});
  engine::GameObject* screen = engine::instantiateTemplate(app::DemoScreen::kTemplate, assets, uiRoot.get());
  screen->AddComponent<app::DemoScreen>();
}

// F11 switches the window between fullscreen and windowed.
class WindowKeys : public engine::Component {
 public:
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
    app::EngineSetup engine(application, {.headless = cl.headless, .width = cl.width, .height = cl.height});
    kestrel::basic::GlobalCoroutine scheduler(application.scheduler());
    engine::GameObject::create("window")->AddComponent<WindowKeys>()->setEngine(&engine);

    engine::Routine boot = scheduler.StartCoroutine(showDemo(&engine.uiRoot));
    application.runFrames(2);
    if (boot.error()) return 1;  // already logged

    if (!cl.screenshotDir.empty()) {
      const int pictures = app::runScreenshotTour(application, engine, cl.screenshotDir);
      engine::Log::info("wrote " + std::to_string(pictures) + " screenshots into " + cl.screenshotDir);
    } else if (cl.headless) {
      application.runFrames(cl.frames);
      engine::Log::info("ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
    } else {
      application.run();
    }
    engine::PlayerPrefs::close();
  } catch (const std::exception& e) {
    engine::Log::error(std::string("cloudpeak stopped: ") + e.what());
    return 1;
  }
  return 0;
}
