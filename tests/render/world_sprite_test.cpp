/*
 * Checks where sprites in the world end up on the screen, by reading single pixels of a rendered
 * frame. Each placement case sets the camera and a fresh object's transform, draws, probes pixels
 * on both sides of the picture's edges and destroys the object. A second test stacks two sprites
 * on the same spot to see which one is drawn on top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "render/render_fixture.h"

using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kRed;
using rendertest::pixelAt;
using rendertest::Rgba;

namespace {

struct Probe {
  int x, y;
  Rgba expected;
};

class WorldSprite : public rendertest::RenderFixture {};

// A 100×50 pixel body picture at 100 pixels per unit (1 × 0.5 world units): left half red, right
// half blue. At 1920×1080 the camera shows 100 pixels per world unit around the screen centre.
TEST_F(WorldSprite, LandsOnTheScreenPixelsOfItsWorldPlace) {
  // The two colours make a mirrored or turned picture distinguishable from an upright one, which a
  // plain rectangle would not.
  auto sprite = rendertest::paintedSprite(100, 50, [](int x, int) { return x < 50 ? kRed : kBlue; });
  struct Case {
    const char* name;
    engine::Vector2 camera, body;
    float rotation, scale;
    bool flipX;
    std::vector<Probe> probes;
  };
  // Screen y runs opposite to world y. In the first case the centre is at (960 + 100 × 2, 540 -
  // 100 × 1) = (1160, 440), so the picture covers x 1110 to 1209 and y 415 to 464, and one pixel
  // further out must be black. Turned by 90 degrees, the red left half points down, which is why y
  // = 585 is red and y = 495 is blue.
  const Case cases[] = {
      {"at a world position",
       {0, 0},
       {2, 1},
       0,
       1,
       false,
       {{1110, 415, kRed},
        {1159, 464, kRed},
        {1160, 440, kBlue},
        {1209, 464, kBlue},
        {1109, 440, kBlack},
        {1210, 440, kBlack},
        {1160, 414, kBlack},
        {1160, 465, kBlack}}},
      {"flipped", {0, 0}, {2, 1}, 0, 1, true, {{1110, 415, kBlue}, {1209, 464, kRed}}},
      {"seen by a moved camera",
       {1, 0.5f},
       {2, 1},
       0,
       1,
       false,
       {{1010, 465, kRed}, {1109, 514, kBlue}, {1009, 490, kBlack}, {1110, 490, kBlack}}},
      {"scaled by its transform",
       {0, 0},
       {0, 0},
       0,
       2,
       false,
       {{860, 490, kRed}, {1059, 589, kBlue}, {859, 540, kBlack}, {1060, 540, kBlack}}},
      {"turned a quarter counter-clockwise",
       {0, 0},
       {0, 0},
       90,
       1,
       false,
       {{960, 585, kRed}, {960, 495, kBlue}, {930, 540, kBlack}, {990, 540, kBlack}, {960, 595, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moving the camera by (1, 0.5) shifts the picture the other way: its centre goes from (1160,
    // 440) to (1060, 490).
    camera->transform().setPosition({c.camera.x, c.camera.y, -10});
    auto* body = engine::GameObject::create("body");
    body->transform().setPosition({c.body.x, c.body.y, 0});
    body->transform().setLocalRotation(c.rotation);
    body->transform().setLocalScale({c.scale, c.scale, 1});
    auto* renderer = body->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->flipX = c.flipX;
    const SDL_Surface& s = frame();
    for (const Probe& p : c.probes) EXPECT_EQ(pixelAt(s, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
    // A body left behind would still be drawn in the next case and colour probes that expect
    // black.
    engine::Destroy(body);
  }
}

TEST_F(WorldSprite, SortingOrderBeatsHierarchyWithinALayer) {
  auto red = rendertest::paintedSprite(100, 100, [](int, int) { return kRed; });
  auto blue = rendertest::paintedSprite(100, 100, [](int, int) { return kBlue; });
  // Both sprites sit at the origin and cover the centre pixel. The red one is created first, so
  // hierarchy order alone would leave the later blue one on top.
  auto* front = engine::GameObject::create("front")->AddComponent<engine::SpriteRenderer>();
  front->sprite = red;
  front->sortingOrder = 5;
  auto* back = engine::GameObject::create("back")->AddComponent<engine::SpriteRenderer>();
  back->sprite = blue;
  EXPECT_EQ(pixelAt(frame(), 960, 540), kRed);
  // The background turns green only now, so a green pixel proves that neither inactive sprite was
  // drawn and that the new colour was used.
  camera->backgroundColor = {0, 1, 0, 1};
  front->gameObject().SetActive(false);
  back->gameObject().SetActive(false);
  EXPECT_EQ(pixelAt(frame(), 960, 540), rendertest::kGreen);  // the camera's background shows
}

}  // namespace
