// The hand's art: the targeting arrow (gold comet beads along the curve and a cinnabar arrowhead with a
// gold edge, both pointing up, as the arrow turns each segment's up axis along its curve) and the
// title bands of its choices.
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kGold{0.79, 0.64, 0.29}, kCinnabar{0.72, 0.20, 0.16}, kInk{0.11, 0.16, 0.15};

void arrowSegment(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  glow(cr, cx, cy, w * 0.5, kGold, 0.55, {0.5, 0.4});
  ellipse(cr, cx, cy, w * 0.2, h * 0.3);
  source(cr, kInk, 0.9);
  cairo_fill_preserve(cr);
  source(cr, mix(kGold, {1, 1, 1}, 0.25));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void arrowHead(cairo_t* cr, int w, int h) {
  glow(cr, w / 2.0, h * 0.55, w * 0.5, kCinnabar, 0.45, {0.5, 0.4});
  cairo_move_to(cr, w / 2.0, h * 0.06);
  cairo_line_to(cr, w * 0.9, h * 0.86);
  cairo_line_to(cr, w / 2.0, h * 0.66);
  cairo_line_to(cr, w * 0.1, h * 0.86);
  cairo_close_path(cr);
  source(cr, kCinnabar);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  source(cr, kGold);
  cairo_stroke(cr);
}

// The title band of a choice in the hand: a brushed ink band with, at each end, `marks` beads (the
// cards still to pick; none when done, which shows a jade seal instead) tinted by `hue`.
void choiceBand(cairo_t* cr, int w, int h, const Params& p) {
  unsigned seed = p.seed();
  for (int pass = 0; pass < 4; ++pass) {
    const double y0 = h * (0.24 + 0.02 * pass), y1 = h * (0.76 - 0.02 * pass);
    cairo_move_to(cr, w * (0.05 + 0.01 * pass), (y0 + y1) / 2);
    for (int x = 0; x <= 24; ++x) {
      const double jitter = static_cast<double>(xorshift32(seed) % 100) / 100.0 - 0.5;
      cairo_line_to(cr, w * (0.05 + 0.9 * x / 24.0), y0 + jitter * h * 0.05);
    }
    cairo_line_to(cr, w * (0.96 - 0.01 * pass), (y0 + y1) / 2);
    for (int x = 24; x >= 0; --x) {
      const double jitter = static_cast<double>(xorshift32(seed) % 100) / 100.0 - 0.5;
      cairo_line_to(cr, w * (0.05 + 0.9 * x / 24.0), y1 + jitter * h * 0.05);
    }
    cairo_close_path(cr);
    source(cr, kInk, 0.32);
    cairo_fill(cr);
  }
  const double hue = p.number("hue", 0);
  const Rgb tint = mix(kGold, hue > 0 ? Rgb{0.18, 0.48, 0.37} : kCinnabar, hue > 0 ? 0.7 : 0.4);
  const int marks = static_cast<int>(p.number("marks", 0));
  for (const double side : {0.1, 0.9}) {
    if (marks == 0) {
      ellipse(cr, w * side, h / 2.0, h * 0.2, h * 0.2);
      source(cr, {0.18, 0.48, 0.37});
      cairo_fill(cr);
      continue;
    }
    for (int i = 0; i < marks; ++i) {
      const double x = w * side + (i - (marks - 1) / 2.0) * h * 0.22 * (side < 0.5 ? 1 : -1);
      ellipse(cr, x, h / 2.0, h * 0.08, h * 0.08);
      source(cr, tint);
      cairo_fill(cr);
    }
  }
}

}  // namespace

std::vector<Recipe> handRecipes() {
  return {
      {"arrow_segment", 48, 48, 0, arrowSegment},
      {"arrow_head", 96, 96, 0, arrowHead},
      {"choice_band", 1024, 160, 0, choiceBand},
  };
}

}  // namespace artgen
