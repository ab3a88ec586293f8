/*
 * Draws one mixed scene twice, through a window and into a headless surface, and compares the two
 * pictures byte by byte. drawScene builds a complete app for each run and returns a copy of the
 * pixels, so nothing but the display's mode differs between the runs. The test then bounds the
 * largest difference and makes sure that something was drawn at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "render/render_fixture.h"

using rendertest::Box;
using rendertest::Rgba;

namespace {

// A scene drawn at its pictures' own pixel size: soft-edged pictures, tints, group alpha, a clip,
// plain rectangles, a mirrored body and a text.
std::vector<std::uint8_t> drawScene(bool window) {
  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  // The first option asks for a headless display, hence the negation.
  auto display = std::make_unique<engine::Display>(engine::Display::Options{!window, 1920, 1080});
  auto& render = stage.addService(std::make_unique<engine::RenderService>(stage, std::move(display)));
  engine::GameObject::create("camera")->AddComponent<engine::Camera>()->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
  auto* canvas = engine::GameObject::create("canvas", nullptr, engine::GameObject::Kind::Interface);
  canvas->AddComponent<engine::Canvas>()->screenSpace = true;
  auto ui = [&](Box box, engine::GameObject* parent) {
    auto* o = engine::GameObject::create("o", parent ? parent : canvas, engine::GameObject::Kind::Interface);
    rendertest::placeOnCanvas(*o, box);
    return o;
  };
  const auto soft = rendertest::paintedSprite(61, 37, [](int x, int y) {
    // Red reaches 4 × 60 = 240 and green 6 × 36 = 216, so neither wraps. Alpha wraps at 256 on
    // purpose of the modulo, giving both faint and nearly solid pixels to blend.
    return Rgba{static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(6 * y), 200,
                static_cast<std::uint8_t>((x * 9 + y * 5) % 256)};
  });
  auto* image = ui({100, 100, 61, 37}, nullptr)->AddComponent<engine::Image>();
  image->sprite = soft;
  auto* tinted = ui({130, 120, 61, 37}, nullptr)->AddComponent<engine::Image>();
  tinted->sprite = soft;
  tinted->color = {1, 0.5f, 0.25f, 0.75f};
  engine::GameObject* group = ui({0, 0, 1920, 1080}, nullptr);
  group->AddComponent<engine::CanvasGroup>()->alpha = 0.6f;
  ui({300, 90, 97, 53}, group)->AddComponent<engine::Image>()->color = {0.9f, 0.1f, 0.5f, 0.8f};
  engine::GameObject* mask = ui({420, 100, 45, 30}, nullptr);
  mask->AddComponent<engine::RectMask>();
  // On screen this box runs from (410, 90) to (471, 127), so the mask at (420, 100)-(465, 130)
  // cuts its left, top and right sides.
  ui({-10, -10, 61, 37}, mask)->AddComponent<engine::Image>()->sprite = soft;
  std::ifstream font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", std::ios::binary);
  auto* text = ui({500, 100, 300, 60}, nullptr)->AddComponent<engine::Text>();
  text->font = std::make_shared<engine::FontFace>(
      engine::FontFace{"body", std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(font),
                                                                           std::istreambuf_iterator<char>())});
  text->text = "云峰问道 Cloudpeak";
  text->fontSize = 28;
  text->color = {1, 0.8f, 0.3f, 1};
  auto* body = engine::GameObject::create("body")->AddComponent<engine::SpriteRenderer>();
  body->sprite = soft;
  body->flipX = true;
  // At 100 pixels a unit this is pixel (659.5, 640.5). The half pixels suit the odd 61×37 size: a
  // picture centred there has whole-pixel edges, 629 and 690 across.
  body->transform().setPosition({-3.005f, -1.005f, 0});
  app.runFrames(2);
  std::vector<std::uint8_t> pixels(1920 * 1080 * 4);
  // Reads through the renderer because a window has no headless surface to look at; both modes
  // thus share one path.
  SDL_RenderReadPixels(render.display().renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1920 * 4);
  return pixels;
}

TEST(RenderPaths, AWindowAndAHeadlessTargetDrawTheSamePicture) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window without a screen
  const std::vector<std::uint8_t> windowed = drawScene(true);
  const std::vector<std::uint8_t> headless = drawScene(false);
  int worst = 0;
  std::size_t inked = 0;
  // The camera's background in bytes: 0.2, 0.3 and 0.4 times 255 are 51, 76.5 and 102, with the
  // middle one rounded up.
  const std::uint8_t background[4] = {51, 77, 102, 255};
  for (std::size_t i = 0; i < windowed.size(); ++i) {
    const int diff = std::abs(int(windowed[i]) - int(headless[i]));
    worst = std::max(worst, diff);
    // Counts bytes, not pixels, that differ from the background. Without it two empty pictures
    // would match and pass.
    inked += headless[i] != background[i % 4];
  }
  // Blending may round a little differently; a misplaced, unclipped or unmirrored picture would
  // differ by far more.
  EXPECT_LE(worst, 3);
  EXPECT_GT(inked, 10000u);
}

}  // namespace
