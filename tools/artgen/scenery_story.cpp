// Story backgrounds: full-screen places behind the speakers of the two story scenes, quiet in the
// middle where the talk box sits.
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"
#include "scenery_parts.h"

namespace artgen {

namespace {

using namespace scenery;

// A wood of firs standing in a band of mist-faded ground, smaller and denser towards the back.
void wood(cairo_t* cr, int w, int h, double base, double height, int trees, Rgb ink, double alpha, double blur,
          unsigned seed) {
  Rng rng(seed);
  softly(cr, blur, [&](cairo_t* c) {
    cairo_rectangle(c, 0, base - height * 0.12, w, h - base + height * 0.12);
    source(c, ink, alpha);
    cairo_fill(c);
    for (int k = 0; k < trees; ++k)
      fir(c, rng.in(-0.02, 1.02) * w, base + rng.in(-0.1, 0.05) * height, height * rng.in(0.6, 1.2), ink, alpha, rng);
  });
}

// Pairs of eyes shining out of the dark.
void eyes(cairo_t* cr, double x, double y, double size, Rgb c) {
  for (const double side : {-1.0, 1.0}) {
    glow(cr, x + side * size * 1.6, y, size * 3, c, 0.45, kGlowFalloff);
    cairo_save(cr);
    cairo_translate(cr, x + side * size * 1.6, y);
    cairo_rotate(cr, side * 0.25);
    cairo_scale(cr, size, size * 0.55);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, mix(c, {1, 1, 1}, 0.45), 0.95);
    cairo_fill(cr);
  }
}

// Night in the wolf king's forest: firs in ranks of mist, and green eyes among the trees.
void storyForest(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.05, 0.08, 0.11}, {0.17, 0.23, 0.25});
  glow(cr, w * 0.64, h * 0.2, h * 0.32, {0.75, 0.85, 0.8}, 0.35, kGlowFalloff);
  cairo_arc(cr, w * 0.64, h * 0.2, h * 0.07, 0, 2 * kPi);
  source(cr, {0.9, 0.93, 0.86}, 0.9);
  cairo_fill(cr);
  wood(cr, w, h, h * 0.5, 120, 60, {0.16, 0.24, 0.26}, 0.8, 3, seed + 1);
  mist(cr, w, h * 0.56, h * 0.08, {0.5, 0.62, 0.62}, 0.35, seed + 2);
  wood(cr, w, h, h * 0.66, 220, 30, {0.08, 0.13, 0.14}, 0.94, 1.5, seed + 3);
  for (int k = 0; k < 7; ++k) {  // eyes in the wood, low among the trunks
    const double x = w * (0.08 + 0.84 * (k + rng.in(0.1, 0.9)) / 7), y = h * rng.in(0.6, 0.7);
    eyes(cr, x, y, rng.in(3, 5), {0.45, 1, 0.5});
  }
  mist(cr, w, h * 0.74, h * 0.06, {0.4, 0.5, 0.5}, 0.3, seed + 4);
  ground(cr, w, h, h * 0.76, {0.12, 0.17, 0.17}, {0.04, 0.06, 0.07}, seed + 5);
  Rng left(seed + 6), right(seed + 7);
  pine(cr, w * 0.06, h * 1.02, h * 1.05, 0.2, {0.03, 0.05, 0.06}, 0.97, left);
  pine(cr, w * 0.95, h * 1.02, h * 0.95, -0.3, {0.03, 0.05, 0.06}, 0.97, right);
  for (int i = 0; i < 12; ++i)
    grass(cr, rng.in(0, 1) * w, h * rng.in(0.8, 1.0), rng.in(26, 50), {0.04, 0.07, 0.07}, 0.9, rng);
  finish(cr, w, h, seed, 0.45);
}

