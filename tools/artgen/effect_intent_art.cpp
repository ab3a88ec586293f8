// The intent marks: a small ink seal over a monster's head, its sign coloured by what the monster
// will do next. They are drawn in colour (their templates leave them untinted) and ringed in ink so
// that they read over any background.
#include <cmath>

#include "effect_paint.h"
#include "paint_kit.h"

namespace artgen::fx {

namespace {

// An ink disc in an old-gold rim.
void seal(cairo_t* cr, int w) {
  const double c = w / 2.0, r = w * 0.42;
  softSpot(cr, c, c, w * 0.5, 0.5);
  cairo_pattern_t* ink = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.3, 0, c, c, r);
  cairo_pattern_add_color_stop_rgba(ink, 0, 0.24, 0.21, 0.18, 0.95);
  cairo_pattern_add_color_stop_rgba(ink, 1, 0.08, 0.07, 0.06, 0.95);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_set_source(cr, ink);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ink);
  cairo_set_line_width(cr, w * 0.04);
  cairo_set_source_rgb(cr, 0.8, 0.66, 0.33);
  cairo_stroke(cr);
  cairo_arc(cr, c, c, r * 0.86, 0, 2 * kPi);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 0.8, 0.66, 0.33, 0.5);
  cairo_stroke(cr);
}

// `shape` filled in `colour` over a dark outline, with a lighter sheen on its upper half.
void sign(cairo_t* cr, int h, const std::function<void()>& shape, Rgb colour) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  shape();
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.06, 0.05, 0.04);
  cairo_stroke(cr);
  shape();
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, h * 0.2, 0, h * 0.8);
  cairo_pattern_add_color_stop_rgb(sheen, 0, std::fmin(colour.r + 0.25, 1), std::fmin(colour.g + 0.25, 1),
                                   std::fmin(colour.b + 0.25, 1));
  cairo_pattern_add_color_stop_rgb(sheen, 1, colour.r * 0.8, colour.g * 0.8, colour.b * 0.8);
  cairo_set_source(cr, sheen);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
}

// A broad blade striking down to the lower left.
void attack(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 22 * s, 74 * s);  // the point
    cairo_line_to(cr, 30 * s, 56 * s);
    cairo_line_to(cr, 56 * s, 30 * s);
    cairo_line_to(cr, 66 * s, 40 * s);
    cairo_line_to(cr, 40 * s, 66 * s);
    cairo_close_path(cr);
  }, {0.93, 0.3, 0.22});
  cairo_set_source_rgba(cr, 1, 0.85, 0.8, 0.8);  // the edge catching the light
  cairo_set_line_width(cr, 2 * s);
  cairo_move_to(cr, 25 * s, 70 * s);
  cairo_line_to(cr, 58 * s, 37 * s);
  cairo_stroke(cr);
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 * s, 28 * s);  // the guard
    cairo_line_to(cr, 55 * s, 23 * s);
    cairo_line_to(cr, 73 * s, 41 * s);
    cairo_line_to(cr, 68 * s, 46 * s);
    cairo_close_path(cr);
    cairo_move_to(cr, 63 * s, 28 * s);  // the grip
    cairo_line_to(cr, 72 * s, 19 * s);
    cairo_line_to(cr, 77 * s, 24 * s);
    cairo_line_to(cr, 68 * s, 33 * s);
    cairo_close_path(cr);
  }, {0.85, 0.68, 0.34});
}

// A shield, rounded at the top and pointed below.
void defend(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 48 * s, 20 * s);
    cairo_curve_to(cr, 58 * s, 26 * s, 66 * s, 27 * s, 72 * s, 27 * s);
    cairo_curve_to(cr, 72 * s, 50 * s, 64 * s, 66 * s, 48 * s, 77 * s);
    cairo_curve_to(cr, 32 * s, 66 * s, 24 * s, 50 * s, 24 * s, 27 * s);
    cairo_curve_to(cr, 30 * s, 27 * s, 38 * s, 26 * s, 48 * s, 20 * s);
    cairo_close_path(cr);
  }, {0.36, 0.7, 0.84});
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 2.5 * s);
  cairo_move_to(cr, 48 * s, 28 * s);
  cairo_line_to(cr, 48 * s, 68 * s);
  cairo_stroke(cr);
}

