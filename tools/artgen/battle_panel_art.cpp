// The fight screen's own controls: the three piles (each drawn as its own shape, so colour is never
// the only cue), the badge their counts sit on, the energy orb and the end-turn button.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.11, 0.16, 0.15};
constexpr Rgb kGold{0.79, 0.64, 0.29};
constexpr Rgb kJade{0.18, 0.48, 0.37};
constexpr Rgb kCinnabar{0.72, 0.20, 0.16};
constexpr Rgb kSlate{0.36, 0.40, 0.44};
constexpr Rgb kPaper{0.94, 0.91, 0.85};

// One card back, centred on (x, y) and turned by `angle`: lacquer with a gold edge and a cloud mark.
void cardBack(cairo_t* cr, double x, double y, double w, double h, double angle, Rgb body) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  roundedRect(cr, -w / 2, -h / 2, w, h, w * 0.12);
  source(cr, body);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  cairo_stroke(cr);
  roundedRect(cr, -w / 2 + 7, -h / 2 + 7, w - 14, h - 14, w * 0.08);
  cairo_set_line_width(cr, 1.2);
  source(cr, kGold, 0.55);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, w * 0.2, 0, 2 * kPi);
  source(cr, kGold, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draw pile: a neat stack of face-down cards.
void drawPile(cairo_t* cr, int w, int h) {
  for (int i = 3; i >= 0; --i)
    cardBack(cr, w * 0.5 + i * 3, h * 0.48 + i * 3, w * 0.56, h * 0.74, 0, mix(kJade, kInk, 0.35 + 0.12 * i));
}

// Discard pile: cards fanned face up, tipped this way and that.
void discardPile(cairo_t* cr, int w, int h) {
  const double angles[] = {-0.32, 0.22, -0.05};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_rotate(cr, angles[i]);
    const double cw = w * 0.54, ch = h * 0.72;
    roundedRect(cr, -cw / 2, -ch / 2, cw, ch, cw * 0.12);
    source(cr, mix(kPaper, {0.82, 0.76, 0.64}, i * 0.3));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    source(cr, mix(kCinnabar, kInk, 0.3));
    cairo_stroke(cr);
    for (int line = 0; line < 3; ++line) {
      cairo_move_to(cr, -cw * 0.3, ch * (0.05 + 0.12 * line));
      cairo_line_to(cr, cw * 0.3, ch * (0.05 + 0.12 * line));
    }
    cairo_set_line_width(cr, 2);
    source(cr, kInk, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Consumed pile: one card burning away to ash from its top edge.
void consumedPile(cairo_t* cr, int w, int h) {
  const double cw = w * 0.56, ch = h * 0.7, x0 = (w - cw) / 2, y0 = h * 0.22;
  cairo_move_to(cr, x0, y0 + ch);
  cairo_line_to(cr, x0, y0 + ch * 0.2);
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, x0 + cw * i / 8.0, y0 + ch * ((i % 2) ? 0.06 : 0.2));
  cairo_line_to(cr, x0 + cw, y0 + ch);
  cairo_close_path(cr);
  source(cr, kSlate);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold, 0.9);
  cairo_stroke(cr);
  glow(cr, w * 0.5, y0 + ch * 0.1, w * 0.34, {0.95, 0.55, 0.2}, 0.75, {0.35, 0.6});
  const double sparks[][2] = {{0.3, 0.12}, {0.55, 0.06}, {0.7, 0.15}, {0.42, 0.02}};
  for (const auto& s : sparks) {
    cairo_arc(cr, w * s[0], h * s[1] + 4, 3, 0, 2 * kPi);
    source(cr, {1, 0.8, 0.4});
    cairo_fill(cr);
  }
}

// The dark round badge a pile's count is written on: light digits on it read on any background.
void countBadge(cairo_t* cr, int w, int h) {
  cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 3, 0, 2 * kPi);
  source(cr, kInk, 0.94);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  cairo_stroke(cr);
}

// The ink plate a pile's name sits on, so the name reads over any ground; nine-sliced.
void pileLabel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
  source(cr, kInk, 0.82);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, kGold, 0.7);
  cairo_stroke(cr);
}

// The hero's energy: a jade orb in a gold ring, lit from the upper left.
void energyOrb(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 6;
  glow(cr, cx, cy, r + 5, {0.55, 0.9, 0.75}, 0.5, {0.8, 0.8});
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.55, 0.85, 0.72);
  cairo_pattern_add_color_stop_rgb(body, 0.6, kJade.r, kJade.g, kJade.b);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.07, 0.22, 0.17);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, 5);
  source(cr, kGold);
  cairo_stroke(cr);
  ellipse(cr, cx - r * 0.3, cy - r * 0.45, r * 0.32, r * 0.16, -0.5);
  source(cr, {1, 1, 1}, 0.28);
  cairo_fill(cr);
}

// End turn: cinnabar lacquer with a gold edge, the one warm control of the fight; nine-sliced.
void finishTurnButton(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 14);
  verticalGradient(cr, h, 0.78, 0.26, 0.20, 0.46, 0.11, 0.09);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  cairo_stroke(cr);
  roundedRect(cr, 8, 8, w - 16, h - 16, 8);
  cairo_set_line_width(cr, 1.2);
  source(cr, kGold, 0.5);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> battlePanelRecipes() {
  return {
      {"battle_pile_draw", 150, 150, 0, drawPile},
      {"battle_pile_discard", 150, 150, 0, discardPile},
      {"battle_pile_consumed", 150, 150, 0, consumedPile},
      {"battle_count_badge", 64, 64, 0, countBadge},
      {"battle_pile_label", 48, 30, 14, pileLabel},
      {"battle_energy_orb", 128, 128, 0, energyOrb},
      {"battle_finish_turn", 96, 64, 24, finishTurnButton},
  };
}

}  // namespace artgen
