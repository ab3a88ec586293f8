// The scenery kit's trees, grass, rocks and buildings.
#include <algorithm>
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"

namespace artgen::scenery {

namespace {

// A flat pad of needles: a dark mass whose upper edge bristles, with fans of needles over it.
void needlePad(cairo_t* cr, double cx, double cy, double r, Rgb ink, double alpha, Rng& rng) {
  // The upper edge is half an ellipse, half as tall as it is wide. Odd points are pulled in to
  // 0.86 of the radius, which makes the teeth; for r = 100 they alternate around 100 and 86. The
  // underside is one shallow curve back to the starting point.
  cairo_move_to(cr, cx - r, cy);
  for (int k = 0; k <= 40; ++k) {
    const double a = kPi + kPi * k / 40, rr = r * (k % 2 ? 0.86 : 1.0) * rng.in(0.94, 1.04);
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.5);
  }
  cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.2, cx - r * 0.6, cy + r * 0.2, cx - r, cy);
  source(cr, ink, alpha * 0.88);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(0.8, r * 0.025));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Five fans spread over the pad, nine needles in each. The angles stay between 1.15 and about
  // 1.81 pi, so needles point upwards. They share one path and one stroke, so crossings don't
  // darken.
  for (int f = 0; f < 5; ++f) {
    const double fx = cx + (f - 2) * r * 0.32 + rng.in(-0.06, 0.06) * r, fy = cy - r * (0.08 + 0.06 * (f % 2));
    for (int k = 0; k < 9; ++k) {
      const double a = kPi * 1.15 + kPi * 0.7 * (k + rng.in(0, 0.5)) / 9, len = r * rng.in(0.3, 0.42);
      cairo_move_to(cr, fx, fy);
      cairo_line_to(cr, fx + std::cos(a) * len, fy + std::sin(a) * len * 0.8);
    }
  }
  source(cr, mix(ink, {1, 1, 1}, 0.2), alpha * 0.7);
  cairo_stroke(cr);
}

// Draws one limb, then calls itself for the limbs growing from its end. The angle is measured from
// straight up in radians, positive to the right.
void branch(cairo_t* cr, Pt p, double angle, double len, double width, int depth, Rgb ink, double alpha, Rng& rng) {
  const Pt end{p.x + std::sin(angle) * len, p.y - std::cos(angle) * len};
  const Pt mid{(p.x + end.x) / 2 + rng.in(-0.15, 0.15) * len, (p.y + end.y) / 2};
  // The limb tapers to 0.62 of its width, and its children start at that same width, so joints
  // show no step.
  brush(cr, curve(p, mid, mid, end, 8), width, width * 0.62, ink, alpha);
  // Recursion ends by depth or by thinness. A tree 60 high starts at width 3.3 and gets 2.05,
  // 1.27, 0.79 and 0.49, so the fifth level is its last although depth would allow a sixth.
  if (depth == 0 || width < 0.7) return;
  const int n = rng.chance(0.35) ? 3 : 2;
  for (int k = 0; k < n; ++k) {
    // Centres the children around the parent: two get -0.5 and 0.5, three get -1, 0 and 1, each
    // times its own random spread. The 0.8 on the parent's angle turns later limbs back towards
    // upright.
    const double spread = (k - (n - 1) / 2.0) * rng.in(0.45, 0.8);
    branch(cr, end, angle * 0.8 + spread, len * rng.in(0.58, 0.78), width * 0.62, depth - 1, ink, alpha, rng);
  }
}

