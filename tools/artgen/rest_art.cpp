// The rest site's pictures: the camp below a mountain pavilion at dusk with its fire, the fire alone
// for the heal view, the two services' marks (a fire with a rising wisp, a blade in the flame) and
// the tempering effect's sprites.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"
#include "scenery_kit.h"

namespace artgen {

namespace {

using namespace scenery;

constexpr Rgb kEmber{0.96, 0.55, 0.18};
constexpr Rgb kFlameCore{1.0, 0.9, 0.55};
constexpr Rgb kLogs{0.27, 0.18, 0.12};

// One tongue of flame standing on (x, base): a pointed drop leaning a little with `lean`.
void flameTongue(cairo_t* cr, double x, double base, double width, double height, double lean, Rgb c, double alpha) {
  cairo_move_to(cr, x - width / 2, base);
  cairo_curve_to(cr, x - width * 0.6, base - height * 0.45, x + lean - width * 0.15, base - height * 0.7, x + lean,
                 base - height);
  cairo_curve_to(cr, x + lean + width * 0.2, base - height * 0.65, x + width * 0.6, base - height * 0.4, x + width / 2,
                 base);
  cairo_close_path(cr);
  source(cr, c, alpha);
  cairo_fill(cr);
}

// A campfire of crossed logs on a ring of stones, its glow around it; `size` is the fire's width.
void campfire(cairo_t* cr, double x, double base, double size, Rng& rng, bool stones = true) {
  glow(cr, x, base - size * 0.35, size * 1.6, kEmber, 0.45, kGlowFalloff);
  glow(cr, x, base - size * 0.3, size * 0.7, kFlameCore, 0.5, kGlowFalloff);
  for (const double tilt : {-0.35, 0.35, 0.0}) {
    const double dx = std::cos(tilt) * size * 0.5, dy = std::sin(tilt) * size * 0.12;
    brush(cr, {{x - dx, base - dy}, {x + dx, base + dy}}, size * 0.11, size * 0.09, kLogs, 1);
  }
  flameTongue(cr, x, base - size * 0.04, size * 0.62, size * 0.95, size * 0.06, kEmber, 0.95);
  flameTongue(cr, x - size * 0.16, base - size * 0.04, size * 0.3, size * 0.6, -size * 0.08, kEmber, 0.9);
  flameTongue(cr, x + size * 0.18, base - size * 0.04, size * 0.28, size * 0.55, size * 0.1, kEmber, 0.9);
  flameTongue(cr, x, base - size * 0.05, size * 0.34, size * 0.62, size * 0.02, kFlameCore, 0.95);
  for (int k = 0; k < 9; ++k)
    glow(cr, x + rng.in(-0.4, 0.4) * size, base - rng.in(0.6, 1.6) * size, rng.in(1.5, 3.5), kFlameCore, 0.9,
         kGlowFalloff);
  if (!stones) return;
  for (int k = 0; k < 7; ++k) {
    const double a = kPi * (0.05 + 0.9 * k / 6.0);
    ellipse(cr, x - std::cos(a) * size * 0.62, base + std::sin(a) * size * 0.1 + size * 0.02, size * 0.1, size * 0.06);
    source(cr, mix({0.3, 0.3, 0.3}, kEmber, 0.25 * std::sin(a)), 1);
    cairo_fill(cr);
  }
}

void restSite(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.36, 0.34, 0.44}, {0.93, 0.74, 0.58}, {0.42, 0.4, 0.48}, {0.28, 0.27, 0.27}, 0.6, 1.2}, seed);
  // the pavilion on its crag, where the path rests before it climbs on
  rock(cr, w * 0.8, h * 0.9, 360, h * 0.46, {0.2, 0.2, 0.22}, 0.97, rng);
  pavilion(cr, w * 0.8, h * 0.47, 170, 2, {0.12, 0.12, 0.14}, {0.5, 0.16, 0.12}, 1);
  pine(cr, w * 0.06, h * 0.98, h * 0.75, 0.35, {0.1, 0.13, 0.12}, 0.97, rng);
  pine(cr, w * 0.95, h * 1.0, h * 0.5, -0.5, {0.1, 0.13, 0.12}, 0.95, rng);
  ground(cr, w, h, h * 0.82, {0.3, 0.27, 0.25}, {0.17, 0.15, 0.14}, seed);
  // the camp: the fire, its smoke drifting, a bedroll and a gourd beside it
  smoke(cr, w * 0.5, h * 0.78, h * 0.5, 0.25, {0.8, 0.78, 0.76}, 0.35, rng);
  campfire(cr, w * 0.5, h * 0.9, 120, rng);
  // a rolled mat: a long bundle with two cords round it
  roundedRect(cr, w * 0.27, h * 0.905, 150, 30, 15);
  source(cr, {0.33, 0.27, 0.2}, 0.97);
  cairo_fill(cr);
  for (const double at : {0.3, 0.37}) {
    cairo_rectangle(cr, w * at, h * 0.905, 6, 30);
    source(cr, {0.55, 0.2, 0.14});
    cairo_fill(cr);
  }
  gourd(cr, w * 0.64, h * 0.93, 46, {0.62, 0.5, 0.26});
  for (int i = 0; i < 6; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.9, 1.0), rng.in(16, 28), {0.14, 0.18, 0.14}, 0.9, rng);
  finish(cr, w, h, seed, 0.34);
}

