// Event pictures of what is met on the road: each shows its scene as a small scroll painting, the
// people in it small ink figures, one colour standing out.
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"
#include "scenery_parts.h"

namespace artgen {

namespace {

using namespace scenery;

// A pale road winding from the near corner up towards the horizon.
void road(cairo_t* cr, Pt near, Pt far, double width, Rgb c) {
  // The first control point climbs 0.6 of the way but goes only 0.1 sideways, the second lies just
  // under the far end: the road rises first, then bends and flattens. From (128, 420) to (397,
  // 280) they are (155, 336) and (262, 290). It narrows to 0.12 of its width.
  softly(cr, 3, [&](cairo_t* s) {
    brush(s, curve(near, {near.x + (far.x - near.x) * 0.1, near.y - (near.y - far.y) * 0.6},
                   {far.x - (far.x - near.x) * 0.5, far.y + 10}, far, 24),
          width, width * 0.12, c, 0.6);
  });
}

// Columns of small ink marks, as the characters of a page seen from afar.
void writing(cairo_t* cr, double x, double y, double w, double h, int columns, Rng& rng) {
  // A column's centre is half a step in, so 7 columns over 126 pixels stand 18 apart, starting 9
  // from the left. The gap between marks is drawn anew at each step.
  for (int c = 0; c < columns; ++c)
    for (double yy = y; yy < y + h; yy += rng.in(5, 8)) {
      // Leaves a gap about one time in seven; the loop still steps on, so the column goes on below
      // it.
      if (rng.chance(0.15)) continue;
      const double cx = x + w * (c + 0.5) / columns;
      brush(cr, {{cx - 1.8, yy}, {cx + 1.8, yy + rng.in(-1, 1)}}, 1.6, 1.2, kInk, 0.8);
    }
}

void woundedJunior(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.78, 0.85, 0.75}, {0.94, 0.93, 0.85});
  // Distant bamboo across the whole width, thin and half clear. It comes before the mist and the
  // bank, which cover its feet.
  softly(cr, 4, [&](cairo_t* c) {
    for (int i = 0; i < 18; ++i) bamboo(c, rng.in(0, 1) * w, h * 0.75, -10, rng.in(4, 7), {0.4, 0.56, 0.44}, 0.4, rng);
  });
  mist(cr, w, h * 0.62, h * 0.12, {0.96, 0.97, 0.9}, 0.6, seed + 1);
  ridge(cr, w, h, {h * 0.72, 4, 0.3, h * 1.0, {0.4, 0.47, 0.34}, 0.9, {}, 0.3, 0.5, 2}, seed + 2);
  mist(cr, w, h * 0.72, h * 0.04, {0.9, 0.93, 0.84}, 0.5, seed + 3);
  // the junior lying in his blood, his pouch spilt beside him
  softly(cr, 2, [&](cairo_t* c) {
    // The pool is laid down before the figure so that he lies on it. It is softened, while the
    // figure and the sword stay sharp.
    ellipse(c, w * 0.46, h * 0.83, 82, 14);
    source(c, {0.6, 0.05, 0.05}, 0.85);
    cairo_fill(c);
  });
  // Fields not named here keep the defaults of their struct, and the named ones must follow the
  // order in which they are declared.
  figure(cr, {.x = w * 0.44, .y = h * 0.84, .height = 170, .pose = Pose::Lie, .faceLeft = true});
  // -1.45 radians is about 83 degrees, so the sword lies almost flat beside him.
  sword(cr, w * 0.28, h * 0.87, 90, -1.45, {0.6, 0.62, 0.64}, std::nullopt, 0.95);
  ellipse(cr, w * 0.61, h * 0.825, 17, 12);  // the pouch, its neck untied
  source(cr, {0.42, 0.28, 0.15});
  cairo_fill(cr);
  // The red tie crosses the top of the pouch: the ellipse ends at y = 318 and the stroke goes from
  // 319 to 314.
  brush(cr, {{w * 0.61 - 4, h * 0.825 - 11}, {w * 0.61 + 8, h * 0.825 - 16}}, 4, 4, {0.7, 0.15, 0.1}, 1);
  stones(cr, w * 0.69, h * 0.86, 42, 7, {0.45, 0.82, 0.72}, rng);
  for (const bool right : {false, true})
    for (int i = 0; i < 3; ++i) {
      // The near stalks stay within 77 pixels of either side and run past the top and bottom,
      // framing the figure without crossing it.
      const double x = rng.in(0, 0.12) * w;
      bamboo(cr, right ? w - x : x, h + 5, -10, rng.in(10, 14), {0.1, 0.22, 0.14}, 0.95, rng);
    }
  for (int i = 0; i < 6; ++i) grass(cr, rng.in(0.15, 0.85) * w, h * rng.in(0.9, 1.0), rng.in(16, 28), {0.15, 0.25, 0.15}, 0.8, rng);
  finish(cr, w, h, seed);
}

