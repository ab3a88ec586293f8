// Event pictures of the places found on the way: tombs, shrines, caves and halls, each with its
// one colour standing out of the ink.
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"
#include "scenery_parts.h"

namespace artgen {

namespace {

using namespace scenery;

// Arcs spreading from (x, y) to either side: a sound, a hum, a toll.
void rings(cairo_t* cr, double x, double y, double r0, int count, Rgb c, double alpha) {
  // Count must stay at five or below, since the line width 3 - 0.6k reaches zero at k = 5. With r0
  // = 40 and count = 3 the radii are 40, 58 and 76, and the strengths 1, 0.71 and 0.43 of alpha.
  // The extra 0.5 in the divisor keeps the outermost arc visible.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < count; ++k) {
    const double r = r0 * (1 + 0.45 * k);
    cairo_set_line_width(cr, 3 - k * 0.6);
    source(cr, c, alpha * (1 - k / (count + 0.5)));
    for (const double side : {0.0, kPi}) {
      // Starting a new sub-path stops cairo from joining the right arc to the left one with a
      // straight line. Both then go into one stroke.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, side - 0.5, side + 0.5);
    }
    cairo_stroke(cr);
  }
}

// The dark of a cave around the picture: walls from the sides, hanging stone from the top.
void caveDark(cairo_t* cr, int w, int h, Rgb ink, unsigned seed) {
  // The picture is turned upside down, so a ridge that normally rises from below hangs from the
  // top edge. The translation has to come before the scale; the other way round the ridge would
  // land outside the picture. The save and restore keep the flip from leaking into the caller's
  // drawing.
  cairo_save(cr);
  cairo_translate(cr, 0, h);
  cairo_scale(cr, 1, -1);
  Rng rng(seed);
  std::vector<Peak> drips;
  // Braces evaluate left to right, so each drip takes its place, length and width from rng in that
  // order.
  for (int k = 0; k < 7; ++k) drips.push_back({rng.in(0.1, 0.9), rng.in(30, 70), rng.in(0.012, 0.024)});
  // These two peaks make the side walls. The crest hangs 0.14h from the top and they add 0.9h, so
  // at x = 0 and x = 1 the dark reaches past the bottom edge.
  drips.push_back({0.0, h * 0.9, 0.12});
  drips.push_back({1.0, h * 0.9, 0.12});
  ridge(cr, w, h, {h * 0.86, 14, 0.7, h * 1.0, ink, 0.97, drips, 0.1, 0.5, 1.5}, seed);
  cairo_restore(cr);
}

// Paints from back to front: the slope, the rows of old swords, the light, then the bright sword
// in front of its own rays. The central sword, its glow and its rings share the line x = w / 2, so
// they must move together.
void swordTombEvent(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.7, 0.64, 0.55}, {0.93, 0.86, 0.72}, {0.5, 0.46, 0.42}, {0.46, 0.4, 0.33}, 0.5}, seed);
  // the bare slope, thick with old swords, the near ones larger
  for (int row = 0; row < 4; ++row) {
    // Rows go from far to near, so larger swords cover smaller ones. At h = 400 the first row has
    // up to 14 swords of about 34 pixels at y = 256, the last up to 8 of about 100 pixels at y =
    // 376.
    const double y = h * (0.64 + 0.1 * row), size = 34 + row * 22;
    for (int k = 0; k < 14 - row * 2; ++k) {
      const double x = rng.in(0, 1) * w;
      // Keeps a gap for the humming sword that grows with the row, 31 pixels either side at the
      // back and 90 at the front. A sword that falls in the gap is dropped and not placed again,
      // so rows can come out thinner.
      if (std::abs(x - w * 0.5) < size * 0.9) continue;
      sword(cr, x, y + rng.in(-6, 6), size * rng.in(0.8, 1.2), rng.in(-0.4, 0.4),
            mix({0.4, 0.4, 0.42}, {0.42, 0.3, 0.2}, rng.in(0, 0.6)), std::nullopt, 0.9);
    }
  }
  // the one that hums
  glow(cr, w * 0.5, h * 0.6, 150, {0.6, 0.85, 1}, 0.7, kGlowFalloff);
  cairo_save(cr);
  cairo_translate(cr, w * 0.5, h * 0.6);
  // Twelve thin wedges, 30 degrees apart, each 0.1 radians wide and so about 19 pixels across at
  // its tip. They gather in one path and are filled once at low alpha.
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6 + 0.2;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - 0.05) * 190, std::sin(a - 0.05) * 190);
    cairo_line_to(cr, std::cos(a + 0.05) * 190, std::sin(a + 0.05) * 190);
    cairo_close_path(cr);
  }
  source(cr, {0.8, 0.93, 1}, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  sword(cr, w * 0.5, h * 0.86, 190, 0.05, {0.82, 0.9, 0.95}, Rgb{0.2, 0.45, 0.75}, 1);
  rings(cr, w * 0.5, h * 0.55, 40, 3, {0.3, 0.6, 0.9}, 0.8);
  // This has to stay the last call, because anything painted after it would lack the paper grain
  // and the darkened edges.
  finish(cr, w, h, seed);
}