// A roof with upturned eaves resting on height y, `lift` the turn of its corners.
void roof(cairo_t* cr, double x, double y, double w, double lift, Rgb ink, double alpha) {
  // For w = 100 and lift = 0.09 the eaves reach 62 to either side with corners 9 above y, and the
  // flat ridge is 26 above y. The lower edge sags 2 below y, which covers the tops of posts or
  // walls.
  const double half = w * 0.62, up = w * lift, h = w * 0.26;
  cairo_move_to(cr, x - half, y - up);
  cairo_curve_to(cr, x - half * 0.75, y + w * 0.01, x - half * 0.45, y + w * 0.02, x, y + w * 0.02);
  cairo_curve_to(cr, x + half * 0.45, y + w * 0.02, x + half * 0.75, y + w * 0.01, x + half, y - up);
  cairo_curve_to(cr, x + half * 0.7, y - up * 0.6, x + half * 0.4, y - h * 0.5, x + half * 0.24, y - h);
  cairo_line_to(cr, x - half * 0.24, y - h);
  cairo_curve_to(cr, x - half * 0.4, y - h * 0.5, x - half * 0.7, y - up * 0.6, x - half, y - up);
  cairo_close_path(cr);
  source(cr, ink, alpha);
  cairo_fill(cr);
}

}  // namespace