// A bronze tripod furnace on the road, fire under its belly and smoke over its lid.
void furnace(cairo_t* cr, double x, double base, double size, Rng& rng) {
  // Measures are in units of `size`, with `base` at the feet, so the furnace scales as a whole.
  // The glow comes first and shines from behind.
  glow(cr, x, base - size * 0.1, size * 0.8, {1, 0.55, 0.15}, 0.7, kGlowFalloff);
  // Drawn before the belly, which covers the joints. The outer legs start at 0.32 and 0.3 sizes
  // from the centre and base, and the belly's curve passes 0.319 and 0.3125 halfway along.
  for (const double leg : {-0.32, 0.0, 0.32})
    brush(cr, {{x + leg * size, base - size * 0.3}, {x + leg * size * 1.15, base}}, size * 0.08, size * 0.06, kInk, 1);
  cairo_move_to(cr, x - size * 0.45, base - size * 0.72);
  cairo_curve_to(cr, x - size * 0.5, base - size * 0.3, x - size * 0.2, base - size * 0.22, x, base - size * 0.22);
  cairo_curve_to(cr, x + size * 0.2, base - size * 0.22, x + size * 0.5, base - size * 0.3, x + size * 0.45, base - size * 0.72);
  cairo_close_path(cr);
  // The rim and the two handles join the belly's path, so one fill and one outline serve the whole
  // vessel.
  roundedRect(cr, x - size * 0.5, base - size * 0.8, size, size * 0.1, size * 0.03);
  for (const double side : {-1.0, 1.0}) roundedRect(cr, x + side * size * 0.32 - size * 0.06, base - size * 0.98, size * 0.12, size * 0.18, size * 0.03);
  source(cr, {0.5, 0.38, 0.2});
  // Keeps the path for the stroke; a plain fill would clear it and leave no outline.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, kInk);
  cairo_stroke(cr);
  brush(cr, {{x - size * 0.4, base - size * 0.55}, {x + size * 0.4, base - size * 0.55}}, 2, 2, {0.3, 0.55, 0.45}, 0.9);
  softly(cr, 3, [&](cairo_t* c) { smoke(c, x, base - size * 0.85, size * 2.2, 0.4, {0.55, 0.78, 0.5}, 0.5, rng); });
  // The flames come last, in front of the legs, each tapering from 0.1 sizes to half a pixel.
  for (int k = 0; k < 5; ++k)
    brush(cr, {{x + rng.in(-0.25, 0.25) * size, base - size * 0.05}, {x + rng.in(-0.2, 0.2) * size, base - size * 0.3}},
          size * 0.1, 0.5, {1, 0.6, 0.15}, 0.9);
}

void alchemist(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.84, 0.83, 0.76}, {0.96, 0.93, 0.85}, {0.55, 0.6, 0.57}, {0.52, 0.5, 0.4}, 0.58}, seed);
  road(cr, {w * 0.2, h * 1.05}, {w * 0.62, h * 0.7}, 150, {0.93, 0.88, 0.76});
  pine(cr, w * 0.9, h * 0.95, h * 0.8, -0.5, {0.14, 0.2, 0.16}, 0.95, rng);
  furnace(cr, w * 0.34, h * 0.9, 62, rng);
  // He faces left because the furnace stands there, at 0.34 of the width against his 0.56.
  figure(cr, {.x = w * 0.56, .y = h * 0.9, .height = 130, .pose = Pose::Walk, .faceLeft = true, .staff = true, .basket = true});
  for (int i = 0; i < 7; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.86, 1.0), rng.in(14, 26), {0.25, 0.28, 0.18}, 0.8, rng);
  finish(cr, w, h, seed);
}

