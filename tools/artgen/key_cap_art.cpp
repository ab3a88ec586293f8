// The key cap a card of the hand wears to say which key plays it: a paper cap with an ink rim and
// a darker lip below, as a key seen from above; the key's name is set on it as text.
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

void keyCap(cairo_t* cr, int w, int h) {
  constexpr Rgb kInk{0.114, 0.165, 0.149}, kPaper{0.937, 0.910, 0.847}, kGold{0.788, 0.635, 0.290};
  const double lip = h * 0.1;
  // The cap's side, seen below its top: ink, a little larger than the top.
  roundedRect(cr, 1, 1, w - 2, h - 2, w * 0.2);
  source(cr, kInk, 0.96);
  cairo_fill(cr);
  // The top, lighter at its upper edge.
  roundedRect(cr, 6, 5, w - 12, h - 10 - lip, w * 0.16);
  verticalGradient(cr, h, 1.0, 0.985, 0.94, kPaper.r * 0.9, kPaper.g * 0.9, kPaper.b * 0.88);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, kGold, 0.9);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> keyCapRecipes() { return {{"key_cap", 96, 96, 0, keyCap}}; }

}  // namespace artgen