// The fox queen's end at dawn: a wisp of smoke rising from her rocks, and the far bell tower of
// Cloudpeak on its summit.
void storyFox(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.56, 0.5, 0.66}, {0.97, 0.86, 0.78});
  glow(cr, w * 0.7, h * 0.5, h * 0.45, {1, 0.86, 0.7}, 0.6, kGlowFalloff);
  const std::vector<Pt> far = ridge(
      cr, w, h, {h * 0.5, 12, 0.55, h * 0.66, {0.56, 0.5, 0.62}, 0.8, {{0.72, 260, 0.07}, {0.2, 90, 0.08}}, 0.9, 0.6, 2.5},
      seed + 1);
  pavilion(cr, w * 0.72, crestAt(far, w * 0.72) + 6, 40, 3, {0.4, 0.34, 0.46}, {0.5, 0.3, 0.34}, 0.85);
  mist(cr, w, h * 0.56, h * 0.1, {0.98, 0.9, 0.86}, 0.8, seed + 2);
  ridge(cr, w, h, {h * 0.66, 14, 0.4, h * 0.78, {0.36, 0.3, 0.42}, 0.85, {{0.05, 120, 0.06}, {0.96, 90, 0.05}}, 0.85,
                   0.6, 1.5},
        seed + 3);
  mist(cr, w, h * 0.74, h * 0.05, {0.96, 0.88, 0.84}, 0.6, seed + 4);
  ground(cr, w, h, h * 0.78, {0.44, 0.36, 0.44}, {0.18, 0.14, 0.2}, seed + 5);
  rock(cr, w * 0.12, h * 1.02, w * 0.26, h * 0.26, {0.16, 0.12, 0.2}, 0.95, rng);
  rock(cr, w * 0.9, h * 1.02, w * 0.2, h * 0.18, {0.16, 0.12, 0.2}, 0.95, rng);
  // the fox gone to smoke, drifting up and away on the wind
  softly(cr, 4, [&](cairo_t* c) {
    Rng wisp(seed + 8);
    smoke(c, w * 0.2, h * 0.78, h * 0.62, 0.5, {0.94, 0.9, 0.97}, 0.45, wisp);
  });
  for (int k = 0; k < 6; ++k)  // the last embers of her fire
    glow(cr, w * rng.in(0.1, 0.3), h * rng.in(0.3, 0.75), rng.in(5, 9), {0.55, 0.88, 1}, 0.6, kGlowFalloff);
  for (int i = 0; i < 10; ++i)
    grass(cr, rng.in(0, 1) * w, h * rng.in(0.84, 1.0), rng.in(24, 44), {0.16, 0.12, 0.2}, 0.85, rng);
  finish(cr, w, h, seed);
}

// The summit after the heart demon: the black mist drawing back to the corners, gold light and a sea
// of clouds, and the halls of Cloudpeak on the peak above.
void storyPeak(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.93, 0.82, 0.6}, {0.98, 0.95, 0.86});
  cairo_save(cr);  // rays from behind the summit
  cairo_translate(cr, w * 0.5, h * 0.18);
  for (int k = 0; k < 14; ++k) {
    const double a = kPi * (0.05 + 0.9 * k / 13.0), spread = 0.03;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - spread) * w, std::sin(a - spread) * w);
    cairo_line_to(cr, std::cos(a + spread) * w, std::sin(a + spread) * w);
    cairo_close_path(cr);
  }
  source(cr, {1, 0.97, 0.85}, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  glow(cr, w * 0.5, h * 0.18, h * 0.35, {1, 0.95, 0.75}, 0.8, kGlowFalloff);
  const std::vector<Pt> summit = ridge(
      cr, w, h,
      {h * 0.5, 10, 0.5, h * 0.64, {0.5, 0.48, 0.42}, 0.8, {{0.5, 215, 0.09}, {0.34, 110, 0.05}, {0.68, 140, 0.05}}, 0.95,
       0.6, 2},
      seed + 1);
  pavilion(cr, w * 0.5, crestAt(summit, w * 0.5) + 8, 60, 3, {0.3, 0.26, 0.22}, {0.62, 0.22, 0.16}, 0.95);
  mist(cr, w, h * 0.5, h * 0.1, {1, 0.98, 0.92}, 0.9, seed + 2);
  mist(cr, w, h * 0.66, h * 0.12, {1, 0.98, 0.92}, 0.9, seed + 3);
  for (const auto& c : {Pt{0.2, 0.52}, Pt{0.78, 0.48}, Pt{0.34, 0.7}, Pt{0.66, 0.74}, Pt{0.08, 0.76}, Pt{0.93, 0.72}})
    cloudCurl(cr, w * c.x, h * c.y, h * rng.in(0.07, 0.1), {1, 0.99, 0.95}, {0.72, 0.6, 0.38});
  // the heart demon's mist, drawing back into the corners
  softly(cr, 8, [&](cairo_t* c) {
    for (int k = 0; k < 14; ++k) {
      const double side = k % 2 ? 1 : 0, x = w * (side + rng.in(-0.12, 0.12)), y = h * rng.in(-0.1, 0.35);
      glow(c, x, y, h * rng.in(0.18, 0.3), {0.16, 0.08, 0.18}, 0.7, kGlowFalloff);
    }
  });
  for (const auto& c : {Pt{0.3, 0.28}, Pt{0.35, 0.24}, Pt{0.27, 0.22}})  // cranes riding the light
    bird(cr, w * c.x, h * c.y, 40, kInk, 0.85);
  rock(cr, w * 0.06, h * 1.03, w * 0.22, h * 0.3, {0.22, 0.2, 0.17}, 0.95, rng);
  rock(cr, w * 0.95, h * 1.03, w * 0.18, h * 0.24, {0.22, 0.2, 0.17}, 0.95, rng);
  Rng tree(seed + 9);
  pine(cr, w * 0.07, h * 0.8, h * 0.4, 0.8, {0.14, 0.16, 0.13}, 0.95, tree);
  finish(cr, w, h, seed, 0.22);
}

}  // namespace

std::vector<Recipe> storyBackgrounds() {
  return {
      {"bg_story_forest", 1280, 720, 0, storyForest},
      {"bg_story_fox", 1280, 720, 0, storyFox},
      {"bg_story_peak", 1280, 720, 0, storyPeak},
  };
}

}  // namespace artgen
