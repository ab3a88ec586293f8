#pragma once
// The painter kit of the scenery: washes, ridges and mist, and the things that stand in a scroll
// painting (trees, rocks, buildings, swords, small ink figures). Coordinates are pixels of the
// picture; every random choice comes from an Rng seeded by the picture, so a build draws the same.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "paint_kit.h"

namespace artgen::scenery {

constexpr Rgb kInk{0.08, 0.09, 0.09};
constexpr Rgb kBone{0.86, 0.82, 0.71};
constexpr Falloff kGlowFalloff{0.35, 0.5};  // how moons, lamps and mist fade

class Rng {
 public:
  explicit Rng(unsigned seed);
  double next();  // [0, 1)
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }
  bool chance(double p) { return next() < p; }

 private:
  std::uint64_t state_;
};

// Smooth noise in about [-1, 1] along one axis: the wobble of ridge lines and brush edges.
double wobble(double x, unsigned seed, int octaves = 4);
// Points of a cubic curve, for brush paths.
std::vector<Pt> curve(Pt a, Pt c1, Pt c2, Pt b, int steps = 16);

// ---- washes and light
void wash(cairo_t* cr, int w, int h, Rgb top, Rgb bottom);
// A band of mist across the picture around height y.
void mist(cairo_t* cr, int w, double y, double thick, Rgb c, double alpha, unsigned seed);
// Draws into a layer of its own (with the same transform), blurs it by about `blur` pixels and lays it
// on: soft ink edges.
void softly(cairo_t* cr, double blur, const std::function<void(cairo_t*)>& draw);
// Darkened edges and the grain of the paper, over the whole finished picture.
void finish(cairo_t* cr, int w, int h, unsigned seed, double vignette = 0.28);

// ---- brush strokes
// A stroke along `path` whose width runs from w0 to w1; `belly` swells its middle like a leaf.
void brush(cairo_t* cr, const std::vector<Pt>& path, double w0, double w1, Rgb c, double alpha, bool belly = false);

// ---- land
struct Peak {
  double x;      // fraction of the width
  double rise;   // pixels above the crest line
  double width;  // fraction of the width
};
struct Ridge {
  double crest;      // mean height of the crest line
  double rise;       // how far the crest wanders above and below
  double roughness;  // 0 rolling hills .. 1 jagged rock
  double foot;       // where the wash has faded
  Rgb ink;
  double alpha = 1;
  std::vector<Peak> peaks = {};
  double fade = 0.85;    // how much of the ink is gone at the foot
  double texture = 0.5;  // texture strokes on the slopes
  double blur = 1.5;     // softness of the edges
};
// Draws the ridge and gives back its crest line, so that a building can stand on it.
std::vector<Pt> ridge(cairo_t* cr, int w, int h, const Ridge& r, unsigned seed);
double crestAt(const std::vector<Pt>& crest, double x);
// A landscape to set a scene in: a washed sky, a far range sinking into mist at `horizon` (of the
// height) and the near ground below it.
struct Backdrop {
  Rgb skyTop, skyBottom, far, near;
  double horizon = 0.6;
  double peaks = 1;  // how high the far range climbs
};
void backdrop(cairo_t* cr, int w, int h, const Backdrop& b, unsigned seed);
// The band the battle is fought on, from `top` to the bottom: an uneven edge and brushed streaks.
void ground(cairo_t* cr, int w, int h, double top, Rgb far, Rgb near, unsigned seed);

// ---- things
// A spray of narrow leaves from `at`, fanned around the direction `angle` (radians, 0 to the right).
void leaves(cairo_t* cr, Pt at, double length, double angle, int count, Rgb ink, double alpha, Rng& rng);
void bamboo(cairo_t* cr, double x, double bottom, double top, double width, Rgb ink, double alpha, Rng& rng);
void pine(cairo_t* cr, double x, double base, double height, double lean, Rgb ink, double alpha, Rng& rng);
// A fir: tiers of drooping boughs narrowing to a point.
void fir(cairo_t* cr, double x, double base, double height, Rgb ink, double alpha, Rng& rng);
void bareTree(cairo_t* cr, double x, double base, double height, double lean, Rgb ink, double alpha, Rng& rng);
void grass(cairo_t* cr, double x, double base, double height, Rgb ink, double alpha, Rng& rng);
void rock(cairo_t* cr, double x, double base, double width, double height, Rgb ink, double alpha, Rng& rng);
// Roofs on pillars, `tiers` one above the other; `pillars` colours the posts.
void pavilion(cairo_t* cr, double x, double base, double width, int tiers, Rgb ink, Rgb pillars, double alpha);
void house(cairo_t* cr, double x, double base, double width, Rgb ink, Rgb wall, double alpha);
// A sword stuck in the ground at (x, base), leaning `tilt` radians, with a cord on its pommel if given.
void sword(cairo_t* cr, double x, double base, double length, double tilt, Rgb steel, std::optional<Rgb> tassel,
           double alpha);
void skull(cairo_t* cr, double x, double y, double size, Rgb bone, double alpha);
void bones(cairo_t* cr, double x, double y, double size, Rgb bone, double alpha, Rng& rng);
void chest(cairo_t* cr, double x, double base, double width, Rgb wood, Rgb metal);
void stones(cairo_t* cr, double x, double base, double size, int count, Rgb c, Rng& rng);  // spirit stones
// Smoke rising `height` from (x, base), blown `drift` of its height aside by the top.
void smoke(cairo_t* cr, double x, double base, double height, double drift, Rgb c, double alpha, Rng& rng);
// A gourd standing on (x, base), `size` its height.
void gourd(cairo_t* cr, double x, double base, double size, Rgb c);
// A bird in flight, two strokes of the brush, `span` wide.
void bird(cairo_t* cr, double x, double y, double span, Rgb ink, double alpha);
// The curled clouds that carry immortals.
void cloudCurl(cairo_t* cr, double x, double y, double size, Rgb fill, Rgb line);

enum class Pose { Stand, Walk, Kneel, Sit, Lie };
struct Figure {
  double x, y;    // the feet
  double height;  // standing height in pixels
  Pose pose = Pose::Stand;
  bool faceLeft = false;
  bool hat = false, staff = false, basket = false, sword = false, topknot = true;
  Rgb ink = kInk;
  double alpha = 0.95;
};
void figure(cairo_t* cr, const Figure& f);

}  // namespace artgen::scenery