// Width must be above zero, because the step of the loop is a multiple of it. Segments are built
// upwards from the ground, and the twigs come out of the nodes between them.
void bamboo(cairo_t* cr, double x, double bottom, double top, double width, Rgb ink, double alpha, Rng& rng) {
  const double tall = bottom - top, lean = rng.in(-0.06, 0.06) * tall;
  const auto at = [&](double y) {
    const double t = (bottom - y) / tall;
    // The lean grows with the square of the height, so the foot stays at x and halfway up a
    // quarter of the lean is reached.
    return x + lean * t * t;
  };
  const double seg = width * rng.in(5.5, 8);
  const Rgb dark = mix(ink, kInk, 0.6);
  for (double y = bottom; y > top; y -= seg) {
    // Stops short of the next segment by 0.3 of the width, the gap in which the node is brushed.
    // The last segment is cut off at top.
    const double y1 = std::max(top, y - seg + width * 0.3), xa = at(y), xb = at(y1);
    cairo_move_to(cr, xa - width / 2, y);
    cairo_line_to(cr, xb - width / 2, y1);
    cairo_line_to(cr, xb + width / 2, y1);
    cairo_line_to(cr, xa + width / 2, y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(xa - width / 2, 0, xa + width / 2, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, ink.r, ink.g, ink.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, ink.r, ink.g, ink.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, ink.r, ink.g, ink.b, alpha * 0.92);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    brush(cr, {{xb - width * 0.62, y1 + width * 0.1}, {xb, y1 - width * 0.05}, {xb + width * 0.62, y1 + width * 0.1}},
          width * 0.16, width * 0.16, dark, alpha, true);
    // The lowest 30 percent stays bare, and higher nodes get a twig about one time in three. The
    // height test comes first, so bare nodes take nothing from rng.
    if (y1 > bottom - tall * 0.3 || !rng.chance(0.32)) continue;
    const double dir = rng.chance(0.5) ? -1 : 1;
    const Pt end{xb + dir * width * rng.in(3, 6), y1 - width * rng.in(1, 3)};
    brush(cr, {{xb, y1}, {(xb + end.x) / 2, (y1 + end.y) / 2 - width * 0.3}, end}, width * 0.22, width * 0.1, dark,
          alpha);
    // The leaves hang 0.5 radians below the horizontal, on the side the twig grows to. There are 3
    // to 5, since next() stays below 1.
    leaves(cr, end, width * 7, dir > 0 ? 0.5 : kPi - 0.5, 3 + static_cast<int>(rng.in(0, 3)), ink, alpha, rng);
  }
}

void leaves(cairo_t* cr, Pt at, double length, double angle, int count, Rgb ink, double alpha, Rng& rng) {
  for (int k = 0; k < count; ++k) {
    const double a = angle + rng.in(-0.7, 0.7), len = length * rng.in(0.7, 1.25);
    const Pt tip{at.x + std::cos(a) * len, at.y + std::sin(a) * len};
    // The middle of the leaf is lifted by a tenth of its length, so it arches before it falls.
    const Pt bend{(at.x + tip.x) / 2 + rng.in(-0.12, 0.12) * len, (at.y + tip.y) / 2 - 0.1 * len};
    brush(cr, curve(at, bend, bend, tip, 10), len * rng.in(0.11, 0.16), len * 0.1, ink, alpha * rng.in(0.75, 1), true);
  }
}

void pine(cairo_t* cr, double x, double base, double height, double lean, Rgb ink, double alpha, Rng& rng) {
  const Pt top{x + lean * height * 0.35, base - height};
  const std::vector<Pt> trunk = curve({x, base}, {x + height * (0.16 + lean * 0.1), base - height * 0.35},
                                      {top.x - height * (0.18 + lean * 0.1), base - height * 0.65}, top, 20);
  brush(cr, trunk, height * 0.07, height * 0.02, ink, alpha);
  for (int k = 0; k < 6; ++k) {  // scales of the bark
    const Pt p = trunk[static_cast<std::size_t>(rng.in(1, 13))];
    const double s = height * 0.02;
    brush(cr, {{p.x - s, p.y}, {p.x, p.y - s * 0.6}, {p.x + s, p.y}}, s * 0.5, s * 0.5, mix(ink, {1, 1, 1}, 0.3),
          alpha * 0.6, true);
  }
  const int pads = 5 + static_cast<int>(rng.in(0, 3));
  for (int i = 0; i < pads; ++i) {
    // Pads are spread from 0.38 of the trunk to its tip. The last has t = 1 and reads trunk[20],
    // so the curve must give 21 points for its 20 steps. There are at least five pads, so the
    // divisor can't be zero.
    const double t = 0.38 + 0.62 * i / (pads - 1);
    const Pt p = trunk[static_cast<std::size_t>(t * 20)];
    // Boughs alternate sides, with one in five flipped to break the pattern.
    const double side = (i % 2 ? 1 : -1) * (rng.chance(0.2) ? -1 : 1);
    // Boughs shorten upwards, by a factor of 0.91 for the lowest and 0.6 at the tip, where a
    // further 0.4 keeps the crown over the trunk. The minimum pad size in the last call makes up
    // for that short reach.
    const double reach = height * rng.in(0.2, 0.34) * (1.1 - t * 0.5) * (i == pads - 1 ? 0.4 : 1);
    const Pt end{p.x + side * reach, p.y - reach * rng.in(0, 0.25)};
    brush(cr, curve(p, {p.x + side * reach * 0.4, p.y + reach * 0.1}, {end.x, end.y + reach * 0.1}, end, 8),
          height * 0.024, height * 0.008, ink, alpha);
    needlePad(cr, end.x, end.y, std::max(reach * rng.in(0.85, 1.05), height * 0.16), ink, alpha, rng);
  }
}

void fir(cairo_t* cr, double x, double base, double height, Rgb ink, double alpha, Rng& rng) {
  cairo_rectangle(cr, x - height * 0.015, base - height * 0.2, height * 0.03, height * 0.2);
  const int tiers = 6 + static_cast<int>(rng.in(0, 3));
  const double top = base - height, tier = height * 0.85 / tiers;
  for (int i = 0; i < tiers; ++i) {
    // The half-width grows tier by tier and comes to 0.26 of the height at the bottom one, before
    // the random factor. A tier starts 1.5 spacings above its y, so neighbours overlap by half a
    // spacing.
    const double y = top + tier * (i + 1.3), half = height * 0.26 * (i + 1.5) / (tiers + 0.5) * rng.in(0.85, 1.1);
    const double droop = tier * rng.in(0.2, 0.5);
    cairo_move_to(cr, x, y - tier * 1.5);
    cairo_curve_to(cr, x - half * 0.3, y - tier * 0.6, x - half * 0.7, y - tier * 0.1, x - half, y + droop);
    cairo_line_to(cr, x - half * 0.45, y - tier * 0.05);
    cairo_line_to(cr, x + half * 0.45, y - tier * 0.05);
    cairo_line_to(cr, x + half, y + droop);
    cairo_curve_to(cr, x + half * 0.7, y - tier * 0.1, x + half * 0.3, y - tier * 0.6, x, y - tier * 1.5);
    cairo_close_path(cr);
  }
  source(cr, ink, alpha);
  cairo_fill(cr);
}

void bareTree(cairo_t* cr, double x, double base, double height, double lean, Rgb ink, double alpha, Rng& rng) {
  // Here lean becomes a starting angle, 0.3 radians for a lean of 1. Depth 5 allows at most six
  // levels of limbs.
  branch(cr, {x, base}, lean * 0.3, height * 0.38, height * 0.055, 5, ink, alpha, rng);
}

void grass(cairo_t* cr, double x, double base, double height, Rgb ink, double alpha, Rng& rng) {
  const int blades = 5 + static_cast<int>(rng.in(0, 5));
  for (int k = 0; k < blades; ++k) {
    const double a = rng.in(-0.8, 0.8), len = height * rng.in(0.5, 1);
    const Pt root{x + rng.in(-0.15, 0.15) * height, base};
    const Pt tip{root.x + std::sin(a) * len * 1.2, base - std::cos(a) * len};
    // The first control point is straight above the root, so blades rise upright before they bend
    // over, and they thin to 0.3 pixels.
    brush(cr, curve(root, {root.x, base - len * 0.5}, {tip.x - std::sin(a) * len * 0.2, tip.y + len * 0.1}, tip, 10),
          height * 0.07, 0.3, ink, alpha * rng.in(0.6, 1));
  }
}

void rock(cairo_t* cr, double x, double base, double width, double height, Rgb ink, double alpha, Rng& rng) {
  // an angular top: a few facets rising to a crown off the middle, their corners a little rounded
  const int corners = 5 + static_cast<int>(rng.in(0, 3));
  // The highest point, as a fraction of the width from the left.
  const double crown = rng.in(0.3, 0.7);
  std::vector<Pt> knots{{x - width / 2, base - height * rng.in(0.05, 0.25)}};
  for (int k = 1; k < corners; ++k) {
    // The jitter is below half a step, so corners keep their order from left to right and the
    // outline can't fold back.
    const double t = (k + rng.in(-0.3, 0.3)) / corners;
    // Lift is 1 at the crown and 0 at the end farther from it. Dividing by the longer side keeps
    // the ratio within 1: with the crown at 0.3, the right end gives 0.7 / 0.7 and so 0.
    const double lift = 1 - std::pow(std::abs(t - crown) / std::max(crown, 1 - crown), 1.6);
    knots.push_back({x - width / 2 + t * width, base - height * (0.25 + 0.75 * lift) * rng.in(0.88, 1.05)});
  }
  knots.push_back({x + width / 2, base - height * rng.in(0.05, 0.2)});
  std::vector<Pt> outline;
  for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
    const Pt a = knots[k], b = knots[k + 1];
    for (int i = 0; i < 6; ++i) {
      // The bulge is zero at both ends of a facet, so neighbours meet exactly at the corner. The
      // end point is left to the next facet, and the last is added after the loop.
      const double t = i / 6.0, bow = std::sin(t * kPi) * 0.04 * height;  // facets bulge a little
      outline.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - bow});
    }
  }
  outline.push_back(knots.back());
  const auto fill = [&](const std::vector<Pt>& top) {
    cairo_move_to(cr, x - width / 2, base);
    for (const Pt& p : top) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, x + width / 2, base);
    cairo_close_path(cr);
  };
  fill(outline);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, base - height, 0, base);
  cairo_pattern_add_color_stop_rgba(g, 0, ink.r, ink.g, ink.b, alpha * 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, ink.r, ink.g, ink.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // the lit face: a paler facet under the top, left of the crown, cut by a straight edge below
  const double crownX = x - width / 2 + crown * width;
  std::vector<Pt> face;
  for (const Pt& p : outline)
    if (p.x < crownX && p.x > x - width * 0.45) face.push_back({p.x, p.y + height * 0.04});
  // Fewer than three points would give no more than a sliver, so the lit face is left out.
  if (face.size() > 2) {
    cairo_move_to(cr, face.front().x, face.front().y);
    for (const Pt& p : face) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, crownX - width * 0.1, base - height * 0.35);
    cairo_close_path(cr);
    source(cr, mix(ink, {1, 1, 1}, 0.35), alpha * 0.25);
    cairo_fill(cr);
  }
  const Rgb dark = mix(ink, kInk, 0.7);
  const double line = std::max(1.2, width * 0.02);
  brush(cr, outline, line * 1.6, line * 0.8, dark, alpha);
  for (std::size_t k = 1; k + 1 < knots.size(); ++k) {  // axe-cut creases down from the corners
    if (!rng.chance(0.7)) continue;
    const Pt p = knots[k];
    // A crease covers at most 0.7 of the way down, so it ends above the ground, and it leans away
    // from the middle.
    const double len = (base - p.y) * rng.in(0.35, 0.7), dir = p.x < x ? -1 : 1;
    brush(cr, curve(p, {p.x + dir * width * 0.03, p.y + len * 0.3}, {p.x + dir * width * 0.1, p.y + len * 0.6},
                    {p.x + dir * width * 0.06, p.y + len}, 8),
          line * 1.4, 0.4, dark, alpha * 0.8);
  }
  for (int k = 0; k < 4; ++k) {  // moss dots on the top
    // The index leaves out three points at either end, which keeps moss off the low sides.
    const Pt p = outline[static_cast<std::size_t>(rng.in(3, outline.size() - 3))];
    ellipse(cr, p.x + rng.in(-4, 4), p.y + rng.in(0, 3), line * 0.9, line * 0.6);
    source(cr, kInk, alpha);
    cairo_fill(cr);
  }
}

