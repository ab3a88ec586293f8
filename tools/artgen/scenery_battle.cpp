// Battle backgrounds: the hero stands on the left and the monsters on the right of a ground band in
// the lower third, so the middle stays calm and low in contrast; the busy detail keeps to the edges
// and the top.
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"
#include "scenery_parts.h"

namespace artgen {

namespace {

using namespace scenery;

// At 720 high this is y = 504. Distant things get feet a little lower, such as bamboo at 0.74, and
// the ground is painted after them to take in their ends.
constexpr double kGroundTop = 0.7;  // of the height: where the ground band begins

// An x in the outer `reach` of the width, on either side.
double edgeX(Rng& rng, int w, double reach) {
  // With a width of 1280 and a reach of 0.3, x falls in 0..384 or, mirrored, in 896..1280, which
  // leaves the middle free.
  const double x = rng.in(0, reach) * w;
  return rng.chance(0.5) ? x : w - x;
}

// A cave wall rising from one side: deep at the top and the bottom, narrower where the fighters are.
void caveWall(cairo_t* cr, int w, int h, bool right, double depth, Rgb ink, unsigned seed) {
  softly(cr, 2, [&](cairo_t* c) {
    // The outer side of the wall lies 10 pixels beyond the picture, as do its top and bottom, so
    // no closing edge of the shape shows.
    const double edge = right ? w + 10 : -10;
    std::vector<Pt> inner;
    for (int y = -10; y <= h + 10; y += 4) {
      // The bulge is 0 at 0.45 of the height and grows with the square of the distance: 0.81 at
      // the top edge, 1.21 at the bottom edge.
      const double t = static_cast<double>(y) / h, bulge = std::pow(std::abs(t - 0.45) * 2, 2);
      // Before the wobble, a depth of 0.08 in a width of 1280 gives about 46 pixels at the
      // narrowest place, 137 at the top and 182 at the bottom. The wobble scales this, so the wall
      // is roughest where it is deepest.
      const double reach = depth * w * (0.45 + 1.1 * bulge) * (1 + 0.25 * wobble(t * 8, seed));
      inner.push_back({right ? w - reach : reach, static_cast<double>(y)});
    }
    cairo_move_to(c, edge, -10);
    for (const Pt& p : inner) cairo_line_to(c, p.x, p.y);
    cairo_line_to(c, edge, h + 10);
    cairo_close_path(c);
    source(c, ink, 0.96);
    cairo_fill(c);
    brush(c, inner, 3, 3, mix(ink, {1, 1, 1}, 0.15), 0.6);
    Rng rng(seed);
    for (int k = 0; k < 14; ++k) {  // ledges and cracks in the rock
      // Leaves out the two points at each end of the wall. The subtraction is unsigned, so at
      // least three points are needed; a height of 720 gives 186.
      const Pt p = inner[static_cast<std::size_t>(rng.in(2, inner.size() - 3))];
      // Cracks run from the inner edge outwards, into the rock and away from the fighters.
      const double dir = right ? 1 : -1, len = rng.in(30, 90);
      brush(c, curve(p, {p.x + dir * len * 0.3, p.y + 6}, {p.x + dir * len * 0.7, p.y - 4}, {p.x + dir * len, p.y + 10}),
            2.5, 0.4, mix(ink, {1, 1, 1}, 0.18), 0.5);
    }
  });
}

void bambooForest(cairo_t* cr, int w, int h, const Params& p) {
  // The seed comes from the asset's name. One generator places the scattered things in turn, so a
  // draw added early moves what follows; mists and ground take seed + n instead and keep their
  // shapes.
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.78, 0.85, 0.76}, {0.94, 0.93, 0.84});
  glow(cr, w * 0.5, h * 0.42, w * 0.5, {1, 0.98, 0.88}, 0.55, kGlowFalloff);
  // The picture is built from far to near. The stalks get darker, thicker and more opaque in three
  // passes, with alpha 0.22, 0.55 and 0.95, and mist between the passes sets them apart. Swapping
  // passes would put pale distant stalks over near ones.
  softly(cr, 5, [&](cairo_t* c) {
    for (int i = 0; i < 30; ++i) bamboo(c, rng.in(0, 1) * w, h * 0.74, -10, rng.in(6, 10), {0.46, 0.6, 0.5}, 0.22, rng);
  });
  mist(cr, w, h * 0.6, h * 0.14, {0.96, 0.97, 0.9}, 0.75, seed + 1);
  // From this layer on the stalks keep to the outer 30 percent on each side; the faint ones behind
  // may stand anywhere.
  softly(cr, 2, [&](cairo_t* c) {
    for (int i = 0; i < 14; ++i) bamboo(c, edgeX(rng, w, 0.3), h * 0.76, -10, rng.in(10, 15), {0.24, 0.4, 0.3}, 0.55, rng);
  });
  mist(cr, w, h * 0.7, h * 0.06, {0.94, 0.95, 0.88}, 0.5, seed + 2);
  ground(cr, w, h, h * kGroundTop, {0.55, 0.6, 0.46}, {0.22, 0.27, 0.19}, seed + 3);
  for (int i = 0; i < 10; ++i)
    grass(cr, edgeX(rng, w, 0.22), h * rng.in(0.76, 1.0), rng.in(30, 60), {0.12, 0.24, 0.15}, 0.85, rng);
  for (const bool right : {false, true})
    for (int i = 0; i < 4; ++i) {
      // At most 154 of 1280 pixels from the edge. These stalks run from below the picture to above
      // it, so neither end is seen.
      const double x = rng.in(0, 0.12) * w;
      bamboo(cr, right ? w - x : x, h + 10, -20, rng.in(18, 28), {0.1, 0.22, 0.14}, 0.95, rng);
    }
  for (int i = 0; i < 16; ++i) {  // fallen leaves
    // The angle stays within 0.4 radians of level and the rise is flattened to 0.4 of itself, so
    // the leaves seem to lie on the ground.
    const double x = edgeX(rng, w, 0.3), y = h * rng.in(0.74, 0.98), a = rng.in(-0.4, 0.4), len = rng.in(14, 26);
    brush(cr, {{x, y}, {x + std::cos(a) * len, y + std::sin(a) * len * 0.4}}, len * 0.3, len * 0.3, {0.2, 0.3, 0.18},
          0.6, true);
  }
  for (int i = 0; i < 7; ++i)  // leaves hanging in from above
    leaves(cr, {rng.in(0.05, 0.95) * w, rng.in(-10, 20)}, rng.in(50, 80), kPi / 2 + rng.in(-0.6, 0.6), 4,
           {0.12, 0.26, 0.16}, 0.85, rng);
  finish(cr, w, h, seed);
}

