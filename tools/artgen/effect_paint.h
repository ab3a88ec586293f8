#pragma once
// Brushes shared by the effect sprites and the intent marks: soft-edged shapes, swelling strokes and
// a stable dice, all drawn in white so that a SpriteRenderer's colour tints them.
#include <cairo.h>

#include <functional>
#include <vector>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen::fx {

// The same numbers on every machine and every build, from the asset's seed.
class Dice {
 public:
  explicit Dice(unsigned seed) : state_(seed | 1u) {}
  double operator()(double lo, double hi);

 private:
  unsigned state_;
};

// `shape` lays a closed path; it is filled white at `alpha` inside a halo `halo` pixels wide.
void glowFill(cairo_t* cr, const std::function<void()>& shape, double halo, double alpha);
// `shape` lays an open path; it is stroked `width` wide inside a halo `halo` pixels wide.
void glowStroke(cairo_t* cr, const std::function<void()>& shape, double width, double halo, double alpha);
// A round spot fading from `alpha` at its centre to nothing at radius r.
void softSpot(cairo_t* cr, double cx, double cy, double r, double alpha);
// A closed path along the cubic p0..p3 that swells from a point to `width` and back; `lean` above 1
// puts the thickest part nearer p0, as a brush pressed on and lifted.
void swellingStroke(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, double lean = 1);
// Rubs out `count` small dots: the dry-brush grain of ink on paper.
void dryBrush(cairo_t* cr, Dice& dice, double x, double y, double w, double h, int count, double alpha);

// The marks over a monster telling what it will do next (effect_intent_art.cpp).
std::vector<Recipe> intentMarkRecipes();

}  // namespace artgen::fx