// The pines and the incense smoke draw from the same rng in turn, so adding or removing a random
// draw in one changes the shape of those after it. The altar is painted after the pavilion, which
// puts it in front of the posts.
void mountainShrine(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.82, 0.84, 0.8}, {0.95, 0.94, 0.88}, {0.5, 0.56, 0.54}, {0.44, 0.46, 0.38}, 0.5}, seed);
  pine(cr, w * 0.1, h * 0.95, h * 0.85, 0.5, {0.12, 0.18, 0.14}, 0.95, rng);
  pine(cr, w * 0.92, h * 0.9, h * 0.7, -0.5, {0.14, 0.2, 0.16}, 0.95, rng);
  for (int k = 0; k < 4; ++k) {  // stone steps up to the shrine
    // Steps go from near to far. At h = 400 the first is 180 wide with its foot at y = 392, the
    // last 96 wide at y = 320, leading the eye to the pavilion's base at 296.
    const double y = h * (0.98 - 0.06 * k), half = 90 - k * 14;
    cairo_rectangle(cr, w * 0.5 - half, y - 10, half * 2, 10);
    source(cr, {0.62, 0.6, 0.54});
    cairo_fill_preserve(cr);
    source(cr, {0.25, 0.24, 0.2});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  pavilion(cr, w * 0.5, h * 0.74, 190, 1, {0.16, 0.14, 0.14}, {0.7, 0.16, 0.1}, 1);
  // the altar in the doorway: a table, three elixirs on a dish, incense
  cairo_rectangle(cr, w * 0.5 - 50, h * 0.74 - 46, 100, 8);
  // The legs start 2 pixels inside the table top, which ends 38 above the floor, so no gap shows.
  // Top and legs are one path with one fill.
  cairo_rectangle(cr, w * 0.5 - 44, h * 0.74 - 40, 6, 40);
  cairo_rectangle(cr, w * 0.5 + 38, h * 0.74 - 40, 6, 40);
  source(cr, {0.28, 0.14, 0.1});
  cairo_fill(cr);
  ellipse(cr, w * 0.5 - 10, h * 0.74 - 48, 22, 4);
  source(cr, {0.86, 0.84, 0.78});
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    // The middle elixir sits 4 pixels higher than its neighbours, so the three read as a small
    // heap.
    cairo_arc(cr, w * 0.5 - 20 + k * 10, h * 0.74 - 53 - (k == 1 ? 4 : 0), 5, 0, 2 * kPi);
    source(cr, k == 1 ? Rgb{0.95, 0.7, 0.2} : Rgb{0.85, 0.2, 0.12});
    cairo_fill(cr);
  }
  glow(cr, w * 0.5 - 10, h * 0.74 - 54, 30, {1, 0.75, 0.3}, 0.5, kGlowFalloff);
  // The stick ends 64 above the floor, and the smoke below starts from that same point; move both
  // together.
  brush(cr, {{w * 0.5 + 24, h * 0.74 - 46}, {w * 0.5 + 24, h * 0.74 - 64}}, 2, 1.5, {0.6, 0.2, 0.1}, 1);
  // The lambda must draw on its own parameter c, the blurred layer. Drawing on cr here would skip
  // the blur.
  softly(cr, 2, [&](cairo_t* c) { smoke(c, w * 0.5 + 24, h * 0.74 - 64, 90, 0.3, {0.6, 0.6, 0.6}, 0.5, rng); });
  finish(cr, w, h, seed);
}