void tornScroll(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.82, 0.84, 0.76}, {0.95, 0.93, 0.84}, {0.55, 0.6, 0.55}, {0.46, 0.52, 0.38}, 0.5}, seed);
  road(cr, {w * 0.95, h * 1.05}, {w * 0.3, h * 0.62}, 130, {0.9, 0.86, 0.72});
  for (int i = 0; i < 8; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.7, 0.85), rng.in(20, 36), {0.25, 0.34, 0.2}, 0.8, rng);
  // the half manual in the grass: a rod, the page unrolled in perspective, its end torn away
  glow(cr, w * 0.48, h * 0.82, 150, {1, 0.88, 0.45}, 0.55, kGlowFalloff);
  // The corners in path order: a to b is the near edge, b to c the torn end, c to d the far edge,
  // and the rod covers d to a. At 640 by 400 they are (192, 336), (397, 360), (448, 304) and (230,
  // 288).
  const Pt a{w * 0.3, h * 0.84}, b{w * 0.62, h * 0.9}, c{w * 0.7, h * 0.76}, d{w * 0.36, h * 0.72};
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  for (int k = 1; k <= 8; ++k) {  // the torn edge
    // Odd steps stick out 8 pixels and even ones sink in by 2, which makes four teeth. The last
    // step, t = 1, ends 2 pixels left of c.
    const double t = k / 8.0;
    cairo_line_to(cr, b.x + (c.x - b.x) * t + (k % 2 ? 8 : -2), b.y + (c.y - b.y) * t);
  }
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
  source(cr, {0.96, 0.91, 0.78});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, {0.45, 0.36, 0.22});
  cairo_stroke(cr);
  // the writing, in columns running up the page from its rod
  const double along = std::hypot(b.x - a.x, b.y - a.y);
  // A unit vector along the near edge, so that the marks, 5 pixels long, tilt with the page. It
  // needs a and b to be apart.
  const Pt across{(b.x - a.x) / along, (b.y - a.y) / along};
  for (int col = 0; col < 9; ++col)
    for (double v = 0.14; v < 0.88; v += rng.in(0.07, 0.11)) {
      // u runs from 0.08 to 0.86 along the near edge and v from 0.14 towards 0.88 up the page,
      // which leaves margins.
      const double u = 0.08 + 0.78 * col / 8;
      // The page's two edges from a serve as axes: u = 0.08 and v = 0.14 give (192 + 16.4 + 5.4,
      // 336 + 1.9 - 6.7), about (214, 331).
      const Pt at{a.x + u * (b.x - a.x) + v * (d.x - a.x), a.y + u * (b.y - a.y) + v * (d.y - a.y)};
      brush(cr, {{at.x - across.x * 2.5, at.y - across.y * 2.5}, {at.x + across.x * 2.5, at.y + across.y * 2.5}}, 1.8,
            1.3, kInk, 0.8);
    }
  // Painted after the page, so the rod hides its straight left edge.
  brush(cr, {{a.x - 6, a.y + 4}, {d.x - 6, d.y + 4}}, 12, 12, {0.42, 0.22, 0.12}, 1);
  // The knobs sit 6 pixels beyond the rod's ends, which are 4 below a and d: hence + 10 at the
  // near end and - 2 at the far one.
  for (const Pt e : {Pt{a.x - 6, a.y + 10}, Pt{d.x - 6, d.y - 2}}) {
    ellipse(cr, e.x, e.y, 5, 5);
    source(cr, {0.75, 0.6, 0.25});
    cairo_fill(cr);
  }
  // This grass comes after the page and stands in front of it, so the scroll seems to lie among
  // the blades.
  for (int i = 0; i < 7; ++i) grass(cr, rng.in(0.15, 0.85) * w, h * rng.in(0.92, 1.02), rng.in(26, 44), {0.2, 0.3, 0.16}, 0.9, rng);
  finish(cr, w, h, seed);
}