void mistyValley(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.84, 0.86, 0.84}, {0.96, 0.94, 0.88});
  glow(cr, w * 0.62, h * 0.2, h * 0.3, {1, 0.97, 0.88}, 0.6, kGlowFalloff);
  // The farthest ridge, palest of the two, with five peaks placed by fractions of the width. The
  // first, at 0.12, carries the waterfall drawn next.
  ridge(cr, w, h,
        {h * 0.44, 14, 0.6, h * 0.6, {0.6, 0.66, 0.68}, 0.75,
         {{0.12, 230, 0.06}, {0.27, 130, 0.05}, {0.55, 60, 0.08}, {0.8, 250, 0.05}, {0.93, 170, 0.04}}, 0.9, 0.7, 2.5},
        seed + 1);
  // a waterfall down the far cliff
  softly(cr, 2, [&](cairo_t* c) {
    for (int k = 0; k < 3; ++k) {
      // 0.122 of 1280 is x = 156, close to the first peak's 154, so the fall must move with that
      // peak. The three strands lie 4 pixels apart.
      const double x = w * 0.122 + k * 4;
      // Each strand falls from y = 115 to 346 and widens from 3 to 8 pixels. The mist that follows
      // is painted over the far cliff and the foot of the fall.
      brush(c, curve({x, h * 0.16}, {x + 3, h * 0.26}, {x - 3, h * 0.36}, {x + 2, h * 0.48}), 3, 8, {0.97, 0.97, 0.95},
            0.75);
    }
  });
  mist(cr, w, h * 0.52, h * 0.1, {0.97, 0.95, 0.9}, 0.85, seed + 2);
  ridge(cr, w, h,
        {h * 0.6, 16, 0.5, h * 0.72, {0.38, 0.46, 0.46}, 0.85, {{0.02, 130, 0.05}, {0.98, 150, 0.06}, {0.42, 26, 0.1}},
         0.9, 0.7, 1.5},
        seed + 3);
  mist(cr, w, h * 0.67, h * 0.06, {0.96, 0.95, 0.9}, 0.7, seed + 4);
  ground(cr, w, h, h * kGroundTop, {0.52, 0.58, 0.5}, {0.22, 0.27, 0.23}, seed + 5);
  // the near cliff and its pine on the left, rocks on the right
  rock(cr, w * 0.02, h * 1.02, w * 0.2, h * 0.5, {0.14, 0.17, 0.16}, 0.95, rng);
  // The pine's foot at 0.6 of the height lies below the rock's top, which is near 1.02 - 0.5 =
  // 0.52, so the tree looks rooted in the cliff. It has to follow the rock in the drawing order.
  pine(cr, w * 0.05, h * 0.6, h * 0.5, 1.0, {0.1, 0.15, 0.13}, 0.95, rng);
  rock(cr, w * 0.95, h * 1.02, w * 0.16, h * 0.34, {0.16, 0.19, 0.18}, 0.95, rng);
  rock(cr, w * 0.86, h * 1.03, w * 0.08, h * 0.12, {0.2, 0.24, 0.22}, 0.9, rng);
  for (int i = 0; i < 8; ++i)
    grass(cr, edgeX(rng, w, 0.2), h * rng.in(0.8, 1.0), rng.in(26, 50), {0.14, 0.22, 0.17}, 0.8, rng);
  // The birds shrink from 36 to 28 and 20 as they go right, and the middle one flies lower, at
  // 0.19 of the height instead of 0.16.
  for (int k = 0; k < 3; ++k)  // cranes over the valley
    bird(cr, w * (0.4 + 0.05 * k), h * (0.16 + 0.03 * (k % 2)), 36 - k * 8, kInk, 0.8);
  finish(cr, w, h, seed);
}