// The cave is framed before the bones and ledge are painted, so the hanging stone cannot cover
// them. The floor and the cave dark use seed + 1 and seed + 2, which gives them different outlines
// and leaves rng for the props.
void departedElder(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.16, 0.15, 0.13}, {0.3, 0.28, 0.24});
  glow(cr, w * 0.5, h * 0.55, 260, {0.62, 0.62, 0.52}, 0.6, kGlowFalloff);
  ridge(cr, w, h, {h * 0.78, 6, 0.4, h * 1.0, {0.2, 0.19, 0.16}, 0.9, {}, 0.3, 0.4, 1.5}, seed + 1);
  caveDark(cr, w, h, {0.08, 0.08, 0.07}, seed + 2);
  // the elder's bones, sat in rotted robes on a ledge, the gourd on his knees
  rock(cr, w * 0.5, h * 0.86, 220, 40, {0.22, 0.2, 0.17}, 0.95, rng);
  // The ledge is nominally 40 high but its top is uneven, so the figure sits 34 above the ledge's
  // foot, a little sunk in rather than hovering.
  const double x = w * 0.5, y = h * 0.86 - 34, tall = 180;
  // Designated initialisers must follow the order of the fields in Figure, and those left out keep
  // their defaults. The skull painted further down goes over this figure, hence no topknot.
  figure(cr, {.x = x, .y = y, .height = tall, .pose = Pose::Sit, .topknot = false, .ink = {0.38, 0.35, 0.3}, .alpha = 0.95});
  for (int k = 0; k < 6; ++k) {  // the rags hanging in tatters
    // Centres the six rags on the body: with tall = 180 they hang 14.4 pixels apart, from 36 left
    // to 36 right.
    const double tx = x + (k - 2.5) * tall * 0.08;
    brush(cr, {{tx, y - tall * 0.1}, {tx + rng.in(-4, 4), y + rng.in(4, 14)}}, 7, 2, {0.3, 0.28, 0.24}, 0.9);
  }
  skull(cr, x, y - tall * 0.62, tall * 0.15, kBone, 1);
  // The glow goes down before the gourd, so the light surrounds it instead of veiling it.
  glow(cr, x, y - tall * 0.14, 60, {0.5, 1, 0.6}, 0.55, kGlowFalloff);
  gourd(cr, x, y - tall * 0.06, 50, {0.35, 0.7, 0.4});
  bones(cr, w * 0.2, h * 0.93, 46, kBone, 0.9, rng);
  bones(cr, w * 0.8, h * 0.95, 40, kBone, 0.9, rng);
  // A heavier vignette than the default 0.28 deepens the gloom of the cave.
  finish(cr, w, h, seed, 0.45);
}

// The sword's foot and the centre of the pool share y = 0.86h, so the blade stands in the blood.
// Order matters: the near ground hides the foot of the far crags, and the blade comes after the
// mist so that it stays readable.
void demonicSword(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.16, 0.05, 0.07}, {0.46, 0.14, 0.12});
  glow(cr, w * 0.5, h * 0.5, 240, {0.9, 0.2, 0.12}, 0.5, kGlowFalloff);
  ridge(cr, w, h, {h * 0.66, 16, 0.9, h * 0.8, {0.14, 0.05, 0.07}, 0.9, {{0.1, 90, 0.04}, {0.88, 120, 0.04}}, 0.4, 0.6, 2},
        seed + 1);
  ridge(cr, w, h, {h * 0.78, 4, 0.3, h * 1.0, {0.12, 0.06, 0.06}, 1, {}, 0.2, 0.5, 1.5}, seed + 2);
  // the pool of blood, a red shine on it
  ellipse(cr, w * 0.5, h * 0.86, 170, 26);
  source(cr, {0.5, 0.03, 0.04});
  cairo_fill(cr);
  ellipse(cr, w * 0.46, h * 0.85, 90, 8);
  source(cr, {0.95, 0.3, 0.25}, 0.35);
  cairo_fill(cr);
  // black mist coiling round the blade
  softly(cr, 4, [&](cairo_t* c) {
    for (int k = 0; k < 7; ++k) {
      // Coils widen downwards, from radius 40 at 0.35h to 124 at 0.77h, and each starts at a
      // random angle so that their ends don't line up.
      const double r = 40 + k * 14, a0 = rng.in(0, 2 * kPi), y = h * (0.35 + 0.07 * k);
      std::vector<Pt> coil;
      for (int i = 0; i <= 24; ++i) {
        const double a = a0 + i * 0.22;
        // A quarter of the radius is used vertically, which makes the circle look seen from the
        // side. Over 24 steps the coil turns 5.28 radians, short of a full circle, and climbs 36
        // pixels, so its ends don't meet.
        coil.push_back({w * 0.5 + std::cos(a) * r, y + std::sin(a) * r * 0.25 - i * 1.5});
      }
      brush(c, coil, 4, 14, {0.03, 0.01, 0.03}, 0.75, true);
    }
  });
  // A blurred red sword 10 pixels longer, with the same foot and tilt, lies under the dark one and
  // shows as a halo along its edges. If foot or tilt change, change them in both calls.
  softly(cr, 5, [&](cairo_t* c) { sword(c, w * 0.5, h * 0.86, 270, 0.04, {1, 0.2, 0.15}, std::nullopt, 0.6); });
  sword(cr, w * 0.5, h * 0.86, 260, 0.04, {0.16, 0.12, 0.14}, Rgb{0.75, 0.08, 0.08}, 1);
  finish(cr, w, h, seed, 0.4);
}