// The fire alone on a clear ground, for the heal view.
void restFire(cairo_t* cr, int w, int h, const Params& p) {
  Rng rng(p.seed());
  campfire(cr, w * 0.5, h * 0.86, w * 0.36, rng);
}

// The heal's mark: a small fire with a jade wisp of breath rising from it.
void restIconHeal(cairo_t* cr, int w, int h, const Params& p) {
  Rng rng(p.seed());
  glow(cr, w * 0.5, h * 0.45, w * 0.46, {0.3, 0.6, 0.48}, 0.35, kGlowFalloff);
  campfire(cr, w * 0.5, h * 0.86, w * 0.34, rng, false);
  const std::vector<Pt> wisp = curve({w * 0.5, h * 0.5}, {w * 0.7, h * 0.36}, {w * 0.3, h * 0.24}, {w * 0.55, h * 0.06});
  softly(cr, 3, [&](cairo_t* c) { brush(c, wisp, 10, 3, {0.18, 0.48, 0.37}, 0.8, true); });
  brush(cr, wisp, 5, 1.5, {0.47, 0.82, 0.65}, 0.95, true);
}

// The upgrade's mark: a blade standing in the flame, gold sparks flying off it.
void restIconUpgrade(cairo_t* cr, int w, int h, const Params& p) {
  Rng rng(p.seed());
  glow(cr, w * 0.5, h * 0.5, w * 0.46, {0.79, 0.64, 0.29}, 0.4, kGlowFalloff);
  campfire(cr, w * 0.5, h * 0.9, w * 0.3, rng, false);
  sword(cr, w * 0.5, h * 0.82, h * 0.72, 0.0, {0.82, 0.84, 0.86}, Rgb{0.72, 0.16, 0.1}, 1);
  for (int k = 0; k < 8; ++k) {
    const double a = rng.in(-kPi, 0), r = rng.in(0.25, 0.45) * w;
    glow(cr, w * 0.5 + std::cos(a) * r, h * 0.42 + std::sin(a) * r * 0.7, rng.in(2.5, 4.5), {1, 0.86, 0.45}, 1,
         kGlowFalloff);
  }
}

// The tempering effect's sprites, white so that the template tints them: a ring of runes broken six
// times, a tall glow the shape of a card and an ember with its tail.
void temperRing(cairo_t* cr, int w, int h, const Params&) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
  for (int k = 0; k < 6; ++k) {
    const double from = k * kPi / 3 + 0.12, to = (k + 1) * kPi / 3 - 0.12;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    cairo_set_line_width(cr, w * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, {1, 1, 1}, 0.95);
    cairo_stroke(cr);
    const double mid = (from + to) / 2;
    glow(cr, cx + std::cos(mid) * r * 0.86, cy + std::sin(mid) * r * 0.86, w * 0.03, {1, 1, 1}, 0.9, kGlowFalloff);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
  cairo_set_line_width(cr, w * 0.01);
  source(cr, {1, 1, 1}, 0.6);
  cairo_stroke(cr);
}

void temperGlow(cairo_t* cr, int w, int h, const Params&) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, 1.0, static_cast<double>(h) / w);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void temperEmber(cairo_t* cr, int w, int h, const Params&) {
  const double cx = w / 2.0;
  cairo_move_to(cr, cx, h * 0.08);
  cairo_curve_to(cr, cx + w * 0.1, h * 0.4, cx + w * 0.22, h * 0.6, cx, h * 0.92);
  cairo_curve_to(cr, cx - w * 0.22, h * 0.6, cx - w * 0.1, h * 0.4, cx, h * 0.08);
  source(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  glow(cr, cx, h * 0.72, w * 0.3, {1, 1, 1}, 1, kGlowFalloff);
}

}  // namespace

std::vector<Recipe> restRecipes() {
  return {
      {"bg_rest_site", 1280, 720, 0, restSite},
      {"rest_fire", 320, 320, 0, restFire},
      {"rest_icon_heal", 200, 200, 0, restIconHeal},
      {"rest_icon_upgrade", 200, 200, 0, restIconUpgrade},
      {"fx_temper_ring", 256, 256, 0, temperRing},
      {"fx_temper_glow", 128, 160, 0, temperGlow},
      {"fx_temper_spark", 48, 64, 0, temperEmber},
  };
}

}  // namespace artgen