void boneCave(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.13, 0.13, 0.12}, {0.24, 0.23, 0.2});
  glow(cr, w * 0.5, h * 0.5, w * 0.46, {0.58, 0.64, 0.52}, 0.55, kGlowFalloff);  // light from the cave's far mouth
  ridge(cr, w, h, {h * 0.56, 18, 0.5, h * 0.72, {0.22, 0.23, 0.2}, 0.7, {}, 0.6, 0.6, 3}, seed + 1);
  mist(cr, w, h * 0.62, h * 0.08, {0.6, 0.66, 0.56}, 0.35, seed + 2);
  // the ceiling with its hanging stone, drawn upside down as a ridge
  cairo_save(cr);
  // Together with the scale this maps y to h - y, so a ridge line at 0.84 of the height comes out
  // at 0.16 and its peaks hang down. The restore below must come before anything that should stand
  // upright.
  cairo_translate(cr, 0, h);
  cairo_scale(cr, 1, -1);
  std::vector<Peak> drips;
  // Twelve narrow spikes 60 to 170 pixels long, at most 0.02 of the width across, at random places
  // short of the corners.
  for (int k = 0; k < 12; ++k) drips.push_back({rng.in(0.04, 0.96), rng.in(60, 170), rng.in(0.01, 0.02)});
  ridge(cr, w, h, {h * 0.84, 40, 0.8, static_cast<double>(h), {0.1, 0.1, 0.09}, 0.97, drips, 0.15, 0.6, 1.5},
        seed + 3);
  cairo_restore(cr);
  // Both walls are painted over the ceiling and so close its corners. Their seeds differ, or one
  // wall would mirror the other.
  caveWall(cr, w, h, false, 0.08, {0.1, 0.1, 0.09}, seed + 4);
  caveWall(cr, w, h, true, 0.08, {0.1, 0.1, 0.09}, seed + 5);
  // stone rising from the floor at the sides of the cave
  ridge(cr, w, h,
        {h * 0.72, 3, 0.5, h * 0.76, {0.12, 0.12, 0.1}, 0.9,
         {{0.08, 90, 0.012}, {0.13, 50, 0.008}, {0.2, 30, 0.008}, {0.82, 40, 0.008}, {0.88, 110, 0.014}, {0.93, 60, 0.01}},
         0.3, 0.4, 1.5},
        seed + 7);
  // The ground follows the standing stones and meets their feet, although its seed offset is the
  // lower one: the offsets pick patterns and say nothing about order.
  ground(cr, w, h, h * kGroundTop, {0.36, 0.34, 0.29}, {0.14, 0.13, 0.11}, seed + 6);
  // The heaps keep to fixed places outside the middle 60 percent; their height on the ground and
  // their size vary.
  for (const double x : {0.06, 0.13, 0.2, 0.8, 0.87, 0.95})
    bones(cr, w * x, h * rng.in(0.84, 0.96), rng.in(55, 75), kBone, 0.92, rng);
  for (int k = 0; k < 5; ++k) {  // wandering lights of the dead
    const double x = edgeX(rng, w, 0.2), y = h * rng.in(0.25, 0.6);
    // A wide faint halo first, then a core of radius 5 on top, which the halo would dull if it
    // came second.
    glow(cr, x, y, rng.in(16, 30), {0.62, 0.95, 0.7}, 0.5, kGlowFalloff);
    glow(cr, x, y, 5, {0.9, 1, 0.9}, 0.9, kGlowFalloff);
  }
  finish(cr, w, h, seed, 0.4);
}

