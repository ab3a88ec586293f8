#pragma once
// The brush every creature is painted with: smooth outlines through a few points, parts filled with
// a wash that is lighter on top, a little ink grain and a soft dark edge, as ink on rice paper.
#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "paint_kit.h"

namespace artgen::creature {

Rgb shade(Rgb c, double f);  // f < 1 darker, f > 1 towards white

inline constexpr Rgb kInk{0.11, 0.09, 0.09};
inline constexpr Rgb kPaper{0.96, 0.93, 0.85};
inline constexpr Falloff kGlowFalloff{0.4, 0.45};  // how glows fade round eyes, fires and spirits

// Deterministic noise for grain and hair, seeded from the asset's name.
class Rng {
 public:
  explicit Rng(unsigned seed) : state_(seed ? seed : 1u) {}
  double next();  // 0..1
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  unsigned state_;
};

struct Ink {
  cairo_t* cr;
  Rng rng;
  double edge = 1.0;  // outline width of parts, in painter units
};

// Paths (only built, not painted).
void closedCurve(cairo_t* cr, std::initializer_list<Pt> points);
void closedCurve(cairo_t* cr, const std::vector<Pt>& points);
void openCurve(cairo_t* cr, std::initializer_list<Pt> points);
// A stroke that narrows from w0 to w1 along a smooth line through the points, as one closed path.
void taper(cairo_t* cr, std::initializer_list<Pt> points, double w0, double w1);
void taper(cairo_t* cr, const std::vector<Pt>& points, double w0, double w1);

// A bushy tail from `base` along `angle`, bending by `bend` radians: slim at the root, fullest near
// the end, then drawn to a soft point; its edge tufted.
void plume(cairo_t* cr, Pt base, double angle, double length, double width, double bend);

// Painting the current path.
void part(Ink& ink, Rgb base, double grain = 1);                      // wash, grain and edge
void flat(Ink& ink, Rgb c, double alpha = 1);                         // fill only
void line(Ink& ink, double width, Rgb c = kInk, double alpha = 0.9);  // stroke with round ends

// Whole marks.
void groundShadow(Ink& ink, double cx, double y, double rx);
void eye(Ink& ink, double x, double y, double r, Rgb iris, double slit = 0);  // slit > 0: a cat's pupil
void fang(Ink& ink, double x, double y, double length, double width, double lean = 0);
// Short hairs along a smooth line, leaning out of the body by `out` (a normal side: +1 or -1).
void fur(Ink& ink, std::initializer_list<Pt> along, double length, int count, double out, Rgb c);

}  // namespace artgen::creature