// The pool, the slip, the rings, the steam and the motes are all placed from the pool's centre
// (px, py), so the spring can be moved by that pair alone. The rocks are placed separately and
// come first, to let the water overlap them.
void spiritSpring(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.78, 0.85, 0.84}, {0.94, 0.95, 0.9}, {0.5, 0.6, 0.6}, {0.4, 0.46, 0.4}, 0.5}, seed);
  rock(cr, w * 0.5, h * 0.72, 200, 80, {0.3, 0.32, 0.3}, 0.95, rng);
  rock(cr, w * 0.16, h * 0.9, 200, 130, {0.24, 0.26, 0.24}, 0.97, rng);
  rock(cr, w * 0.86, h * 0.92, 180, 110, {0.24, 0.26, 0.24}, 0.97, rng);
  // the pool glowing with qi, a jade slip on its bed
  const double px = w * 0.52, py = h * 0.8;
  glow(cr, px, py - 20, 190, {0.5, 0.95, 1}, 0.6, kGlowFalloff);
  ellipse(cr, px, py, 160, 34);
  // The gradient is a circle of radius 160 around the pool's centre, pale in the middle and deep
  // at the sides.
  cairo_pattern_t* water = cairo_pattern_create_radial(px, py, 10, px, py, 160);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.7, 0.98, 1);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.2, 0.55, 0.62);
  cairo_set_source(cr, water);
  cairo_fill(cr);
  // The context holds its own reference to the pattern once it is set as source, so the one made
  // here can be released. Without this call the pattern would leak.
  cairo_pattern_destroy(water);
  // Painted over the water but at 0.6 alpha, so the water's colour comes through and the slip
  // seems to lie beneath it.
  roundedRect(cr, px + 20, py - 4, 40, 12, 3);
  source(cr, {0.45, 0.8, 0.55}, 0.6);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  for (int k = 1; k <= 3; ++k) {  // rings where the spring wells up
    ellipse(cr, px - 30, py - 6, 24.0 * k, 5.0 * k);
    // Rings fade as they spread, 0.45, 0.3 and 0.15; a fourth would be fully transparent.
    source(cr, {1, 1, 1}, 0.6 - k * 0.15);
    cairo_stroke(cr);
  }
  softly(cr, 3, [&](cairo_t* c) { smoke(c, px - 30, py - 10, 150, 0.2, {1, 1, 1}, 0.35, rng); });
  for (int k = 0; k < 14; ++k)
    glow(cr, px + rng.in(-120, 120), py - rng.in(10, 160), rng.in(3, 6), {0.8, 1, 1}, 0.9, kGlowFalloff);
  for (int i = 0; i < 6; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.9, 1.0), rng.in(18, 30), {0.2, 0.3, 0.22}, 0.85, rng);
  finish(cr, w, h, seed);
}