// Cracks that glow from within, forking as they run: a red haze and a bright core.
void glowingCracks(cairo_t* cr, int w, int h, Rng& rng) {
  for (int k = 0; k < 8; ++k) {
    const Pt a{edgeX(rng, w, 0.28), h * rng.in(0.76, 0.98)};
    // The crack runs 60 to 140 pixels to either side, and its end is at most 12 pixels higher or
    // lower than its start.
    const double dx = rng.in(60, 140) * (rng.chance(0.5) ? 1 : -1), dy = rng.in(-12, 12);
    const std::vector<Pt> main = curve(a, {a.x + dx * 0.3, a.y + rng.in(-14, 14)}, {a.x + dx * 0.7, a.y + rng.in(-14, 14)},
                                       {a.x + dx, a.y + dy}, 12);
    // Index 6 is half of the 12 passed to curve above, so the fork leaves near the middle. Change
    // both together.
    const Pt fork = main[6];
    // The branch keeps the main crack's direction for 0.45 of its run and drops 14 to 26 pixels.
    const std::vector<Pt> branch = curve(fork, {fork.x + dx * 0.2, fork.y + 10}, {fork.x + dx * 0.35, fork.y + 16},
                                         {fork.x + dx * 0.45, fork.y + rng.in(14, 26)}, 8);
    // Both hazes are laid before either core, so the branch's haze cannot dim the bright line of
    // the main crack where they meet.
    softly(cr, 5, [&](cairo_t* c) {
      brush(c, main, 12, 4, {1, 0.3, 0.12}, 0.75);
      brush(c, branch, 8, 2, {1, 0.3, 0.12}, 0.6);
    });
    brush(cr, main, 3.5, 0.8, {1, 0.62, 0.3}, 0.95);
    brush(cr, branch, 2.2, 0.5, {1, 0.62, 0.3}, 0.9);
  }
}

void demonPeak(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.2, 0.07, 0.12}, {0.6, 0.26, 0.22});
  glow(cr, w * 0.72, h * 0.2, h * 0.26, {0.95, 0.3, 0.2}, 0.6, kGlowFalloff);
  cairo_arc(cr, w * 0.72, h * 0.2, h * 0.075, 0, 2 * kPi);
  source(cr, {0.9, 0.3, 0.22}, 0.95);
  cairo_fill(cr);
  // Drawn after the red disc, so that the dark cloud lies in front of it.
  mist(cr, w, h * 0.12, h * 0.1, {0.15, 0.04, 0.12}, 0.8, seed + 1);
  ridge(cr, w, h,
        {h * 0.52, 26, 0.9, h * 0.7, {0.2, 0.08, 0.12}, 0.85, {{0.2, 140, 0.04}, {0.42, 90, 0.05}, {0.64, 160, 0.03}},
         0.5, 0.6, 3},
        seed + 2);
  mist(cr, w, h * 0.6, h * 0.1, {0.85, 0.35, 0.28}, 0.45, seed + 3);
  // The outer peaks stand at 0.0 and 1.0, so half of each is cut off by the picture's edge. From
  // the ridge line at y = 475, heights of 420 and 460 nearly reach the top and frame the scene.
  ridge(cr, w, h,
        {h * 0.66, 10, 0.9, h * 0.8, {0.1, 0.04, 0.06}, 0.97, {{0.0, 420, 0.05}, {0.08, 240, 0.04}, {0.93, 300, 0.04},
                                                                 {1.0, 460, 0.05}},
         0.2, 0.7, 1.5},
        seed + 4);
  ground(cr, w, h, h * kGroundTop, {0.34, 0.17, 0.16}, {0.1, 0.05, 0.06}, seed + 5);
  glowingCracks(cr, w, h, rng);
  for (int k = 0; k < 40; ++k) {  // embers
    const double x = rng.in(0, 1) * w, y = h * rng.in(0.05, 0.7), r = rng.in(1.5, 3.5);
    // 0 in the middle and 1 at either side. The ember's alpha thus runs from 0.5 * 0.3 = 0.15 in
    // the middle to 0.5 at the edges, which keeps sparks faint behind the fighters.
    const double edge = std::abs(x / w - 0.5) * 2;
    glow(cr, x, y, r * 3, {1, 0.5, 0.2}, 0.5 * (0.3 + 0.7 * edge), kGlowFalloff);
  }
  finish(cr, w, h, seed, 0.4);
}

