/*
 * Checks how a screen size becomes a reference size and a camera half-height, first through
 * fitScreen alone and then through a rendered frame. The table test compares plain numbers. The
 * stage test moves the camera, resizes the display, runs a frame and then compares the root canvas
 * with what the camera sees. One canvas unit is 0.01 world units there, so canvas and camera have
 * to describe the same rectangle.
 */
#include "platform/render/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "render/render_fixture.h"

using engine::fitScreen;
using engine::Vector2;

namespace {

struct FitCase {
  int width, height;
  Vector2 reference;
  // Half of the visible world height. At 1024x768 the half-width of 9.6 units is kept, so this is
  // 9.6 / (4 / 3) = 7.2.
  float halfHeight;
};

TEST(ScreenFit, PicksTheNearerDesignShapeAndKeepsTheWidthOnNarrowScreens) {
  const FitCase cases[] = {
      {1280, 720, {1920, 1080}, 5.4f},  // 16:9 exactly
      {1920, 1080, {1920, 1080}, 5.4f},
      {1440, 900, {1920, 1200}, 6.0f},  // 16:10 exactly
      {1680, 1050, {1920, 1200}, 6.0f},
      {1024, 768, {1920, 1200}, 7.2f},        // 4:3: nearer 16:10 and narrower, 19.2 units across
      {1280, 1024, {1920, 1200}, 7.68f},      // 5:4
      {2340, 1080, {1920, 1080}, 5.4f},       // wider than 16:9 keeps the height
      {1366, 768, {1920, 1080}, 5.4f},        // a little wider than 16:9
      {1650, 1000, {1920, 1200}, 6.0f},       // 1.65: nearer 16:10 and wider than it
      {1700, 1000, {1920, 1080}, 5.647059f},  // 1.7: nearer 16:9 and narrower: 9.6 / 1.7
      {1520, 900, {1920, 1200}, 6.0f},        // exactly half-way: the tie goes to 16:10
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const engine::ScreenFit fit = fitScreen(c.width, c.height);
    EXPECT_EQ(fit.referenceSize, c.reference);
    EXPECT_NEAR(fit.halfHeight, c.halfHeight, 1e-4);
  }
}

struct ViewCase {
  int width, height;
  Vector2 cameraAt;
  // In canvas units: 1024x768 shows 2 × 7.2 = 14.4 world units of height, which is 1440 at a scale
  // of 0.01.
  Vector2 canvasSize;
};

class ScreenFitOnStage : public rendertest::RenderFixture {};

TEST_F(ScreenFitOnStage, TheRootCanvasCoversExactlyTheCameraView) {
  const ViewCase cases[] = {
      {1920, 1080, {0, 0}, {1920, 1080}},
      {2340, 1080, {3, -2}, {2340, 1080}},
      {1024, 768, {-1.5f, 4}, {1920, 1440}},
      {1440, 900, {0, 0}, {1920, 1200}},
  };
  auto& root = *canvas->rectTransform();
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    camera->transform().setPosition({c.cameraAt.x, c.cameraAt.y, -10});
    render->display().resize(c.width, c.height);
    // The canvas is measured only after a frame has run with the new display size and camera
    // place.
    app.runFrame();
    EXPECT_NEAR(root.size().x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(root.size().y, c.canvasSize.y, 0.01);
    EXPECT_FLOAT_EQ(root.lossyScale().x, 0.01f);
    EXPECT_NEAR(root.position().x, c.cameraAt.x, 1e-4);
    EXPECT_NEAR(root.position().y, c.cameraAt.y, 1e-4);
    // The canvas corners land on the screen corners, and the camera maps back and forth.
    Vector2 corners[4];
    root.GetWorldCorners(corners);
    // Corner 1 is the upper left and corner 3 the lower right. Screen y grows downward, so the
    // upper left corner has to map to (0, 0).
    const Vector2 upperLeft = camera->worldToScreen(corners[1]), lowerRight = camera->worldToScreen(corners[3]);
    EXPECT_NEAR(upperLeft.x, 0, 0.01);
    EXPECT_NEAR(upperLeft.y, 0, 0.01);
    EXPECT_NEAR(lowerRight.x, c.width, 0.01);
    EXPECT_NEAR(lowerRight.y, c.height, 0.01);
    const Vector2 back = camera->screenToWorld(lowerRight);
    EXPECT_NEAR(back.x, corners[3].x, 1e-4);
    EXPECT_NEAR(back.y, corners[3].y, 1e-4);
  }
}

}  // namespace