// Two rising chevrons: the monster grows stronger.
void buff(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  for (const double y : {22.0, 42.0}) {
    sign(cr, h, [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, 48 * s, y * s);
      cairo_line_to(cr, 70 * s, (y + 20) * s);
      cairo_line_to(cr, 61 * s, (y + 25) * s);
      cairo_line_to(cr, 48 * s, (y + 12) * s);
      cairo_line_to(cr, 35 * s, (y + 25) * s);
      cairo_line_to(cr, 26 * s, (y + 20) * s);
      cairo_close_path(cr);
    }, {0.98, 0.76, 0.3});
  }
}

// A falling arrow dripping venom: the monster weakens the hero.
void debuff(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 42 * s, 20 * s);
    cairo_line_to(cr, 54 * s, 20 * s);
    cairo_line_to(cr, 54 * s, 48 * s);
    cairo_line_to(cr, 66 * s, 48 * s);
    cairo_line_to(cr, 48 * s, 70 * s);
    cairo_line_to(cr, 30 * s, 48 * s);
    cairo_line_to(cr, 42 * s, 48 * s);
    cairo_close_path(cr);
  }, {0.7, 0.46, 0.92});
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 66 * s, 58 * s);
    cairo_curve_to(cr, 70 * s, 66 * s, 72 * s, 70 * s, 68 * s, 74 * s);
    cairo_curve_to(cr, 64 * s, 77 * s, 60 * s, 72 * s, 66 * s, 58 * s);
    cairo_close_path(cr);
  }, {0.52, 0.86, 0.38});
}

// A little summoning circle with a spark rising from it.
void summon(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  cairo_save(cr);
  cairo_translate(cr, 48 * s, 62 * s);
  cairo_scale(cr, 1, 0.42);
  cairo_arc(cr, 0, 0, 22 * s, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 6 * s);
  cairo_set_source_rgb(cr, 0.06, 0.05, 0.04);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3 * s);
  cairo_set_source_rgb(cr, 0.42, 0.88, 0.74);
  cairo_stroke(cr);
  sign(cr, h, [&] {
    cairo_new_path(cr);
    const double cx = 48 * s, cy = 38 * s, r = 16 * s, waist = 3.5 * s;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + r * 0.8, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + r);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - r * 0.8, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - r);
    cairo_close_path(cr);
  }, {0.42, 0.88, 0.74});
}

// An arrow swept off to the right, away from the hero, with speed lines behind.
void flee(cairo_t* cr, int w, int h) {
  seal(cr, w);
  const double s = w / 96.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const double y : {36.0, 48.0, 60.0}) {
    cairo_move_to(cr, 22 * s, y * s);
    cairo_line_to(cr, (y == 48 ? 34 : 30) * s, y * s);
  }
  cairo_set_line_width(cr, 6 * s);
  cairo_set_source_rgb(cr, 0.06, 0.05, 0.04);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3 * s);
  cairo_set_source_rgb(cr, 0.88, 0.9, 0.92);
  cairo_stroke(cr);
  sign(cr, h, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 38 * s, 42 * s);
    cairo_line_to(cr, 56 * s, 42 * s);
    cairo_line_to(cr, 56 * s, 30 * s);
    cairo_line_to(cr, 76 * s, 48 * s);
    cairo_line_to(cr, 56 * s, 66 * s);
    cairo_line_to(cr, 56 * s, 54 * s);
    cairo_line_to(cr, 38 * s, 54 * s);
    cairo_close_path(cr);
  }, {0.88, 0.9, 0.92});
}

}  // namespace

std::vector<Recipe> intentMarkRecipes() {
  return {
      {"fx_intent_attack", 96, 96, 0, attack}, {"fx_intent_defend", 96, 96, 0, defend},
      {"fx_intent_buff", 96, 96, 0, buff},     {"fx_intent_debuff", 96, 96, 0, debuff},
      {"fx_intent_summon", 96, 96, 0, summon}, {"fx_intent_flee", 96, 96, 0, flee},
  };
}

}  // namespace artgen::fx
