/*
 * Checks the drawing target in both its forms, an offscreen surface and a real window path, and
 * then the texture cache it owns. The display tests create a target, resize it and switch it to
 * fullscreen, reading the size back after each change. The cache test follows one picture from its
 * first lookup to its eviction, with endFrame as the step that drops entries.
 */
#include "platform/render/display.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/texture_cache.h"
#include "render/render_fixture.h"

namespace {

TEST(Display, HeadlessDrawsIntoASurfaceOfItsSizeAndResizes) {
  engine::Display display({true, 320, 180});
  EXPECT_TRUE(display.headless());
  EXPECT_EQ(display.window(), nullptr);
  ASSERT_NE(display.surface(), nullptr);
  EXPECT_EQ(display.width(), 320);
  EXPECT_EQ(display.height(), 180);
  display.resize(200, 150);
  EXPECT_EQ(display.surface()->w, 200);
  EXPECT_EQ(display.width(), 200);
  EXPECT_EQ(display.height(), 150);
  display.setFullscreen(true);
  EXPECT_TRUE(display.fullscreen());
}

TEST(Display, AWindowOpensResizesAndGoesFullscreen) {
  // The video system's stand-in without a screen runs the window path on any machine.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::Display display({false, 640, 360});
  EXPECT_FALSE(display.headless());
  ASSERT_NE(display.window(), nullptr);
  EXPECT_EQ(display.width(), 640);
  EXPECT_EQ(display.height(), 360);
  display.resize(800, 500);
  EXPECT_EQ(display.width(), 800);
  EXPECT_EQ(display.height(), 500);
  display.setFullscreen(true);
  EXPECT_TRUE(display.fullscreen());
  display.setFullscreen(false);
  EXPECT_FALSE(display.fullscreen());
}

TEST(TextureCache, KeepsAPicturePerSurfaceAndVariantWhileTheSurfaceLives) {
  engine::Display display({true, 64, 64});
  engine::TextureCache& cache = display.textures();
  auto sprite = rendertest::paintedSprite(8, 8, [](int, int) { return rendertest::kRed; });
  engine::CachedTexture* plain = cache.get(sprite->pixels);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->pixels, sprite->pixels.get());
  // Asking again must give back the same entry, not an equal one, so the pointers are compared.
  EXPECT_EQ(cache.get(sprite->pixels), plain);
  ASSERT_NE(cache.texture(*plain), nullptr);
  EXPECT_TRUE(plain->opaque);
  engine::CachedTexture* grey = cache.get(sprite->pixels, {engine::TextureVariant::Kind::Grey});
  // Red weighs 0.299 in luminance, and 0.299 × 255 rounds to 76 in every channel; alpha is kept.
  EXPECT_EQ(rendertest::pixelAt(*grey->pixels, 0, 0), (rendertest::Rgba{76, 76, 76, 255}));
  engine::CachedTexture* dissolving = cache.get(sprite->pixels, {engine::TextureVariant::Kind::Dissolve, 8});
  EXPECT_NE(dissolving->pixels, grey->pixels);
  EXPECT_EQ(cache.size(), 3u);
  // Unused dissolve steps go after a second; the others stay while the picture lives.
  for (int frame = 0; frame < 61; ++frame) {
    cache.get(sprite->pixels);
    cache.get(sprite->pixels, {engine::TextureVariant::Kind::Grey});
    cache.endFrame();
  }
  EXPECT_EQ(cache.size(), 2u);
  // The sprite holds the test's reference to the pixels, so resetting it ends the picture's life.
  // The next endFrame must then drop the grey entry along with the plain one.
  sprite.reset();
  cache.endFrame();
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
