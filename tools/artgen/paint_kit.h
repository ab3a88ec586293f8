#pragma once
// Drawing helpers every recipe family shares: colours, points, ellipses, glows and cubic curves.
#include <cairo.h>

namespace artgen {

constexpr double kPi = 3.14159265358979;

struct Rgb {
  double r, g, b;
};
Rgb mix(Rgb a, Rgb b, double t);  // t = 0: a, t = 1: b
void source(cairo_t* cr, Rgb c, double alpha = 1);

struct Pt {
  double x, y;
};

// The point at `t` (0..1) along the cubic p0..p3, and the curve's direction there (not of unit length).
Pt cubicAt(Pt p0, Pt p1, Pt p2, Pt p3, double t);
Pt cubicSlope(Pt p0, Pt p1, Pt p2, Pt p3, double t);

// One step of a xorshift32 generator: the same numbers on every machine and with every library.
unsigned xorshift32(unsigned& state);

// Adds an ellipse round (x, y), turned by `angle`, to the path as a closed sub-path of its own.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);
// The same ellipse left open where it starts, as cairo_arc leaves a circle: stroked, its ends meet
// in two caps instead of a join.
void ellipseArc(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0);

// How a glow thins out: at `at` of its radius it keeps `keep` of its alpha, and none at the rim.
struct Falloff {
  double at, keep;
};
// A round glow fading out from its centre.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, Falloff falloff);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void verticalGradient(cairo_t* cr, double h, double r0, double g0, double b0, double r1, double g1, double b1);

}  // namespace artgen
