/*
 * Drives the built demo screen the way a player would and checks what it then shows. The fixture
 * opens the screen's pack, instantiates its template under the UI root, adds the DemoScreen
 * component and lets three frames pass before a test body starts. From there a test injects
 * pointer input, compares text sizes with the rectangles they were given, or hands the running app
 * to the screenshot tour. App, engine and screen are built anew for each test, so no click carries
 * over.
 */
#include "app/demo_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/engine_setup.h"
#include "app/screenshot_tour.h"
#include "frame/asset_bundle_manager.h"
#include "frame/global_coroutine.h"
#include "frame/path_manager.h"
#include "platform/pack/pack_resolver.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// The built show screen, headless at 1920 × 1080, driven by injected pointer input.
struct DemoScreenTest : ::testing::Test {
  engine::App app;
  // Takes `app` by reference, so it must stay declared below it: members are built in this order
  // and destroyed in reverse.
  app::EngineSetup engine{app, {.headless = true, .width = 1920, .height = 1080}};
  kestrel::basic::GlobalCoroutine glb{app.scheduler()};
  engine::GameObject* screen = nullptr;

  DemoScreenTest() {
    auto pack = engine::Pack::open(std::string(CLOUDPEAK_STREAMING_ASSETS) + "/" + app::DemoScreen::kPack);
    engine::PackResolver assets({pack});
    screen = engine::instantiateTemplate(app::DemoScreen::kTemplate, assets, &engine.uiRoot);
    screen->AddComponent<app::DemoScreen>();
    app.runFrames(3);
  }

  // Takes the centre of the object's rectangle in its own space, moves it to world space and
  // projects it through the camera, so clicks follow the layout instead of fixed pixels. The path
  // must exist, as the result of Find is used unchecked.
  engine::Vector2 screenPointOf(const char* path) {
    const engine::GameObject* go = screen->Find(path);
    return engine.camera.worldToScreen(go->transform().TransformPoint(go->rectTransform()->rect().center()));
  }
  // Press and release are both injected before a frame runs, at the point the move has just set.
  void click(engine::Vector2 at) {
    engine.input.injectPointerMove(at);
    engine.input.injectPointerDown();
    engine.input.injectPointerUp();
    app.runFrames(2);
  }
};

}  // namespace

TEST_F(DemoScreenTest, ClickingTheButtonChannelsQiIntoTheBar) {
  auto* demo = screen->GetComponent<app::DemoScreen>();
  const auto* fill = screen->Find("panel_lines/hp_bar/fill")->GetComponent<engine::Image>();
  const auto* label = screen->Find("panel_lines/hp_bar/txt_hp")->GetComponent<engine::Text>();
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.65f);
  click(screenPointOf("panel_lines/btn_begin"));
  // One click adds a tenth: 0.65 + 0.10 = 0.75. The sum is a float, hence the tolerance.
  EXPECT_NEAR(demo->qi(), 0.75f, 1e-5);
  EXPECT_NEAR(fill->fillAmount, 0.75f, 1e-5);
  EXPECT_EQ(label->text, "气血 75 / 100");
  click(screenPointOf("panel_lines/txt_zh_cn"));  // not a button: nothing happens
  EXPECT_NEAR(demo->qi(), 0.75f, 1e-5);
}

TEST_F(DemoScreenTest, TheLayoutGivesEveryWrappedLineItsRoom) {
  for (const char* path : {"panel_lines/txt_heading", "panel_lines/txt_zh_cn", "panel_lines/txt_en"}) {
    const auto* text = screen->Find(path)->GetComponent<engine::Text>();
    // Half a unit of slack absorbs rounding in the layout.
    EXPECT_GE(text->rectTransform()->rect().height + 0.5f, text->preferredHeight()) << path;
    // A text that would be wider than its rectangle on one line must have been broken into at
    // least two.
    if (text->preferredWidth() > text->rectTransform()->rect().width) {
      EXPECT_GT(text->lines().size(), 1u) << path;
    }
  }
}

TEST_F(DemoScreenTest, TheScreenshotTourWritesEveryPicture) {
  // The process ID keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("cloudpeak_tour_" + std::to_string(::getpid()));
  EXPECT_EQ(app::runScreenshotTour(app, engine, dir.string()), 4);
  // The size is only a floor against blank or cut-off pictures. A picture that was not written
  // makes file_size throw, which fails the test as well.
  for (const char* name : {"demo_1920x1080.png", "demo_1024x768.png", "demo_hover_pressed.png", "demo_qi_filled.png"})
    EXPECT_GT(std::filesystem::file_size(dir / name), 10000u) << name;
  std::filesystem::remove_all(dir);
}
