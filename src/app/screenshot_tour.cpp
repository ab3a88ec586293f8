#include "app/screenshot_tour.h"

#include <filesystem>

#include "app/demo_screen.h"
#include "platform/log.h"

namespace app {

namespace {
// The screen point of an interface object's centre, as the camera draws it at width × height.
engine::Vector2 screenCentre(const engine::GameObject& go) {
  const engine::Vector2 world = go.transform().TransformPoint(go.rectTransform()->rect().center());
  return engine::Camera::main()->worldToScreen(world);
}
}  // namespace

int runScreenshotTour(engine::App& app, EngineSetup& engine, const std::string& dir) {
  std::filesystem::create_directories(dir);
  // Each picture is taken at the display's own size after a few frames, so the interface was laid
  // out for exactly that screen.
  auto shot = [&](const std::string& name, int w, int h) {
    if (engine.render.display().width() != w || engine.render.display().height() != h) {
      engine.render.display().resize(w, h);
      app.runFrames(3);
    }
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    engine.render.saveScreenshot(path, w, h);
    engine::Log::info("screenshot " + path);
  };
  app.runFrames(10);
  shot("demo_1024x768", 1024, 768);
  shot("demo_1920x1080", 1920, 1080);

  int pictures = 2;
  engine::GameObject* screen = engine.uiRoot.Find(DemoScreen::kTemplate);
  engine::GameObject* button = screen ? screen->Find("panel_lines/btn_begin") : nullptr;
  if (button) {
    engine.input.injectPointerMove(screenCentre(*button));
    engine.input.injectPointerDown();
    app.runFrames(10);
    shot("demo_hover_pressed", 1920, 1080);
    engine.input.injectPointerUp();
    for (int i = 0; i < 3; ++i) {  // three clicks fill the bar from 65 to 95
      engine.input.injectPointerDown();
      engine.input.injectPointerUp();
      app.runFrames(2);
    }
    engine.input.injectPointerMove({5, 5});
    app.runFrames(10);
    shot("demo_qi_filled", 1920, 1080);
    pictures += 2;
  }
  return pictures;
}

}  // namespace app