// The right half holds the cliff with its pavilion, the left half the open book, both set off
// against the sky. The book and its blades hang on the point (bx, by).
void swordPavilion(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.76, 0.82, 0.87}, {0.95, 0.95, 0.9}, {0.5, 0.58, 0.64}, {0.4, 0.44, 0.44}, 0.62, 1.4}, seed);
  // the pavilion on its cliff
  rock(cr, w * 0.74, h * 1.02, 300, h * 0.5, {0.24, 0.26, 0.28}, 0.97, rng);
  // The cliff's nominal crown is at 0.52h, its foot at 1.02h less its height of 0.5h. The pavilion
  // stands 0.04h lower, so that its base overlaps the uneven rock instead of floating.
  pavilion(cr, w * 0.74, h * 0.56, 150, 3, {0.14, 0.15, 0.17}, {0.5, 0.16, 0.12}, 1);
  pine(cr, w * 0.95, h * 0.6, h * 0.4, -0.8, {0.12, 0.16, 0.14}, 0.95, rng);
  // the manual opening itself in the air, swords of light flying out of it
  const double bx = w * 0.3, by = h * 0.5;
  glow(cr, bx, by, 150, {0.55, 0.8, 1}, 0.75, kGlowFalloff);
  // One page is drawn twice, mirrored by side. The path leaves the spine along the top edge,
  // returns along the bottom, and closing it draws the spine itself.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, bx, by + 4);
    cairo_curve_to(cr, bx + side * 20, by - 6, bx + side * 45, by - 4, bx + side * 60, by - 12);
    cairo_line_to(cr, bx + side * 56, by + 40);
    cairo_curve_to(cr, bx + side * 40, by + 44, bx + side * 20, by + 44, bx, by + 50);
    cairo_close_path(cr);
    source(cr, {0.97, 0.95, 0.88});
    cairo_fill_preserve(cr);
    source(cr, {0.3, 0.35, 0.45});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 5; ++k) {
    // The blades fan 0.9 radians to either side of straight up, which is -pi / 2 because y grows
    // downwards. The remainder binds with the product, so lengths alternate 90, 120, 90, 120, 90.
    const double a = -kPi / 2 + (k - 2) * 0.45, len = 90 + k % 2 * 30;
    const Pt from{bx + std::cos(a) * 30, by + std::sin(a) * 30};
    const Pt to{bx + std::cos(a) * len, by + std::sin(a) * len};
    // A wide blurred blue stroke gives the light and the narrow pale one over it the core. Both
    // use the same two points.
    softly(cr, 3, [&](cairo_t* c) { brush(c, {from, to}, 2, 10, {0.5, 0.8, 1}, 0.8); });
    brush(cr, {from, to}, 1, 4, {0.95, 1, 1}, 0.95);
  }
  finish(cr, w, h, seed);
}

// A bronze bell hung from its beam: a domed crown, flaring sides, bands and rows of bosses.
void bell(cairo_t* cr, double x, double top, double size, Rgb bronze) {
  // The bell's measurements scale with size apart from the line width. Here half is the nominal
  // half-width; the lip flares to 1.15 of it, so a bell of size 92 is about 76 across at the
  // mouth.
  const double half = size * 0.36;
  cairo_move_to(cr, x - half * 0.8, top + size * 0.12);
  // The control points lie above top, but the curve only comes three quarters of the way to them:
  // its peak is at 0.25 * 0.12 - 0.75 * 0.02 = 0.015 of size below top. The hanger starts at 0.02,
  // just inside the metal.
  cairo_curve_to(cr, x - half * 0.8, top - size * 0.02, x + half * 0.8, top - size * 0.02, x + half * 0.8, top + size * 0.12);
  cairo_curve_to(cr, x + half * 0.85, top + size * 0.6, x + half * 1.1, top + size * 0.8, x + half * 1.15, top + size);
  cairo_line_to(cr, x - half * 1.15, top + size);
  cairo_curve_to(cr, x - half * 1.1, top + size * 0.8, x - half * 0.85, top + size * 0.6, x - half * 0.8, top + size * 0.12);
  cairo_close_path(cr);
  // Light falls from the left, brightest at 35 percent of the width. The flared lip reaches beyond
  // the gradient's ends, where cairo goes on with the end colours.
  cairo_pattern_t* g = cairo_pattern_create_linear(x - half, 0, x + half, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, bronze.r * 0.55, bronze.g * 0.55, bronze.b * 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.35, bronze.r, bronze.g, bronze.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bronze.r * 0.45, bronze.g * 0.45, bronze.b * 0.45);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1.5);
  source(cr, kInk);
  cairo_stroke(cr);
  for (const double band : {0.42, 0.82}) {
    // Lower bands are wider, 0.98 of half at the upper one and 1.06 at the lower, to follow the
    // flare of the sides.
    const double bw = half * (0.9 + band * 0.2);
    cairo_move_to(cr, x - bw, top + size * band);
    cairo_line_to(cr, x + bw, top + size * band);
  }
  cairo_stroke(cr);
  for (int row = 0; row < 2; ++row)
    for (int k = -1; k <= 1; ++k) {
      cairo_arc(cr, x + k * half * 0.45, top + size * (0.2 + row * 0.1), size * 0.025, 0, 2 * kPi);
      source(cr, mix(bronze, {1, 1, 1}, 0.3));
      cairo_fill(cr);
    }
  brush(cr, {{x, top + size * 0.02}, {x, top - size * 0.14}}, size * 0.06, size * 0.06, kInk, 1);
}

