/*
 * Draws interface images through the render fixture and compares single pixels of the resulting
 * surface with exact colours, or with a range where blending or a dissolve leaves some play. A
 * test sets up images on the fixture's canvas, asks for a frame or a screenshot, and hands the
 * surface to expectProbes or pixelAt. Most tests run a table of cases on one fixture, so what a
 * case adds stays on the canvas until it is destroyed. Cases that reuse the same place therefore
 * remove their objects before the next one starts.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "render/render_fixture.h"

using engine::Color;
using engine::Image;
using rendertest::Box;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::pixelAt;
using rendertest::Rgba;

namespace {

constexpr Color kRedColor{1, 0, 0, 1};
constexpr Color kBlueColor{0, 0, 1, 1};

// One expected pixel, with x and y counted from the top left corner of the surface.
struct Probe {
  int x, y;
  Rgba expected;
};

void expectProbes(const SDL_Surface& s, const std::vector<Probe>& probes) {
  // EXPECT_EQ does not stop the test, so one run reports every wrong pixel together with its
  // place.
  for (const Probe& p : probes) EXPECT_EQ(pixelAt(s, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

// The pixels just inside and just outside each edge of a screen rectangle [x0, x1) × [y0, y1).
std::vector<Probe> edgeProbes(int x0, int y0, int x1, int y1, Rgba inside, Rgba outside) {
  // The middles place the outside probes halfway along each edge. For (150, 150, 450, 300) they
  // are 300 and 225, so the inside probes run from (150, 150) to (449, 299) and the outside ones
  // are (149, 225), (450, 225), (300, 149) and (300, 300). The rectangle must keep a pixel of
  // distance from the surface's border, or an outside probe would miss the surface.
  const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  return {{x0, y0, inside},      {x1 - 1, y0, inside}, {x0, y1 - 1, inside},  {x1 - 1, y1 - 1, inside},
          {x0 - 1, my, outside}, {x1, my, outside},    {mx, y0 - 1, outside}, {mx, y1, outside}};
}

class ImageRender : public rendertest::RenderFixture {};

// A red image at canvas box (150, 150, 300, 150) seen on screens of three sizes, three ways.
TEST_F(ImageRender, ARedImageCoversExactlyItsRectangle) {
  enum class Way { Frame, Capture, Png };
  struct Case {
    Way way;
    int width, height;
    int x0, y0, x1, y1;  // expected pixels
  };
  // At 1920×1080 a canvas unit is one pixel. At 1280×720, 150, 450 and 300 become 100, 300 and
  // 200. At 1024×768 the canvas stays 1920 wide, so the scale is 1024 / 1920 = 8/15 and the same
  // numbers become 80, 240 and 160.
  const Case cases[] = {
      {Way::Frame, 1920, 1080, 150, 150, 450, 300},
      {Way::Capture, 1280, 720, 100, 100, 300, 200},  // 2/3 pixel per canvas unit
      {Way::Png, 1024, 768, 80, 80, 240, 160},        // a 1920×1440 canvas on 768 pixels
  };
  // Added once for all three cases: only the way of taking the picture and its size differ.
  addImage("red", {150, 150, 300, 150}, kRedColor);
  const auto png = std::filesystem::temp_directory_path() / "cloudpeak_render_test_shot.png";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Owns the surface of a capture or a loaded file until the end of the pass. A frame's surface
    // is only borrowed through picture, and shot stays empty.
    engine::SurfacePtr shot;
    const SDL_Surface* picture = nullptr;
    switch (c.way) {
      case Way::Frame:
        picture = &frame();
        break;
      case Way::Capture:
        shot = render->capture(c.width, c.height);
        picture = shot.get();
        break;
      case Way::Png: {
        render->saveScreenshot(png.string(), c.width, c.height);
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The decoded file may use another pixel layout, so it is converted to RGBA32. The
        // conversion makes a new surface, which shot frees, and the loaded one has to be freed on
        // its own.
        shot = engine::SurfacePtr(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        SDL_FreeSurface(loaded);
        std::filesystem::remove(png);
        picture = shot.get();
        break;
      }
    }
    // A wrong size ends the test here, before the probes could read outside the picture.
    ASSERT_EQ(picture->w, c.width);
    ASSERT_EQ(picture->h, c.height);
    expectProbes(*picture, edgeProbes(c.x0, c.y0, c.x1, c.y1, kRed, kBlack));
    // A screenshot of another size leaves the screen's own fit alone.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->size().x, 1920);
  }
}

TEST_F(ImageRender, ScreenshotToAnUnwritablePathNamesThePath) {
  EXPECT_THROW(
      {
        try {
          render->saveScreenshot("/nonexistent-folder/shot.png", 64, 36);
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos) << e.what();
          // Rethrown so that EXPECT_THROW around the block still sees the exception; catching it
          // here only serves to look at its message. Without any exception, or with one of an
          // unrelated type, the outer check fails.
          throw;
        }
      },
      std::runtime_error);
}

// Red drawn first, blue second; both cover (200, 200).
TEST_F(ImageRender, DrawingOrderFollowsSiblingsThenCanvasLayers) {
  struct Case {
    const char* name;
    const char* redCanvasLayer;  // a canvas of its own on the red image, overriding the sorting
    Rgba expected;
  };
  const Case cases[] = {
      {"a later sibling draws over an earlier one", nullptr, kBlue},
      {"a canvas on UI_UP draws above", "UI_UP", kRed},
      {"a canvas on the root's layer keeps the hierarchy order", "Default", kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* red = addImage("red", {100, 100, 200, 200}, kRedColor);
    Image* blue = addImage("blue", {150, 150, 200, 200}, kBlueColor);
    // Without a layer name red gets no canvas of its own and is sorted purely by its place among
    // the siblings, which is before blue.
    if (c.redCanvasLayer) {
      auto* own = red->gameObject().AddComponent<engine::Canvas>();
      own->overrideSorting = true;
      own->sortingLayerName = c.redCanvasLayer;
    }
    EXPECT_EQ(pixelAt(frame(), 200, 200), c.expected);
    // Both images go before the next case, whose pair covers the same pixels.
    engine::Destroy(&red->gameObject());
    engine::Destroy(&blue->gameObject());
  }
}

TEST_F(ImageRender, InterfaceOnTheUiLayerDrawsAboveWorldBodiesOfTheDefaultLayer) {
  canvas->GetComponent<engine::Canvas>()->sortingLayerName = "UI";
  // Covers x 900 to 1020 and y 500 to 580, so the screen's centre (960, 540) lies in both the
  // image and the body, while y 585 is past the image and still on the body.
  addImage("red", {900, 500, 120, 80}, kRedColor);
  auto* body = engine::GameObject::create("body")->AddComponent<engine::SpriteRenderer>();
  body->sprite = rendertest::paintedSprite(100, 100, [](int, int) { return kBlue; });
  EXPECT_EQ(pixelAt(frame(), 960, 540), kRed);
  EXPECT_EQ(pixelAt(frame(), 960, 585), kBlue);  // below the interface image, the body shows
}

TEST_F(ImageRender, NineSliceKeepsCornersUnscaledAndStretchesTheMiddle) {
  // 30×30 pixels, 10-pixel borders: red corners, green edges, blue centre.
  auto sprite = rendertest::paintedSprite(30, 30, [](int x, int y) {
    // A pixel in an outer band of both directions is a corner, in one of them an edge, in none the
    // centre: (5, 5) is red, (5, 15) green and (15, 15) blue.
    const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
    return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
  });
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 10;
  struct Case {
    Box box;
    int corner;  // expected corner size in pixels
  };
  // In the second box two borders of 10 need 20 pixels but only 14 are there, so each shrinks by
  // 14/20 to 7.
  const Case cases[] = {{{100, 100, 200, 120}, 10}, {{500, 100, 14, 14}, 7}};  // smaller than the borders: they shrink
  for (const Case& c : cases) {
    // The first image stays on the canvas during the second case; it ends at x 300 and the second
    // starts at 500, so they do not meet.
    Image* image = addImage("sliced", c.box, Color::white());
    image->sprite = sprite;
    image->imageType = Image::Type::Sliced;
    const int x0 = static_cast<int>(c.box.x), y0 = static_cast<int>(c.box.y);
    const int x1 = x0 + static_cast<int>(c.box.width), y1 = y0 + static_cast<int>(c.box.height);
    const int k = c.corner;
    // Outermost and innermost pixels of the corners. In the first box the upper left corner runs
    // from (100, 100) to (109, 109); a corner stretched or shrunk with the image would miss one of
    // the expected colours.
    std::vector<Probe> probes{{x0, y0, kRed},         {x0 + k - 1, y0 + k - 1, kRed}, {x1 - k, y0 + k - 1, kRed},
                              {x1 - 1, y1 - 1, kRed}, {x1 - k, y1 - k, kRed},         {x0 + k - 1, y1 - k, kRed}};
    // Only a box wider than its two corners has a middle: 200 > 20 is probed for blue and green,
    // while 14 > 14 is false and the corners meet.
    if (x1 - x0 > 2 * k) {
      probes.push_back({x0 + k, y0 + k, kBlue});
      probes.push_back({x1 - k - 1, y1 - k - 1, kBlue});
      probes.push_back({(x0 + x1) / 2, y0, kGreen});
      probes.push_back({x0, (y0 + y1) / 2, kGreen});
      probes.push_back({x1 - 1, (y0 + y1) / 2, kGreen});
      probes.push_back({(x0 + x1) / 2, y1 - 1, kGreen});
    }
    expectProbes(frame(), probes);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20);  // a sliced image prefers the size of its borders
  }
}

TEST_F(ImageRender, FilledImagesShowTheirPartOfTheSpriteInPlace) {
  // 100×100 pixels in quadrants: red upper left, green upper right, blue lower left, white lower right.
  auto sprite = rendertest::paintedSprite(
      100, 100, [](int x, int y) { return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite); });
  using M = Image::FillMethod;
  using O = Image::FillOrigin;
  // Probes sit on both sides of a cut. Half of 200 pixels from the left ends at x 200, so 199 is
  // drawn and 200 is not; a quarter from the top ends at y 150. The colours show that the sprite
  // is cut and not squeezed: at x 199 a squeezed picture would already be green.
  struct Case {
    const char* name;
    M method;
    O origin;
    bool clockwise;
    float amount;
    bool sector;  // the SectorFill material instead of a filled type
    std::vector<Probe> probes;
  };
  // The image covers (100, 100)-(300, 300); quadrant centres at 150 and 250.
  const Case cases[] = {
      {"horizontal half from the left",
       M::Horizontal,
       O::Left,
       true,
       0.5f,
       false,
       {{150, 150, kRed}, {150, 250, kBlue}, {199, 150, kRed}, {200, 150, kBlack}, {250, 250, kBlack}}},
      {"horizontal half from the right",
       M::Horizontal,
       O::Right,
       true,
       0.5f,
       false,
       {{250, 150, kGreen}, {250, 250, kWhite}, {200, 150, kGreen}, {199, 150, kBlack}}},
      {"vertical half from the bottom",
       M::Vertical,
       O::Bottom,
       true,
       0.5f,
       false,
       {{150, 250, kBlue}, {250, 250, kWhite}, {150, 200, kBlue}, {150, 199, kBlack}}},
      {"vertical quarter from the top",
       M::Vertical,
       O::Top,
       true,
       0.25f,
       false,
       {{150, 120, kRed}, {250, 120, kGreen}, {150, 149, kRed}, {150, 150, kBlack}}},
      {"radial quarter clockwise from the top",
       M::Radial360,
       O::Top,
       true,
       0.25f,
       false,
       {{250, 150, kGreen}, {150, 150, kBlack}, {250, 250, kBlack}, {150, 250, kBlack}}},
      {"radial quarter counter-clockwise from the top",
       M::Radial360,
       O::Top,
       false,
       0.25f,
       false,
       {{150, 150, kRed}, {250, 150, kBlack}, {150, 250, kBlack}}},
      {"radial half clockwise from the bottom",
       M::Radial360,
       O::Bottom,
       true,
       0.5f,
       false,
       {{150, 150, kRed}, {150, 250, kBlue}, {250, 150, kBlack}, {250, 250, kBlack}}},
      {"sector fill of three quarters",
       M::Horizontal,
       O::Left,
       true,
       1,
       true,
       {{250, 150, kGreen}, {250, 250, kWhite}, {150, 250, kBlue}, {150, 150, kBlack}}},
      {"nothing filled", M::Radial360, O::Top, true, 0, false, {{150, 150, kBlack}, {250, 250, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = addImage("filled", {100, 100, 200, 200}, Color::white());
    image->sprite = sprite;
    // The sector case keeps a simple image and leaves the cutting to the material. Its 0.75 runs
    // clockwise from the top, so only the upper left quadrant stays black, although the case's
    // origin is Left.
    image->imageType = c.sector ? Image::Type::Simple : Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    if (c.sector) {
      image->material.mode = engine::Material::Mode::SectorFill;
      image->material.percent = 0.75f;
    }
    expectProbes(frame(), c.probes);
    engine::Destroy(&image->gameObject());
  }
}

// A chart's sector grows out of its pivot: the whole picture, shrunk to its share about that point.
TEST_F(ImageRender, GrowFillDrawsTheWholePictureAtItsShareAboutThePivot) {
  auto sprite = rendertest::paintedSprite(
      100, 100, [](int x, int y) { return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite); });
  // Half about the centre shrinks the 200-pixel square to 150 to 250, so (160, 160) is red and
  // (140, 200) black. With the pivot at the top left it shrinks to 100 to 200 instead. A share of
  // 3 counts as 1, which keeps (310, 200) black.
  struct Case {
    const char* name;
    engine::Vector2 pivot;
    float percent;
    std::vector<Probe> probes;
  };
  // The image covers (100, 100)-(300, 300) whatever its pivot.
  const Case cases[] = {
      {"half about the centre",
       {0.5f, 0.5f},
       0.5f,
       {{160, 160, kRed}, {240, 160, kGreen}, {160, 240, kBlue}, {240, 240, kWhite}, {140, 200, kBlack},
        {200, 260, kBlack}}},
      {"half about the top left", {0, 1}, 0.5f, {{125, 125, kRed}, {175, 175, kWhite}, {210, 150, kBlack}}},
      {"beyond the whole is the whole", {0.5f, 0.5f}, 3, {{110, 110, kRed}, {290, 290, kWhite}, {310, 200, kBlack}}},
      {"nothing", {0.5f, 0.5f}, 0, {{150, 150, kBlack}, {250, 250, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = addImage("grown", {100, 100, 200, 200}, Color::white());
    engine::RectTransform& r = *image->rectTransform();
    r.pivot = c.pivot;
    // Moving the pivot alone would shift the image, so the position follows it: the centre pivot
    // gives (200, -200), the top left one (100, -100). The y axis points up, hence the minus signs
    // and 1 - pivot.y.
    r.anchoredPosition = {100 + 200 * c.pivot.x, -100 - 200 * (1 - c.pivot.y)};
    image->sprite = sprite;
    image->material.mode = engine::Material::Mode::GrowFill;
    image->material.percent = c.percent;
    expectProbes(frame(), c.probes);
    engine::Destroy(&image->gameObject());
  }
}

TEST_F(ImageRender, CanvasGroupAlphasMultiplyDownTheTree) {
  struct Case {
    std::vector<float> groupAlphas;  // outermost first
    int expectedRed;
  };
  // The red left over black is 255 times the product of the alphas: 0.5 gives 127.5, and both 0.5
  // × 0.5 and 1 × 0.25 give 63.75. The check allows a difference of 1 for rounding.
  const Case cases[] = {{{0.5f}, 128}, {{0.5f, 0.5f}, 64}, {{1, 0.25f}, 64}, {{0}, 0}};
  for (const Case& c : cases) {
    engine::GameObject* parent = canvas;
    for (float alpha : c.groupAlphas) {
      // Each new group becomes the parent of the next, so the image ends up under the innermost
      // one and inherits from all of them.
      parent = uiObject("group", {0, 0, 1920, 1080}, parent);
      parent->AddComponent<engine::CanvasGroup>()->alpha = alpha;
    }
    addImage("red", {100, 100, 50, 50}, kRedColor, parent);
    const Rgba seen = pixelAt(frame(), 120, 120);
    EXPECT_NEAR(seen.r, c.expectedRed, 1);
    EXPECT_EQ(seen.g, 0);
    // Removes the outermost group and with it the nested groups and the image, which would
    // otherwise still show at the probed pixel.
    engine::Destroy(canvas->child(0));
  }
}

TEST_F(ImageRender, RectMaskClipsItsSubtreeToItsRectangle) {
  engine::GameObject* mask = uiObject("mask", {100, 100, 200, 100});
  mask->AddComponent<engine::RectMask>();
  // The box counts from the mask's corner, so unclipped it would cover (50, 50) to (450, 350) and
  // turn the outside probes red.
  addImage("red", {-50, -50, 400, 300}, kRedColor, mask);  // overhangs the mask on every side
  addImage("outside", {400, 100, 50, 50}, kBlueColor);     // not under the mask
  const SDL_Surface& s = frame();
  expectProbes(s, edgeProbes(100, 100, 300, 200, kRed, kBlack));
  EXPECT_EQ(pixelAt(s, 420, 120), kBlue);
}

TEST_F(ImageRender, MaterialsGreyAndDissolve) {
  Image* image = addImage("red", {100, 100, 256, 256}, Color::white());
  // The sprite has as many pixels as the image covers, 256 each way, so nothing is scaled.
  image->sprite = rendertest::paintedSprite(256, 256, [](int, int) { return kRed; });
  image->material.mode = engine::Material::Mode::Grey;
  EXPECT_EQ(pixelAt(frame(), 200, 200), (Rgba{76, 76, 76, 255}));  // the luminance of red

  // Dissolve: whole at its start, gone after a second, about half way through at half a second.
  image->material.mode = engine::Material::Mode::Dissolve;
  // The dissolve is timed from this moment, so the clock has to be read just before the first
  // dissolving frame.
  image->material.onEnableTime = engine::Time::time();
  auto shown = [&](const SDL_Surface& s) {
    int count = 0;
    for (int y = 100; y < 356; ++y)
      for (int x = 100; x < 356; ++x) count += pixelAt(s, x, y) == kRed;
    // The share of the image's pixels that are still pure red, from 0 to 1.
    return count / (256.0 * 256.0);
  };
  EXPECT_GT(shown(frame()), 0.99);
  // One sixtieth of a second is held back for the frame that the next line draws.
  app.advanceSeconds(0.5 - 1.0 / 60);
  const double half = shown(frame());
  // The bounds are wide because the test asks only for a dissolve well under way, not for an exact
  // share.
  EXPECT_GT(half, 0.25);
  EXPECT_LT(half, 0.75);
  app.advanceSeconds(0.5);
  // Compared exactly, since a single red pixel left over would already make the share larger than
  // 0.
  EXPECT_EQ(shown(frame()), 0);
}

}  // namespace
