// Drawing helpers the recipe families share.
#include "paint_kit.h"

namespace artgen {

// Each channel moves separately and `t` is not clamped: 0.1 mixed towards 1 at 0.15 gives 0.1 +
// 0.9 * 0.15 = 0.235.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void source(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Pt cubicAt(Pt p0, Pt p1, Pt p2, Pt p3, double t) {
  const double u = 1 - t;
  return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
          u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

Pt cubicSlope(Pt p0, Pt p1, Pt p2, Pt p3, double t) {
  const double u = 1 - t;
  return {3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
          3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
}

// The state must not start at zero, since shifts and xors of zero stay zero. From 1 the three
// steps give 8193, 8193 and 270369, which is both stored and returned.
unsigned xorshift32(unsigned& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
  ellipseArc(cr, x, y, rx, ry, angle);
  cairo_close_path(cr);
}

void ellipseArc(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
  // The save covers the transform but not the path, so the turned, scaled outline survives the
  // restore and a later stroke keeps an even width. Neither radius may be zero, as cairo rejects a
  // scale of 0.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, Falloff falloff) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, falloff.at, c.r, c.g, c.b, alpha * falloff.keep);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  // The context holds its own reference, so the pattern lives on as the source.
  cairo_pattern_destroy(p);
  // The path must be empty on entry, or cairo_arc joins its current point to the circle with a
  // line.
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
}

// The four arcs run clockwise and cairo_arc draws the straight sides between them.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double h, double r0, double g0, double b0, double r1, double g1, double b1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, r0, g0, b0);
  cairo_pattern_add_color_stop_rgb(p, 1, r1, g1, b1);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

}  // namespace artgen
