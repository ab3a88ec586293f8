// The card pick's art: the arrow between a card and what it becomes, a brushed gold chevron with an
// ink edge, pointing right.
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kGold{0.79, 0.64, 0.29}, kInk{0.11, 0.16, 0.15};

void upgradeArrow(cairo_t* cr, int w, int h) {
  glow(cr, w * 0.55, h / 2.0, h * 0.5, kGold, 0.35, {0.5, 0.4});
  cairo_move_to(cr, w * 0.06, h * 0.36);
  cairo_line_to(cr, w * 0.56, h * 0.36);
  cairo_line_to(cr, w * 0.56, h * 0.12);
  cairo_line_to(cr, w * 0.94, h * 0.5);
  cairo_line_to(cr, w * 0.56, h * 0.88);
  cairo_line_to(cr, w * 0.56, h * 0.64);
  cairo_line_to(cr, w * 0.06, h * 0.64);
  cairo_close_path(cr);
  source(cr, kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  source(cr, kInk);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> cardChoiceRecipes() { return {{"card_upgrade_arrow", 120, 96, 0, upgradeArrow}}; }

}  // namespace artgen