// Dice on the stone: a white cube showing a face of red and black pips.
void die(cairo_t* cr, double x, double y, double size, int face) {
  // `face` counts from zero: 0 shows one pip and 3 shows four. It must stay within 0..3, the rows
  // of the pip table.
  roundedRect(cr, x - size / 2, y - size / 2, size, size, size * 0.18);
  source(cr, {0.97, 0.95, 0.9});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  source(cr, kInk);
  cairo_stroke(cr);
  // Offsets from the centre in steps of 0.26 of the size, about 6.8 pixels on a die of 26. Shorter
  // rows are filled up with zeros, which the loop does not reach, as it stops at `face`.
  static const double pips[][6][2] = {{{0, 0}}, {{-1, -1}, {1, 1}}, {{-1, -1}, {0, 0}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  for (int k = 0; k <= face; ++k) {
    cairo_arc(cr, x + pips[face][k][0] * size * 0.26, y + pips[face][k][1] * size * 0.26, size * 0.1, 0, 2 * kPi);
    // One and four are red, two and three black.
    source(cr, face == 0 || face == 3 ? Rgb{0.8, 0.12, 0.1} : kInk);
    cairo_fill(cr);
  }
}

void gamblingImmortal(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.86, 0.82, 0.74}, {0.96, 0.93, 0.85}, {0.58, 0.58, 0.55}, {0.5, 0.48, 0.4}, 0.56}, seed);
  pine(cr, w * 0.08, h * 0.85, h * 0.65, 0.9, {0.14, 0.18, 0.15}, 0.95, rng);
  rock(cr, w * 0.64, h * 0.92, 250, 70, {0.36, 0.34, 0.3}, 0.95, rng);
  // the tipsy immortal, leaning back by his gourd of wine
  cairo_save(cr);
  // The origin moves to his seat before the turn, so he tips about that point and is drawn at (0,
  // 0). A negative angle turns anticlockwise on screen: a point 190 above the seat moves about 26
  // pixels left, towards the gourd.
  cairo_translate(cr, w * 0.3, h * 0.92);
  cairo_rotate(cr, -0.14);
  figure(cr, {.x = 0, .y = 0, .height = 190, .pose = Pose::Sit});
  cairo_restore(cr);
  gourd(cr, w * 0.16, h * 0.94, 62, {0.72, 0.2, 0.12});
  // the dice cup, the dice and the stakes on the stone
  const double top = h * 0.92 - 66;
  // The cup and its rim are filled as one path; the rim's radius of 22 is half the cup's 44, so
  // their sides meet.
  cairo_rectangle(cr, w * 0.5, top - 54, 44, 54);
  ellipse(cr, w * 0.5 + 22, top - 54, 22, 6);
  source(cr, {0.3, 0.18, 0.12});
  cairo_fill(cr);
  // The dice show four, one and three pips. The small differences in height keep them from
  // standing in a ruled line.
  die(cr, w * 0.62, top - 12, 26, 3);
  die(cr, w * 0.68, top - 9, 26, 0);
  die(cr, w * 0.74, top - 13, 26, 2);
  stones(cr, w * 0.84, top + 2, 36, 7, {0.5, 0.82, 0.75}, rng);
  for (int i = 0; i < 6; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.92, 1.02), rng.in(14, 24), {0.25, 0.28, 0.18}, 0.8, rng);
  finish(cr, w, h, seed);
}

// A cart wheel: rim, hub and spokes.
void wheel(cairo_t* cr, double x, double y, double r, double turn) {
  // Line widths follow the radius: a wheel of 30 gets a rim of 4.2, spokes of 2.4 and a hub of
  // radius 5.4.
  cairo_set_line_width(cr, r * 0.14);
  source(cr, {0.22, 0.15, 0.1});
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, r * 0.08);
  // Eight spokes at 45 degrees go round once. They gather in one path for a single stroke, each
  // started by its own move to the centre.
  for (int k = 0; k < 8; ++k) {
    const double a = turn + k * kPi / 4;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_stroke(cr);
  // The stroke has emptied the path, so the hub starts clean, still in the wheel's brown.
  cairo_arc(cr, x, y, r * 0.18, 0, 2 * kPi);
  cairo_fill(cr);
}

// A cart box, drawn turned by `tilt` about its lower left corner.
void cartBox(cairo_t* cr, double x, double y, double w, double h, double tilt) {
  cairo_save(cr);
  // With the corner as origin the box spans y from -h to 0, so the turn leaves that corner in
  // place. A negative tilt lifts the right end: 130 wide at -0.35 rises about 45 pixels.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  cairo_rectangle(cr, 0, -h, w, h);
  source(cr, {0.5, 0.36, 0.22});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, {0.2, 0.13, 0.08});
  cairo_stroke(cr);
  // Three plank lines at the quarters, in the outline's colour but thinner.
  for (int k = 1; k < 4; ++k) {
    cairo_move_to(cr, w * k / 4, -h);
    cairo_line_to(cr, w * k / 4, 0);
  }
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void plunderedCaravan(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.78, 0.76, 0.72}, {0.94, 0.9, 0.82}, {0.52, 0.52, 0.5}, {0.55, 0.5, 0.4}, 0.52}, seed);
  road(cr, {w * 0.5, h * 1.1}, {w * 0.7, h * 0.62}, 380, {0.86, 0.8, 0.66});
  // one cart on its side with a wheel in the air, one tipped on its nose
  cartBox(cr, w * 0.18, h * 0.8, 130, 60, -0.35);
  wheel(cr, w * 0.26, h * 0.62, 30, 0.3);
  cartBox(cr, w * 0.58, h * 0.78, 110, 50, 0.5);
  wheel(cr, w * 0.7, h * 0.86, 26, 0.1);
  brush(cr, {{w * 0.44, h * 0.8}, {w * 0.55, h * 0.72}}, 6, 5, {0.22, 0.15, 0.1}, 1);  // a broken shaft
  // the goods: bolts of red cloth, one unrolled along the road, sacks and a broken jar
  brush(cr, curve({w * 0.36, h * 0.86}, {w * 0.46, h * 0.92}, {w * 0.56, h * 0.84}, {w * 0.72, h * 0.94}, 20), 14, 10,
        {0.75, 0.15, 0.12}, 0.95, true);
  for (const Pt b : {Pt{w * 0.35, h * 0.86}, Pt{w * 0.82, h * 0.8}}) {
    roundedRect(cr, b.x - 18, b.y - 10, 36, 20, 9);
    source(cr, {0.7, 0.14, 0.1});
    cairo_fill(cr);
  }
  for (const Pt s : {Pt{w * 0.12, h * 0.92}, Pt{w * 0.88, h * 0.93}, Pt{w * 0.5, h * 0.97}}) {
    // The sack's centre is 14 above its point and its half height 16, so it sinks 2 pixels into
    // the ground.
    ellipse(cr, s.x, s.y - 14, 20, 16);
    source(cr, {0.72, 0.64, 0.48});
    cairo_fill_preserve(cr);
    source(cr, {0.3, 0.24, 0.16});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  stones(cr, w * 0.5, h * 0.95, 20, 4, {0.5, 0.82, 0.75}, rng);
  for (int i = 0; i < 6; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.88, 1.0), rng.in(14, 24), {0.3, 0.3, 0.2}, 0.8, rng);
  finish(cr, w, h, seed);
}