// A ball of fox fire trailing a wavering tongue of flame upwards, in a wide halo.
void foxFire(cairo_t* cr, double x, double y, double size, Rgb c, Rng& rng) {
  glow(cr, x, y, size * 3.5, c, 0.4, kGlowFalloff);
  // The two inner control points sway to opposite sides, which bends the flame into an S; its tip
  // ends 3.6 sizes above the centre.
  const double sway = rng.in(-1.2, 1.2) * size;
  // The tail begins inside the ball, 0.4 sizes below its centre, and the ball painted over it
  // hides that thick end.
  const std::vector<Pt> tail = curve({x, y + size * 0.4}, {x + sway, y - size * 1.4}, {x - sway, y - size * 2.4},
                                     {x + sway * 0.6, y - size * 3.6}, 14);
  brush(cr, tail, size * 2, size * 0.2, mix(c, {1, 1, 1}, 0.25), 0.75);
  cairo_arc(cr, x, y, size, 0, 2 * kPi);
  source(cr, mix(c, {1, 1, 1}, 0.4), 0.9);
  cairo_fill(cr);
  // The white core sits 0.1 sizes low. It reaches 0.65 sizes down from the centre and so stays
  // within the ball.
  cairo_arc(cr, x, y + size * 0.1, size * 0.55, 0, 2 * kPi);
  source(cr, {0.96, 1, 1}, 0.95);
  cairo_fill(cr);
}

void foxDen(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.14, 0.12, 0.24}, {0.42, 0.36, 0.48});
  glow(cr, w * 0.28, h * 0.2, h * 0.3, {0.9, 0.88, 1}, 0.35, kGlowFalloff);
  cairo_arc(cr, w * 0.28, h * 0.2, h * 0.08, 0, 2 * kPi);
  source(cr, {0.95, 0.93, 0.85}, 0.92);
  cairo_fill(cr);
  ridge(cr, w, h, {h * 0.5, 20, 0.35, h * 0.7, {0.24, 0.21, 0.34}, 0.8, {{0.85, 80, 0.1}}, 0.6, 0.4, 4}, seed + 1);
  softly(cr, 3, [&](cairo_t* c) {
    for (int k = 0; k < 9; ++k) {
      // A generator for each tree, seeds + 40 to + 48, keeps the number of draws its branches take
      // from disturbing the shared one, which still picks place, height and lean.
      Rng tree(seed + 40 + k);
      bareTree(c, rng.in(0, 1) * w, h * 0.56, rng.in(60, 110), rng.in(-0.5, 0.5), {0.2, 0.18, 0.3}, 0.7, tree);
    }
  });
  mist(cr, w, h * 0.62, h * 0.1, {0.7, 0.64, 0.82}, 0.55, seed + 2);
  // the den: a rock mound with a dark mouth, at the right edge
  rock(cr, w * 0.96, h * 0.76, w * 0.3, h * 0.36, {0.12, 0.1, 0.17}, 0.97, rng);
  // The unit half circle becomes an arch about 154 wide and 94 high. From kPi to 2 * kPi is the
  // upper half because y grows downwards. The fill closes the flat foot, and the ground comes
  // later.
  cairo_save(cr);
  cairo_translate(cr, w * 0.94, h * 0.74);
  cairo_scale(cr, w * 0.06, h * 0.13);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  source(cr, {0.03, 0.02, 0.05}, 0.95);
  cairo_fill(cr);
  ground(cr, w, h, h * kGroundTop, {0.33, 0.3, 0.4}, {0.11, 0.1, 0.15}, seed + 3);
  // The two framing trees have seeds of their own and leans of opposite sign, so they are not
  // copies of each other.
  Rng left(seed + 7), right(seed + 8);
  bareTree(cr, w * 0.04, h * 1.02, h * 0.95, 0.7, {0.07, 0.06, 0.1}, 0.97, left);
  bareTree(cr, w * 0.985, h * 1.02, h * 0.8, -0.8, {0.07, 0.06, 0.1}, 0.97, right);
  for (int i = 0; i < 10; ++i)
    grass(cr, edgeX(rng, w, 0.22), h * rng.in(0.76, 1.0), rng.in(16, 34), {0.1, 0.09, 0.14}, 0.9, rng);
  for (int k = 0; k < 9; ++k) {
    // The fires stay in the outer fifths and above the ground line.
    const double x = edgeX(rng, w, 0.2), y = h * rng.in(0.12, 0.66);
    foxFire(cr, x, y, rng.in(6, 11), {0.45, 0.85, 0.98}, rng);
  }
  finish(cr, w, h, seed, 0.4);
}

