// The targeting arrow of the hand: gold comet beads along the curve and a cinnabar arrowhead with a
// gold edge, both pointing up, as the arrow turns each segment's up axis along its curve.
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

}  // namespace

std::vector<Recipe> handRecipes() {
  return {
      {"arrow_segment", 48, 48, 0, arrowSegment},
      {"arrow_head", 96, 96, 0, arrowHead},
  };
}

}  // namespace artgen