// A white fox sitting upright, its tail curled round its feet.
void whiteFox(cairo_t* cr, double x, double base, double size, bool faceLeft) {
  cairo_save(cr);
  cairo_translate(cr, x, base);
  // The fox is drawn facing right in a unit space with its feet at 0 and its ears near -0.97; a
  // negative x scale mirrors it. `size` is then its height in pixels, near enough.
  cairo_scale(cr, faceLeft ? -size : size, size);
  cairo_new_path(cr);
  // Tail, body and head are closed sub-paths of one path and turn the same way round. Under
  // cairo's default winding rule their overlaps therefore stay filled; reversing one of them would
  // cut holes.
  cairo_move_to(cr, -0.05, 0);  // the tail, sweeping round the front
  cairo_curve_to(cr, -0.6, 0.02, -0.75, -0.35, -0.5, -0.5);
  cairo_curve_to(cr, -0.45, -0.3, -0.3, -0.1, 0.2, -0.08);
  cairo_curve_to(cr, 0.35, -0.05, 0.3, 0.02, 0.1, 0.02);
  cairo_close_path(cr);
  cairo_move_to(cr, -0.22, -0.02);  // the body and the raised chest
  cairo_curve_to(cr, -0.32, -0.35, -0.1, -0.62, 0.06, -0.7);
  cairo_line_to(cr, 0.2, -0.66);
  cairo_curve_to(cr, 0.2, -0.4, 0.22, -0.2, 0.2, 0);
  cairo_close_path(cr);
  cairo_move_to(cr, 0.0, -0.72);  // the head, ears up and snout out
  cairo_line_to(cr, 0.02, -0.95);
  cairo_line_to(cr, 0.1, -0.82);
  cairo_line_to(cr, 0.16, -0.97);
  cairo_line_to(cr, 0.2, -0.8);
  cairo_line_to(cr, 0.38, -0.72);
  cairo_line_to(cr, 0.2, -0.62);
  cairo_close_path(cr);
  source(cr, {0.98, 0.97, 0.95});
  cairo_fill_preserve(cr);
  // Measured in the scaled space: 0.018 at a size of 110 is about 2 pixels. The stroke must come
  // before the restore, or the line would all but vanish.
  cairo_set_line_width(cr, 0.018);
  source(cr, {0.3, 0.28, 0.36});
  cairo_stroke(cr);
  cairo_arc(cr, 0.17, -0.76, 0.022, 0, 2 * kPi);
  cairo_arc(cr, 0.38, -0.72, 0.02, 0, 2 * kPi);
  source(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

void foxRiddle(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.32, 0.3, 0.46}, {0.72, 0.7, 0.8}, {0.4, 0.38, 0.54}, {0.3, 0.28, 0.38}, 0.6}, seed);
  glow(cr, w * 0.66, h * 0.28, 110, {0.95, 0.93, 1}, 0.5, kGlowFalloff);
  cairo_arc(cr, w * 0.66, h * 0.28, 42, 0, 2 * kPi);
  source(cr, {0.96, 0.95, 0.9}, 0.95);
  cairo_fill(cr);
  // The tree has a generator of its own, so its branching does not shift the draws for the rock
  // and the grass.
  Rng tree(seed + 3);
  bareTree(cr, w * 0.1, h * 1.02, h * 0.9, 0.5, {0.14, 0.12, 0.2}, 0.95, tree);
  rock(cr, w * 0.56, h * 0.95, 230, 120, {0.22, 0.2, 0.3}, 0.97, rng);
  glow(cr, w * 0.56, h * 0.58, 90, {0.85, 0.85, 1}, 0.35, kGlowFalloff);
  // The rock is 120 high on the same base, so lifting the fox by 112 sets its feet 8 pixels into
  // the top. Change the rock's height and this number together. The pale glow before it sets the
  // white fur off from the night.
  whiteFox(cr, w * 0.56, h * 0.95 - 112, 110, true);
  for (int i = 0; i < 7; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.9, 1.0), rng.in(16, 30), {0.16, 0.14, 0.22}, 0.9, rng);
  finish(cr, w, h, seed, 0.35);
}