// Builds upwards, with y as the current floor and tier as the current width. With zero tiers the
// base and the finial remain.
void pavilion(cairo_t* cr, double x, double base, double width, int tiers, Rgb ink, Rgb pillars, double alpha) {
  cairo_rectangle(cr, x - width * 0.56, base - width * 0.07, width * 1.12, width * 0.07);
  source(cr, ink, alpha);
  cairo_fill(cr);
  double y = base - width * 0.07, tier = width;
  for (int t = 0; t < tiers; ++t) {
    // With width = 190 and base = 296 the floor is at 282.7, the posts are 79.8 high and the roof
    // rests at 202.9. cursedBell relies on the 0.42 and on the base's 0.07 to hang its bell.
    const double post = tier * (t == 0 ? 0.42 : 0.3);
    for (int k = 0; k < 4; ++k) cairo_rectangle(cr, x - tier * 0.42 + k * tier * 0.8 / 3, y - post, tier * 0.05, post);
    source(cr, pillars, alpha);
    cairo_fill(cr);
    cairo_rectangle(cr, x - tier * 0.44, y - post * 0.32, tier * 0.88, std::max(1.0, tier * 0.02));
    source(cr, ink, alpha);
    cairo_fill(cr);
    y -= post;
    roof(cr, x, y, tier, 0.09, ink, alpha);
    // The roof is 0.26 of the tier high but y moves by 0.24, so the next posts start slightly
    // inside it and no gap opens.
    y -= tier * 0.24;
    tier *= 0.72;
  }
  brush(cr, {{x, y + 2}, {x, y - width * 0.12}}, width * 0.035, width * 0.01, ink, alpha);
}

void house(cairo_t* cr, double x, double base, double width, Rgb ink, Rgb wall, double alpha) {
  const double wallH = width * 0.36;
  cairo_rectangle(cr, x - width * 0.42, base - wallH, width * 0.84, wallH);
  source(cr, wall, alpha);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(1.0, width * 0.015));
  source(cr, ink, alpha);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - width * 0.08, base - wallH * 0.72, width * 0.16, wallH * 0.72);
  cairo_rectangle(cr, x + width * 0.2, base - wallH * 0.75, width * 0.12, wallH * 0.28);
  source(cr, ink, alpha * 0.85);
  cairo_fill(cr);
  // The roof goes on last and covers the top line of the wall. Its eaves reach 0.56 of the width
  // from the middle, against 0.42 for the wall.
  roof(cr, x, base - wallH, width * 0.9, 0.04, ink, alpha);
}

}  // namespace artgen::scenery