// The bell is hung by the pavilion's own proportions, so the two belong together. The pavilion
// goes first and the bell, rings and stones in front of it.
void cursedBell(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.62, 0.66, 0.66}, {0.88, 0.86, 0.8}, {0.4, 0.44, 0.44}, {0.42, 0.4, 0.36}, 0.55}, seed);
  // Each pine has its own generator, so changing one leaves the other and the stones as they were.
  Rng left(seed + 5), right(seed + 6);
  pine(cr, w * 0.08, h * 0.95, h * 0.8, 0.4, {0.12, 0.16, 0.14}, 0.95, left);
  pine(cr, w * 0.93, h * 0.95, h * 0.75, -0.4, {0.12, 0.16, 0.14}, 0.95, right);
  cairo_rectangle(cr, 0, h * 0.88, w, h * 0.12);  // the temple's flagstones
  source(cr, {0.5, 0.48, 0.44});
  cairo_fill(cr);
  for (int k = 0; k < 9; ++k) {
    cairo_move_to(cr, w * k / 8.0, h * 0.88);
    // The joints spread towards the viewer: the middle one is vertical, the outermost lean 120
    // pixels outwards at the bottom edge.
    cairo_line_to(cr, w * k / 8.0 + (k - 4) * 30, h);
  }
  cairo_set_line_width(cr, 1.5);
  source(cr, {0.3, 0.28, 0.25});
  cairo_stroke(cr);
  pavilion(cr, w * 0.5, h * 0.9, 300, 1, {0.14, 0.13, 0.13}, {0.36, 0.18, 0.12}, 1);
  // Repeats the arithmetic of pavilion() for width 300: a base of 0.07 and first-tier posts of
  // 0.42 of the width. At h = 400 the roof rests at y = 360 - 21 - 126 = 213. Change the
  // proportions there or the width above and this must follow.
  const double beam = h * 0.9 - 300 * 0.07 - 300 * 0.42;
  bell(cr, w * 0.5, beam + 16, 92, {0.36, 0.58, 0.5});
  rings(cr, w * 0.5, beam + 64, 70, 3, {0.25, 0.55, 0.48}, 0.8);
  stones(cr, w * 0.5, h * 0.9, 70, 14, {0.5, 0.85, 0.78}, rng);
  finish(cr, w, h, seed, 0.35);
}

// Things are placed from the altar's foot (x, base). The blood is painted after the runes so that
// it runs over them, and the mist near the end so that it veils the foot of the altar and the
// candles.
void bloodAltar(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  backdrop(cr, w, h, {{0.2, 0.14, 0.16}, {0.5, 0.36, 0.32}, {0.22, 0.16, 0.18}, {0.2, 0.16, 0.16}, 0.6}, seed);
  const double x = w * 0.5, base = h * 0.88, half = 120, tall = 110;
  // the altar block and its top slab
  cairo_move_to(cr, x - half, base);
  cairo_line_to(cr, x - half * 0.86, base - tall);
  cairo_line_to(cr, x + half * 0.86, base - tall);
  cairo_line_to(cr, x + half, base);
  cairo_close_path(cr);
  source(cr, {0.36, 0.33, 0.3});
  cairo_fill(cr);
  cairo_rectangle(cr, x - half * 1.02, base - tall - 14, half * 2.04, 14);
  source(cr, {0.44, 0.4, 0.36});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, kInk);
  cairo_stroke(cr);
  // runes in rows over the face, glowing red
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 7; ++k) {
      // Seven columns 27.6 apart run from 84 left of the middle to about 82 right. The face is 103
      // wide on either side at its narrowest, so glyphs stay on the stone.
      const double rx = x - half * 0.7 + k * half * 0.23, ry = base - tall + 22 + row * 30;
      std::vector<Pt> glyph{{rx - 6, ry - 8}, {rx + rng.in(-6, 6), ry}, {rx + 6, ry - rng.in(-8, 8)}, {rx, ry + 8}};
      // The broad blurred stroke is the glow and the thin one after it the cut line; they share
      // one glyph so that they coincide.
      softly(cr, 2, [&](cairo_t* c) { brush(c, glyph, 6, 6, {1, 0.2, 0.1}, 0.7); });
      brush(cr, glyph, 2, 2, {1, 0.55, 0.4}, 0.95);
    }
  // the basin on top and the blood running over the edge
  ellipse(cr, x, base - tall - 16, 50, 8);
  source(cr, {0.6, 0.04, 0.05});
  cairo_fill(cr);
  for (int k = 0; k < 5; ++k) {
    // Drips start on the slab's lower edge and stay within 70 of the middle, well inside the face.
    const double dx = x + rng.in(-70, 70), len = rng.in(20, 60);
    brush(cr, {{dx, base - tall - 2}, {dx + rng.in(-2, 2), base - tall + len}}, 5, 2.5, {0.55, 0.03, 0.04}, 0.95);
  }
  for (const double side : {-1.0, 1.0}) {  // a candle either side
    const double cx = x + side * 190;
    cairo_rectangle(cr, cx - 6, base - 50, 12, 50);
    source(cr, {0.8, 0.74, 0.66});
    cairo_fill(cr);
    // Glow before flame, so the bright flame stays crisp.
    glow(cr, cx, base - 60, 30, {1, 0.5, 0.2}, 0.7, kGlowFalloff);
    ellipse(cr, cx, base - 60, 4, 9);
    source(cr, {1, 0.85, 0.5});
    cairo_fill(cr);
  }
  mist(cr, w, h * 0.92, h * 0.05, {0.6, 0.3, 0.3}, 0.4, seed + 4);
  finish(cr, w, h, seed, 0.4);
}