void ascetic(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.9, 0.84, 0.7}, {0.98, 0.95, 0.88});
  glow(cr, w * 0.72, h * 0.34, 90, {1, 0.7, 0.5}, 0.5, kGlowFalloff);
  cairo_arc(cr, w * 0.72, h * 0.34, 28, 0, 2 * kPi);
  source(cr, {0.85, 0.35, 0.22}, 0.8);
  cairo_fill(cr);
  // peaks standing out of a sea of clouds
  ridge(cr, w, h, {h * 0.62, 6, 0.6, h * 0.72, {0.55, 0.56, 0.56}, 0.8, {{0.55, 80, 0.05}, {0.85, 120, 0.06}}, 1, 0.6, 2},
        seed + 1);
  // Two bands of cloud hide the foot of the ridge, so the peaks seem to float; the cliff comes
  // after them and stays clear.
  mist(cr, w, h * 0.66, h * 0.12, {1, 0.98, 0.94}, 0.95, seed + 2);
  mist(cr, w, h * 0.84, h * 0.14, {1, 0.98, 0.94}, 0.9, seed + 3);
  // the cliff edge and its leaning pine; the monk sits at the very edge
  rock(cr, w * 0.1, h * 1.05, w * 0.7, h * 0.42, {0.26, 0.25, 0.22}, 0.97, rng);
  pine(cr, w * 0.08, h * 0.72, h * 0.5, 1.4, {0.14, 0.18, 0.14}, 0.95, rng);
  figure(cr, {.x = w * 0.36, .y = h * 0.7, .height = 150, .pose = Pose::Sit, .topknot = false, .ink = {0.62, 0.36, 0.1}});
  finish(cr, w, h, seed);
}

void innerDemon(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.1, 0.06, 0.14}, {0.3, 0.22, 0.34});
  // the swirl of the demon's whispering
  softly(cr, 4, [&](cairo_t* c) {
    // Eight arcs with starting radii from 60 to 214, each begun at a random angle. An arc turns 3
    // radians in 30 steps while its radius grows by 60, which makes it a spiral.
    for (int k = 0; k < 8; ++k) {
      const double r0 = 60 + k * 22, a0 = rng.in(0, 2 * kPi);
      std::vector<Pt> arc;
      for (int i = 0; i <= 30; ++i) {
        const double a = a0 + i * 0.1, r = r0 + i * 2;
        // Stretched to twice as wide as high. The outer arcs reach up to 274 * 1.4 = 384 from the
        // centre, past the half width of 320, so they run off the picture.
        arc.push_back({w * 0.5 + std::cos(a) * r * 1.4, h * 0.5 + std::sin(a) * r * 0.7});
      }
      brush(c, arc, 3, 12, {0.5, 0.25, 0.6}, 0.35, true);
    }
  });
  // his own shadow, grown huge behind him, with eyes of red
  softly(cr, 6, [&](cairo_t* c) {
    // As tall as the picture, with the feet just below its lower edge, so the shadow fills the
    // height behind the man.
    figure(c, {.x = w * 0.5, .y = h * 1.02, .height = h * 1.0, .ink = {0.02, 0, 0.04}, .alpha = 0.75});
  });
  for (const double side : {-1.0, 1.0}) {
    // The eyes sit 0.9 of the height above the shadow's feet, at y = 48, and 11 pixels to each
    // side. They repeat the shadow's numbers and must move with it. The red halo goes under a
    // small bright core.
    glow(cr, w * 0.5 + side * 11, h * 1.02 - h * 0.9, 12, {1, 0.15, 0.1}, 0.8, kGlowFalloff);
    glow(cr, w * 0.5 + side * 11, h * 1.02 - h * 0.9, 3, {1, 0.7, 0.6}, 1, kGlowFalloff);
  }
  // A pale light over the huge shadow, painted before the small man so that his dark figure stands
  // out from it.
  glow(cr, w * 0.5, h * 0.82, 90, {0.8, 0.78, 0.9}, 0.35, kGlowFalloff);
  ellipse(cr, w * 0.5, h * 0.9, 60, 9);
  source(cr, {0.25, 0.2, 0.15}, 0.9);
  cairo_fill(cr);
  figure(cr, {.x = w * 0.5, .y = h * 0.9, .height = 100, .pose = Pose::Sit, .ink = {0.06, 0.05, 0.08}});
  finish(cr, w, h, seed, 0.4);
}

