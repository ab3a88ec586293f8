/*
 * Builds soft white marks out of plain cairo strokes, fills and gradients. The glow functions take
 * a callback that lays the path, because a stroke or fill uses the path up and the halo needs it
 * again for each ring. swellingStroke only lays a path and leaves the painting to its caller. Dice
 * carries its state from draw to draw, so an added or dropped draw shifts the numbers after it.
 */
#include "effect_paint.h"

#include <cmath>

#include "paint_kit.h"

namespace artgen::fx {

double Dice::operator()(double lo, double hi) {
  state_ = state_ * 1664525u + 1013904223u;  // a plain LCG: the pictures must not change between libraries
  // The low eight bits, the least random in such a generator, are dropped; the other 24 over 2^24
  // give a fraction from 0 up to but not including 1, so hi itself is not meant to come up.
  return lo + (hi - lo) * static_cast<double>(state_ >> 8) / 16777216.0;
}

namespace {

// Six widening strokes at a low alpha add up to a halo that fades outwards.
void halo(cairo_t* cr, const std::function<void()>& shape, double core, double spread) {
  constexpr int kRings = 6;
  for (int i = kRings; i >= 1; --i) {
    shape();
    // With core 0 and spread 6 the widths run 12, 10, 8, 6, 4, 2. Beside the line all six overlap,
    // giving about 0.37 alpha; at the rim only one remains.
    cairo_set_line_width(cr, core + 2 * spread * i / kRings);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.075);
    cairo_stroke(cr);
  }
}

}  // namespace

void glowFill(cairo_t* cr, const std::function<void()>& shape, double spread, double alpha) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (spread > 0) halo(cr, shape, 0, spread);
  shape();
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void glowStroke(cairo_t* cr, const std::function<void()>& shape, double width, double spread, double alpha) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (spread > 0) halo(cr, shape, width, spread);
  shape();
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void softSpot(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_pattern_t* spot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(spot, 0.3, 1, 1, 1, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(spot, 0.65, 1, 1, 1, alpha * 0.18);
  cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
  cairo_set_source(cr, spot);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(spot);
}

void swellingStroke(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, double lean) {
  constexpr int kSteps = 48;
  auto at = [&](double u) { return cubicAt(p0, p1, p2, p3, u); };
  auto normal = [&](double u) {
    const auto [dx, dy] = cubicSlope(p0, p1, p2, p3, u);
    const double length = std::hypot(dx, dy);
    return length > 0 ? Pt{-dy / length, dx / length} : Pt{0, 0};
  };
  // Half the width at u. The sine peaks where u^(1/lean) is 0.5: u = 0.5 for lean 1, u = 0.25 for
  // lean 2.
  auto half = [&](double u) { return width / 2 * std::pow(std::sin(kPi * std::pow(u, 1 / lean)), 0.7); };
  cairo_new_path(cr);
  for (int i = 0; i <= kSteps; ++i) {
    const double u = static_cast<double>(i) / kSteps;
    const Pt p = at(u), n = normal(u);
    cairo_line_to(cr, p.x + n.x * half(u), p.y + n.y * half(u));
  }
  for (int i = kSteps; i >= 0; --i) {
    const double u = static_cast<double>(i) / kSteps;
    const Pt p = at(u), n = normal(u);
    cairo_line_to(cr, p.x - n.x * half(u), p.y - n.y * half(u));
  }
  cairo_close_path(cr);
}

void dryBrush(cairo_t* cr, Dice& dice, double x, double y, double w, double h, int count, double alpha) {
  cairo_save(cr);
  // This operator takes away what is already painted, by the source's alpha; the black itself
  // never shows.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int i = 0; i < count; ++i) {
    cairo_arc(cr, dice(x, x + w), dice(y, y + h), dice(0.6, 2.2), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, dice(alpha * 0.4, alpha));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace artgen::fx
