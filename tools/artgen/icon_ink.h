#pragma once
// The brushes of the card pictures and buff icons: colours, soft ink, paper grain and brush strokes.
#include <cairo.h>

#include <functional>

#include "paint_kit.h"

namespace artgen::ink {

Rgb hsl(double hueDegrees, double saturation, double lightness);

constexpr Rgb kInk{0.10, 0.10, 0.11};
constexpr Rgb kPaper{0.95, 0.91, 0.82};
constexpr Rgb kGold{0.86, 0.68, 0.30};
constexpr Rgb kCinnabar{0.78, 0.16, 0.10};
constexpr Falloff kGlowFalloff{0.45, 0.45};  // how the glows of swords, pills and spells fade

// A small generator of its own, so that a picture drawn twice, on any machine, comes out the same.
class Rng {
 public:
  explicit Rng(unsigned seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double unit();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  unsigned state_;
};

// Paints `draw` (in the picture's current coordinates) into a scratch layer the size of the
// picture, blurs it by about `radius` pixels and lays it over: ink bleeding into paper, glows, mist.
void blurred(cairo_t* cr, int w, int h, double radius, const std::function<void(cairo_t*)>& draw, double alpha = 1);

// The outline of a brush stroke along the cubic p0..p3: `width` across at its fullest, pointed ends
// unless `startWidth` / `endWidth` (fractions of the full width) keep them blunt. Fill it.
void brushPath(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, double startWidth = 0, double endWidth = 0);

// Fibres and speckles of rice paper over the whole picture; `strength` 0..1.
void paperGrain(cairo_t* cr, int w, int h, Rng& rng, double strength);

// Low ridges of ink wash from `base` down to the bottom edge, as in the distance of a landscape.
void distantRidges(cairo_t* cr, int w, int h, Rng& rng, double base, const Rgb& tone, double alpha);

// A five-lobed cloud scroll centred on (x, y), `r` across a lobe.
void cloudPath(cairo_t* cr, double x, double y, double r);

}  // namespace artgen::ink