void treasureMap(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.44, 0.31, 0.2}, {0.3, 0.2, 0.13});
  for (int k = 0; k < 26; ++k) {  // the grain of the desk
    // The grain lines start and end 10 pixels outside the picture. The 10.0 makes the sum a
    // double, since an int variable may not narrow to one inside braces.
    const double y = rng.in(0, h);
    brush(cr, curve({-10, y}, {w * 0.3, y + rng.in(-6, 6)}, {w * 0.7, y + rng.in(-6, 6)}, {w + 10.0, y + rng.in(-4, 4)}), rng.in(1, 3), rng.in(1, 3),
          {0.18, 0.11, 0.07}, 0.35);
  }
  glow(cr, w * 0.85, h * 0.1, 220, {1, 0.8, 0.45}, 0.35, kGlowFalloff);
  // the open manual, its thread binding down the middle
  cairo_save(cr);
  // The origin is the middle of the binding, so both pages can be drawn as mirror images and
  // turned together.
  cairo_translate(cr, w * 0.36, h * 0.52);
  cairo_rotate(cr, -0.12);
  // `side` mirrors a page: the same curves run out to x = -150 and to 150.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, -110);
    cairo_curve_to(cr, side * 60, -122, side * 120, -116, side * 150, -110);
    cairo_line_to(cr, side * 150, 100);
    cairo_curve_to(cr, side * 120, 94, side * 60, 100, 0, 110);
    cairo_close_path(cr);
    source(cr, {0.93, 0.88, 0.76});
    cairo_fill_preserve(cr);
    source(cr, {0.4, 0.3, 0.2});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The text spans 14 to 140 on the right page and -140 to -14 on the left, which leaves 14
    // pixels to the binding and 10 to the outer edge.
    writing(cr, side > 0 ? 14 : -140, -95, 126, 180, 7, rng);
  }
  brush(cr, {{0, -110}, {0, 110}}, 3, 3, {0.4, 0.3, 0.2}, 0.8);
  cairo_restore(cr);
  // the map slipping out: mountains, a river, a dotted way and a red mark
  cairo_save(cr);
  // Drawn after the manual and turned the other way, so the map lies loose on top of it.
  cairo_translate(cr, w * 0.66, h * 0.6);
  cairo_rotate(cr, 0.22);
  cairo_rectangle(cr, -120, -90, 240, 180);
  source(cr, {0.88, 0.78, 0.58});
  cairo_fill_preserve(cr);
  source(cr, {0.45, 0.32, 0.18});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The five peaks are open strokes in one path. A move starts each one, so no line joins them.
  for (const Pt m : {Pt{-80, -30}, Pt{-55, -45}, Pt{-30, -25}, Pt{40, -50}, Pt{70, -35}}) {
    cairo_move_to(cr, m.x - 16, m.y + 12);
    cairo_line_to(cr, m.x, m.y - 12);
    cairo_line_to(cr, m.x + 16, m.y + 12);
  }
  cairo_set_line_width(cr, 2);
  source(cr, {0.25, 0.18, 0.12});
  cairo_stroke(cr);
  brush(cr, curve({-110, 40}, {-40, 10}, {10, 70}, {110, 30}), 5, 3, {0.3, 0.45, 0.55}, 0.8);
  // The way ends at (70, 10), which is also where the two strokes of the red cross meet; move all
  // three together.
  const std::vector<Pt> way = curve({-90, 70}, {-40, 60}, {20, -10}, {70, 10}, 14);
  // Each dot is filled before the next arc, or cairo would join the dots with lines.
  for (std::size_t i = 0; i < way.size(); i += 1) {
    cairo_arc(cr, way[i].x, way[i].y, 2.2, 0, 2 * kPi);
    source(cr, kInk);
    cairo_fill(cr);
  }
  brush(cr, {{58, -2}, {82, 22}}, 5, 5, {0.8, 0.1, 0.08}, 1);
  brush(cr, {{82, -2}, {58, 22}}, 5, 5, {0.8, 0.1, 0.08}, 1);
  cairo_restore(cr);
  // Called after the restore, so it works on the upright picture and not in the map's turned
  // space.
  finish(cr, w, h, seed, 0.45);
}