// Depth comes from alternating solid things with bands of mist: the far peak, mist, cliff and
// walkway, mist again, and last the walker, who stays clear of it.
void cloudWalkway(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.88, 0.84, 0.72}, {0.98, 0.95, 0.88});
  glow(cr, w * 0.75, h * 0.35, 200, {1, 0.92, 0.7}, 0.6, kGlowFalloff);
  // a far temple on its peak, beyond the clouds
  const std::vector<Pt> far = ridge(
      cr, w, h, {h * 0.62, 6, 0.5, h * 0.7, {0.62, 0.6, 0.56}, 0.7, {{0.8, 170, 0.06}}, 1, 0.5, 2}, seed + 1);
  // Takes the height from the crest that ridge() gave back, at the x of the ridge's one peak, and
  // sinks the temple 4 pixels so that no sky shows beneath it.
  pavilion(cr, w * 0.8, crestAt(far, w * 0.8) + 4, 36, 2, {0.5, 0.47, 0.42}, {0.6, 0.4, 0.34}, 0.8);
  rings(cr, w * 0.8, crestAt(far, w * 0.8) - 20, 26, 3, {0.6, 0.5, 0.3}, 0.5);
  mist(cr, w, h * 0.66, h * 0.1, {1, 0.98, 0.94}, 0.95, seed + 2);
  // the cliff, and the walkway pinned along it into the clouds
  softly(cr, 1.5, [&](cairo_t* c) {
    cairo_move_to(c, -10, -10);
    // The outline runs 10 pixels past the picture at top, bottom and left, so that the blurred
    // border falls outside. The edge leans as well as wobbles: at h = 400 it is shifted 24 left at
    // the top and 24 right at the bottom.
    for (int y = -10; y <= h + 10; y += 4)
      cairo_line_to(c, w * (0.26 + 0.06 * wobble(y / 60.0, seed + 3)) + (y - h * 0.5) * 0.12, y);
    cairo_line_to(c, -10, h + 10);
    cairo_close_path(c);
    source(c, {0.24, 0.23, 0.21}, 0.98);
    cairo_fill(c);
  });
  const std::vector<Pt> walk = curve({w * 0.1, h * 0.62}, {w * 0.35, h * 0.6}, {w * 0.55, h * 0.66}, {w * 0.78, h * 0.7}, 24);
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    // Planks grow fainter along the way: with n points the first has alpha 1 and the last drawn 2
    // / n, so the path dissolves into the clouds.
    const double fade = 1 - static_cast<double>(i) / walk.size();
    const Pt a = walk[i];
    brush(cr, {{a.x, a.y}, {a.x - 3, a.y + 10}}, 7, 7, {0.34, 0.22, 0.14}, fade);  // a plank's end
    if (i % 3 == 0) {
      brush(cr, {{a.x, a.y + 8}, {a.x - 26, a.y + 48}}, 3, 2, {0.2, 0.14, 0.1}, fade);  // a strut to the rock
      brush(cr, {{a.x, a.y}, {a.x, a.y - 24}}, 3, 3, {0.2, 0.14, 0.1}, fade);          // a rail post
    }
  }
  std::vector<Pt> rail;
  for (const Pt& a : walk) rail.push_back({a.x, a.y - 22});
  // The rail is 22 above the planks and the posts 24 high, so the posts stick out slightly. It
  // thins towards the far end instead of fading.
  brush(cr, rail, 2.5, 1, {0.2, 0.14, 0.1}, 0.9);
  mist(cr, w, h * 0.78, h * 0.14, {1, 0.98, 0.94}, 0.9, seed + 4);
  // Needs at least eight points in walk. The walker is painted after the mist, two pixels down so
  // that the feet meet the planks.
  figure(cr, {.x = walk[7].x, .y = walk[7].y + 2, .height = 62, .pose = Pose::Walk, .hat = true, .sword = true});
  finish(cr, w, h, seed);
}