void swordTomb(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  wash(cr, w, h, {0.62, 0.58, 0.53}, {0.93, 0.84, 0.66});
  glow(cr, w * 0.5, h * 0.55, h * 0.5, {1, 0.88, 0.6}, 0.5, kGlowFalloff);
  ridge(cr, w, h, {h * 0.46, 16, 0.6, h * 0.64, {0.46, 0.43, 0.4}, 0.75, {{0.16, 150, 0.07}, {0.86, 180, 0.06}}, 0.9,
                   0.7, 2},
        seed + 1);
  // the great sword of the tomb, far off in the mist
  softly(cr, 3, [&](cairo_t* c) { sword(c, w * 0.5, h * 0.62, h * 0.62, 0.04, {0.6, 0.57, 0.52}, std::nullopt, 0.32); });
  // Mist after the great sword, so that it fades into the distance and the hill in front stands
  // clear.
  mist(cr, w, h * 0.58, h * 0.1, {0.96, 0.9, 0.78}, 0.75, seed + 2);
  // a hill bristling with far swords, thinning towards the middle
  ridge(cr, w, h, {h * 0.65, 10, 0.3, h * 0.74, {0.4, 0.36, 0.32}, 0.8, {}, 0.7, 0.3, 1.5}, seed + 3);
  softly(cr, 1, [&](cairo_t* c) {
    for (int k = 0; k < 80; ++k) {
      const double x = rng.in(0, 1) * w, edge = std::abs(x / w - 0.5) * 2;
      // The chance of a sword is 0.2 in the middle and 1 at the sides. With x spread evenly that
      // averages 0.6, so about 48 of the 80 are drawn.
      if (!rng.chance(0.2 + 0.8 * edge)) continue;
      sword(c, x, h * rng.in(0.65, 0.7), rng.in(22, 40), rng.in(-0.3, 0.3), {0.36, 0.34, 0.32}, std::nullopt, 0.85);
    }
  });
  ground(cr, w, h, h * kGroundTop, {0.56, 0.5, 0.42}, {0.24, 0.2, 0.17}, seed + 4);
  for (int k = 0; k < 12; ++k) {  // the near swords, old and dark, largest at the edges
    // Within 0.17 of the width, edge lies between 0.66 and 1. The lengths below then run from 70 +
    // 110 * 0.66 * 0.7, about 121, to 180 pixels.
    const double x = edgeX(rng, w, 0.17), edge = std::abs(x / w - 0.5) * 2;
    // About one sword in five gets the red cord; std::nullopt asks for none.
    const bool cord = rng.chance(0.2);
    sword(cr, x, h * rng.in(0.78, 0.99), 70 + 110 * edge * rng.in(0.7, 1), rng.in(-0.35, 0.35),
          mix({0.42, 0.44, 0.46}, {0.45, 0.32, 0.22}, rng.in(0, 0.5)),
          cord ? std::optional<Rgb>{{0.66, 0.14, 0.1}} : std::nullopt, 0.95);
  }
  for (int i = 0; i < 8; ++i)
    grass(cr, edgeX(rng, w, 0.2), h * rng.in(0.8, 1.0), rng.in(24, 44), {0.3, 0.26, 0.18}, 0.8, rng);
  finish(cr, w, h, seed);
}

}  // namespace

// The border of 0 means that no JSON file is written beside the picture. Places in the painters
// are fractions of the size, but many lengths, such as peak heights and stalk widths, are plain
// pixels, so another size here would change the proportions.
std::vector<Recipe> battleBackgrounds() {
  return {
      {"bg_bamboo_forest", 1280, 720, 0, bambooForest}, {"bg_misty_valley", 1280, 720, 0, mistyValley},
      {"bg_bone_cave", 1280, 720, 0, boneCave},         {"bg_demon_peak", 1280, 720, 0, demonPeak},
      {"bg_fox_den", 1280, 720, 0, foxDen},             {"bg_sword_tomb", 1280, 720, 0, swordTomb},
  };
}

}  // namespace artgen