void hauntedVillage(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.42, 0.4, 0.5}, {0.86, 0.74, 0.6});
  // the hill behind the village, and the wailing cave in it
  ridge(cr, w, h, {h * 0.56, 8, 0.4, h * 0.8, {0.3, 0.3, 0.36}, 0.95, {{0.72, 140, 0.14}}, 0.5, 0.6, 1.5}, seed + 1);
  // The green light comes before the mouth, which then stands dark against it.
  glow(cr, w * 0.74, h * 0.38, 46, {0.55, 1, 0.65}, 0.45, kGlowFalloff);
  cairo_save(cr);
  cairo_translate(cr, w * 0.74, h * 0.4);
  // An arch in unit space: the half circle goes over the top and two lines bring the sides 0.6
  // down. It comes out 44 wide, from y = 132 to about 177. The restore leaves the path in place
  // for the fill.
  cairo_scale(cr, 22, 28);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_line_to(cr, 1, 0.6);
  cairo_line_to(cr, -1, 0.6);
  cairo_restore(cr);
  source(cr, {0.04, 0.04, 0.06});
  cairo_fill(cr);
  softly(cr, 3, [&](cairo_t* c) {
    // The three wisps start together in the mouth, sway left and then right, and part on the way
    // up, ending at 0.70, 0.76 and 0.82 of the width.
    for (int k = 0; k < 3; ++k)
      brush(c, curve({w * 0.74, h * 0.4}, {w * (0.66 - 0.04 * k), h * 0.3}, {w * (0.8 + 0.04 * k), h * 0.2}, {w * (0.7 + 0.06 * k), h * 0.08}, 20), 10, 2,
            {0.6, 1, 0.7}, 0.4, true);
  });

  mist(cr, w, h * 0.66, h * 0.08, {0.9, 0.82, 0.72}, 0.6, seed + 2);
  ridge(cr, w, h, {h * 0.76, 4, 0.3, h * 1.0, {0.42, 0.38, 0.34}, 1, {}, 0.3, 0.5, 1.5}, seed + 3);
  // One number sets both place and size: the houses shrink from about 113 to 102 and 92 towards
  // the right, as if farther off.
  for (const double x : {0.12, 0.3, 0.46}) house(cr, w * x, h * 0.78, 120 - x * 60, {0.16, 0.14, 0.14}, {0.8, 0.74, 0.64}, 0.97);
  glow(cr, w * 0.36, h * 0.66, 14, {1, 0.6, 0.2}, 0.9, kGlowFalloff);
  road(cr, {w * 0.7, h * 1.05}, {w * 0.4, h * 0.8}, 200, {0.88, 0.8, 0.66});
  // The villagers kneel 64 pixels apart, the middle one 8 lower, so the row looks less stiff.
  for (int k = 0; k < 3; ++k)
    figure(cr, {.x = w * (0.56 + 0.1 * k), .y = h * (0.92 + 0.02 * (k % 2)), .height = 100, .pose = Pose::Kneel, .faceLeft = true});
  Rng tree(seed + 5);
  bareTree(cr, w * 0.95, h * 1.02, h * 0.7, -0.4, {0.12, 0.1, 0.12}, 0.95, tree);
  finish(cr, w, h, seed, 0.35);
}

}  // namespace

// These pictures are 640 by 400 with no border. As with the painters' fixed pixel lengths, figure
// heights such as 170 or 130 assume this size and do not grow with it.
std::vector<Recipe> eventPictures() {
  return {
      {"event_wounded_junior", 640, 400, 0, woundedJunior}, {"event_alchemist", 640, 400, 0, alchemist},
      {"event_scroll", 640, 400, 0, tornScroll},            {"event_gambler", 640, 400, 0, gamblingImmortal},
      {"event_caravan", 640, 400, 0, plunderedCaravan},     {"event_fox", 640, 400, 0, foxRiddle},
      {"event_monk", 640, 400, 0, ascetic},                 {"event_inner_demon", 640, 400, 0, innerDemon},
      {"event_map", 640, 400, 0, treasureMap},              {"event_village", 640, 400, 0, hauntedVillage},
  };
}

}  // namespace artgen