// The chests are lit inside the dark mouth first, then leaves and vines are hung in front. The
// vines' upper ends and the top of the leafy brow share the height base - 190, above the opening.
void hiddenCave(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.5, 0.56, 0.46}, {0.72, 0.74, 0.62});
  // the hillside, and the cave mouth in it
  ridge(cr, w, h, {h * 0.3, 10, 0.6, h * 1.0, {0.3, 0.32, 0.26}, 1, {{0.5, 60, 0.3}}, 0.4, 0.8, 1.5}, seed + 1);
  const double cx = w * 0.5, base = h * 0.9;
  cairo_move_to(cr, cx - 170, base);
  // A curve like this reaches three quarters of the way to its control points, so the mouth is
  // about 142 high, not 190.
  cairo_curve_to(cr, cx - 180, base - 190, cx + 180, base - 190, cx + 170, base);
  cairo_close_path(cr);
  source(cr, {0.06, 0.05, 0.04});
  cairo_fill(cr);
  glow(cr, cx, base - 40, 200, {1, 0.78, 0.3}, 0.5, kGlowFalloff);
  // Four chests 70 apart, at -105, -35, 35 and 105 from the middle; the odd ones stand 8 higher
  // for depth.
  for (int k = 0; k < 4; ++k) chest(cr, cx + (k - 1.5) * 70, base - (k % 2) * 8, 56, {0.5, 0.26, 0.14}, {0.9, 0.72, 0.3});
  for (int k = 0; k <= 12; ++k) {  // leaves along the brow of the mouth
    // The angle runs from pi to 2 pi, the upper half of an ellipse because y grows downwards.
    // Halfway along, the leaves are at base - 190.
    const double t = k / 12.0, a = kPi * (1 + t);
    leaves(cr, {cx + std::cos(a) * 180, base - 40 + std::sin(a) * 150}, 22, kPi / 2 + rng.in(-0.8, 0.8), 4,
           {0.2, 0.36, 0.16}, 0.95, rng);
  }
  // the curtain of vines over the mouth
  for (int k = 0; k < 22; ++k) {
    const double vx = cx + rng.in(-200, 200), len = rng.in(60, 200);
    // A vine near the middle may hang at most 110, so its end stays about 80 above the floor.
    // Longer ones there are dropped, which leaves fewer than 22 vines in some pictures.
    if (std::abs(vx - cx) < 70 && len > 110) continue;  // the middle left open, the chests seen through
    const std::vector<Pt> vine = curve({vx, base - 190}, {vx + rng.in(-10, 10), base - 190 + len * 0.3},
                                       {vx + rng.in(-14, 14), base - 190 + len * 0.7}, {vx + rng.in(-8, 8), base - 190 + len}, 12);
    brush(cr, vine, 2.5, 1.2, {0.12, 0.22, 0.1}, 0.95);
    // Leaves start at the third point, then follow at every third one. The two angles point
    // slightly downwards to the right or to the left.
    for (std::size_t i = 2; i < vine.size(); i += 3)
      leaves(cr, vine[i], 12, rng.chance(0.5) ? 0.4 : kPi - 0.4, 2, {0.2, 0.38, 0.16}, 0.95, rng);
  }
  for (int i = 0; i < 8; ++i) grass(cr, rng.in(0, 1) * w, h * rng.in(0.92, 1.02), rng.in(20, 34), {0.18, 0.28, 0.14}, 0.9, rng);
  finish(cr, w, h, seed, 0.35);
}

}  // namespace

// The painters mix fractions of w and h with fixed pixel sizes, so a different size in this table
// needs the painters checked for fit. A new place needs both a painter above and a row here.
std::vector<Recipe> placePictures() {
  return {
      {"event_sword_tomb", 640, 400, 0, swordTombEvent}, {"event_shrine", 640, 400, 0, mountainShrine},
      {"event_bones", 640, 400, 0, departedElder},       {"event_demon_sword", 640, 400, 0, demonicSword},
      {"event_spring", 640, 400, 0, spiritSpring},       {"event_pavilion", 640, 400, 0, swordPavilion},
      {"event_bell", 640, 400, 0, cursedBell},           {"event_altar", 640, 400, 0, bloodAltar},
      {"event_walkway", 640, 400, 0, cloudWalkway},      {"event_treasure_cave", 640, 400, 0, hiddenCave},
  };
}

}  // namespace artgen
