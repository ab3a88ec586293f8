/*
 * Builds smooth outlines as cairo paths and paints them in layers of wash, grain and ink. The path
 * builders run a few control points through spline and leave the result as the context's current
 * path. The painters fill or stroke that path and use it up, so building comes first, and a path
 * needed again must be copied before painting. The marks further down do both steps in one call.
 * Grain and hair lengths draw on the Rng held in Ink, so adding or removing a draw changes what
 * later marks look like.
 */
#include "creature_brush.h"

#include <algorithm>
#include <cmath>

#include "paint_kit.h"

namespace artgen::creature {

namespace {

// Catmull-Rom through the points, sampled densely enough for cairo to draw as straight pieces.
std::vector<Pt> spline(const std::vector<Pt>& p, bool closed, int steps = 10) {
  std::vector<Pt> out;
  const int n = static_cast<int>(p.size());
  if (n < 3) return p;
  const int segments = closed ? n : n - 1;
  const auto at = [&](int i) {
    // The second modulo keeps the index positive: for i = -1 and n = 5, -1 + 5 gives 4, the last
    // point.
    if (closed) return p[static_cast<std::size_t>((i % n + n) % n)];
    // An open curve repeats its end points as the missing outer neighbours.
    return p[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  for (int s = 0; s < segments; ++s) {
    const Pt a = at(s - 1), b = at(s), c = at(s + 1), d = at(s + 2);
    for (int k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
      const auto f = [&](double p0, double p1, double p2, double p3) {
        return 0.5 *
               (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
      };
      out.push_back({f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)});
    }
  }
  if (!closed) out.push_back(p.back());
  return out;
}

// Needs at least one point, because pts[0] is read before the loop.
void polyline(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
}

}  // namespace

// Above 1 the excess is the share of white: 1.22 mixes in 0.22, and 2 or more is fully white.
Rgb shade(Rgb c, double f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f};
  return mix(c, {1, 1, 1}, std::min(1.0, f - 1));
}

// Keeps the low 24 bits and divides by 2^24, so the result can be 0 but stays just below 1.
double Rng::next() { return (xorshift32(state_) & 0xffffff) / static_cast<double>(0x1000000); }

void closedCurve(cairo_t* cr, const std::vector<Pt>& points) {
  const auto pts = spline(points, true);
  cairo_new_sub_path(cr);
  polyline(cr, pts);
  cairo_close_path(cr);
}

void closedCurve(cairo_t* cr, std::initializer_list<Pt> points) { closedCurve(cr, std::vector<Pt>(points)); }

void openCurve(cairo_t* cr, std::initializer_list<Pt> points) { polyline(cr, spline(points, false)); }

// Walks up the left side, rounds the far end, returns along the right side and rounds the start.
// Needs at least two points, since t divides by n - 1.
void taper(cairo_t* cr, const std::vector<Pt>& points, double w0, double w1) {
  const auto mid = spline(points, false);
  const std::size_t n = mid.size();
  std::vector<Pt> left, right, dirs;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a sample runs from its previous to its next neighbour; the two ends use the
    // one neighbour they have.
    const Pt a = mid[i == 0 ? 0 : i - 1], b = mid[i + 1 < n ? i + 1 : n - 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-9, std::hypot(dx, dy));
    const double t = static_cast<double>(i) / static_cast<double>(n - 1);
    // Half the local width, as it is laid off on both sides. From 4 to 2, the middle sample gets
    // 1.5.
    const double w = (w0 + (w1 - w0) * t) / 2;
    dirs.push_back({dx / len, dy / len});
    left.push_back({mid[i].x - dy / len * w, mid[i].y + dx / len * w});
    right.push_back({mid[i].x + dy / len * w, mid[i].y - dx / len * w});
  }
  // round ends, as a brush lifts
  const auto cap = [&](Pt c, Pt d, double r, double turn) {
    for (int k = 1; k < 6; ++k) {
      const double a = kPi * k / 6;
      cairo_line_to(cr, c.x + (-d.y * std::cos(a) + d.x * std::sin(a) * turn) * r,
                    c.y + (d.x * std::cos(a) + d.y * std::sin(a) * turn) * r);
    }
  };
  cairo_new_sub_path(cr);
  polyline(cr, left);
  cap(mid[n - 1], dirs[n - 1], w1 / 2, 1);
  for (std::size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
  cap(mid[0], {-dirs[0].x, -dirs[0].y}, w0 / 2, 1);
  cairo_close_path(cr);
}

void taper(cairo_t* cr, std::initializer_list<Pt> points, double w0, double w1) {
  taper(cr, std::vector<Pt>(points), w0, w1);
}

void plume(cairo_t* cr, Pt base, double angle, double length, double width, double bend) {
  constexpr int kSteps = 12;
  constexpr double kProfile[kSteps + 1] = {0.3, 0.34, 0.4, 0.48, 0.58, 0.7, 0.82, 0.92, 1.0, 1.0, 0.9, 0.62, 0};
  std::vector<Pt> left, right;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, a = angle + bend * t;
    const double w = width * kProfile[i] * (i % 2 ? 1.08 : 0.94);
    // The centre turns by half the bend while the normals use all of it, much as an arc's chord
    // turns half as far as its tangent. The tip therefore lies at angle + bend / 2, at distance
    // length from the base.
    const Pt c{base.x + std::cos(angle + bend * t * 0.5) * length * t,
               base.y + std::sin(angle + bend * t * 0.5) * length * t};
    left.push_back({c.x - std::sin(a) * w, c.y + std::cos(a) * w});
    right.push_back({c.x + std::sin(a) * w, c.y - std::cos(a) * w});
  }
  // Both sides meet at the tip, where the profile is 0, so it is taken once, from the right side.
  // The right root point is dropped too, leaving 24 points.
  std::vector<Pt> outline(left.begin(), left.end() - 1);
  outline.insert(outline.end(), right.rbegin(), right.rend() - 1);
  closedCurve(cr, outline);
}

void part(Ink& ink, Rgb base, double grain) {
  cairo_t* cr = ink.cr;
  // Clipping and the specks use up the current path, so this copy brings the shape back for the
  // rim and the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* wash = cairo_pattern_create_linear(x0, y0, x1 * 0.3 + x0 * 0.7, y1);
  const Rgb top = shade(base, 1.22), bottom = shade(base, 0.72);
  cairo_pattern_add_color_stop_rgb(wash, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(wash, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(wash, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, wash);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(wash);
  cairo_fill_preserve(cr);
  // grain: dry specks of ink and of paper, denser on bigger parts
  cairo_save(cr);
  cairo_clip(cr);
  const double area = (x1 - x0) * (y1 - y0);
  // A 20 by 18 box gives 20 specks at grain 1. A 60 by 60 box reaches the cap of 160, which grain
  // 0.4 then cuts to 64.
  const int specks = static_cast<int>(std::min(160.0, area / 18) * grain);
  for (int i = 0; i < specks; ++i) {
    // Specks are scattered over the bounding box; the clip hides those outside the shape.
    const double x = ink.rng.range(x0, x1), y = ink.rng.range(y0, y1), r = ink.rng.range(0.25, 0.9);
    ellipse(cr, x, y, r * 1.8, r * 0.6, ink.rng.range(-0.5, 0.5));
    if (i % 3 == 0)
      source(cr, {1, 1, 1}, 0.10);
    else
      source(cr, kInk, 0.07);
    cairo_fill(cr);
  }
  // a darker rim inside the edge: the wash pooling where the brush stopped
  cairo_append_path(cr, path);
  // The clip is still active, so just the inner half of this stroke shows, 1.75 edge widths.
  cairo_set_line_width(cr, ink.edge * 3.5);
  source(cr, shade(base, 0.55), 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, ink.edge * 2.2);
  source(cr, kInk, 0.18);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, ink.edge);
  source(cr, kInk, 0.92);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void flat(Ink& ink, Rgb c, double alpha) {
  source(ink.cr, c, alpha);
  cairo_fill(ink.cr);
}

void line(Ink& ink, double width, Rgb c, double alpha) {
  cairo_set_line_cap(ink.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(ink.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(ink.cr, width);
  source(ink.cr, c, alpha);
  cairo_stroke(ink.cr);
}

void groundShadow(Ink& ink, double cx, double y, double rx) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, cx, y);
  // Turns the unit circle and its gradient into a flat ellipse: rx 26 gives a half height of 4.16.
  // The scale must precede cairo_set_source, which fixes the gradient to the current matrix.
  cairo_scale(cr, rx, rx * 0.16);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, kInk.r, kInk.g, kInk.b, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.7, kInk.r, kInk.g, kInk.b, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 1, kInk.r, kInk.g, kInk.b, 0);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void eye(Ink& ink, double x, double y, double r, Rgb iris, double slit) {
  cairo_t* cr = ink.cr;
  glow(ink.cr, x, y, r * 2.4, iris, 0.35, kGlowFalloff);
  ellipse(cr, x, y, r, r * 0.82);
  source(cr, shade(iris, 1.3));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.28);
  source(cr, kInk);
  cairo_stroke(cr);
  // A positive slit also scales the pupil's width; otherwise the pupil is round.
  if (slit > 0)
    ellipse(cr, x - r * 0.1, y, r * 0.22 * slit, r * 0.7);
  else
    ellipse(cr, x - r * 0.15, y, r * 0.42, r * 0.42);
  source(cr, kInk);
  cairo_fill(cr);
  ellipse(cr, x - r * 0.4, y - r * 0.35, r * 0.2, r * 0.2);
  source(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
}

void fang(Ink& ink, double x, double y, double length, double width, double lean) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, x - width / 2, y);
  cairo_curve_to(cr, x - width / 2, y + length * 0.5, x + lean * 0.6, y + length * 0.8, x + lean, y + length);
  cairo_curve_to(cr, x + width / 2, y + length * 0.6, x + width / 2, y + length * 0.3, x + width / 2, y);
  cairo_close_path(cr);
  source(cr, {0.97, 0.95, 0.88});
  cairo_fill_preserve(cr);
  // The floor keeps small fangs outlined: width 1.4 would give 0.252, so 0.3 is used.
  cairo_set_line_width(cr, std::max(0.3, width * 0.18));
  source(cr, kInk, 0.9);
  cairo_stroke(cr);
}

void fur(Ink& ink, std::initializer_list<Pt> along, double length, int count, double out, Rgb c) {
  const auto pts = spline(std::vector<Pt>(along), false, 24);
  cairo_t* cr = ink.cr;
  for (int i = 0; i < count; ++i) {
    const double t = (i + 0.5) / count;
    // Stops at the second last sample so that k + 1 exists; this needs at least two points in
    // along.
    const std::size_t k = std::min(pts.size() - 2, static_cast<std::size_t>(t * static_cast<double>(pts.size() - 1)));
    const Pt a = pts[k], b = pts[k + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-9, std::hypot(dx, dy));
    // With out = +1, hairs on a line running right point towards larger y. The size of out scales
    // their reach as well.
    const double nx = -dy / len * out, ny = dx / len * out, l = length * ink.rng.range(0.6, 1.2);
    // Roots start inside the body, so no gap shows between hair and outline.
    cairo_move_to(cr, a.x - nx * l * 0.3, a.y - ny * l * 0.3);
    cairo_curve_to(cr, a.x + nx * l * 0.4, a.y + ny * l * 0.4, a.x + nx * l * 0.8 + dx / len * l * 0.3,
                   a.y + ny * l * 0.8 + dy / len * l * 0.3, a.x + nx * l + dx / len * l * 0.5,
                   a.y + ny * l + dy / len * l * 0.5);
    line(ink, length * 0.16, c, 0.85);
  }
}

}  // namespace artgen::creature
