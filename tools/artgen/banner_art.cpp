// The fight's banners and dialog marks: a brush band behind the turn and run-end titles, tinted by
// the palette (gold for the fight, jade for the player, cinnabar for the enemy), the dialogs' close
// button and the signs of a personality value.
#include <algorithm>
#include <cmath>
#include <string>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.11, 0.16, 0.15};
constexpr Rgb kGold{0.79, 0.64, 0.29};
constexpr Rgb kPaper{0.94, 0.91, 0.85};

// The tint of a band by its hue name.
Rgb bandTint(const Params& p) {
  const std::string hue = p.text("hue", "gold");
  if (hue == "jade") return {0.18, 0.48, 0.37};
  if (hue == "cinnabar") return {0.72, 0.20, 0.16};
  return kGold;
}

// A wide ink band fading out at both ends, its tint washed along the middle, gold hairlines above
// and below.
void turnBanner(cairo_t* cr, int w, int h, const Params& p) {
  const Rgb tint = bandTint(p);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
  const double stops[][2] = {{0, 0}, {0.14, 0.92}, {0.86, 0.92}, {1, 0}};
  for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(fade, s[0], kInk.r, kInk.g, kInk.b, s[1]);
  for (int pass = 0; pass < 4; ++pass) {
    const double y0 = h * (0.16 + 0.02 * pass), y1 = h * (0.84 - 0.02 * pass);
    cairo_move_to(cr, 0, y0);
    for (int x = 0; x <= 24; ++x) {
      const double t = x / 24.0;
      cairo_line_to(cr, w * t, y0 + std::sin(t * 19 + pass * 1.3) * h * 0.025);
    }
    for (int x = 24; x >= 0; --x) {
      const double t = x / 24.0;
      cairo_line_to(cr, w * t, y1 + std::sin(t * 23 + pass * 0.7) * h * 0.025);
    }
    cairo_close_path(cr);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(fade);
  cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, w, 0);
  const double washStops[][2] = {{0, 0}, {0.3, 0.55}, {0.5, 0.7}, {0.7, 0.55}, {1, 0}};
  for (const auto& s : washStops) cairo_pattern_add_color_stop_rgba(wash, s[0], tint.r, tint.g, tint.b, s[1]);
  cairo_rectangle(cr, 0, h * 0.3, w, h * 0.4);
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
  cairo_set_line_width(cr, 3);
  for (const double y : {h * 0.12, h * 0.88}) {
    cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(line, 0, kGold.r, kGold.g, kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(line, 0.5, kGold.r, kGold.g, kGold.b, 0.95);
    cairo_pattern_add_color_stop_rgba(line, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_move_to(cr, w * 0.08, y);
    cairo_line_to(cr, w * 0.92, y);
    cairo_set_source(cr, line);
    cairo_stroke(cr);
    cairo_pattern_destroy(line);
  }
}

// A lacquer disc with a gold ring and a pale cross.
void closeButton(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, kInk);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  source(cr, kGold);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double d = r * 0.42;
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  source(cr, kPaper);
  cairo_stroke(cr);
}

// A sign of a personality value: a jade round seal with a rising point for zero or more, a violet
// square seal with a falling point for less, so the sign reads by shape as well as by colour.
void personalityMark(cairo_t* cr, int w, int h, const Params& p) {
  const bool up = p.text("sign", "up") == "up";
  const Rgb fill = up ? Rgb{0.18, 0.48, 0.37} : Rgb{0.42, 0.29, 0.54};
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
  if (up)
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  else
    roundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.2);
  source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  cairo_stroke(cr);
  const double s = r * 0.5, dir = up ? -1 : 1;
  cairo_move_to(cr, cx, cy + dir * s);
  cairo_line_to(cr, cx + s, cy - dir * s * 0.6);
  cairo_line_to(cr, cx - s, cy - dir * s * 0.6);
  cairo_close_path(cr);
  source(cr, kPaper);
  cairo_fill(cr);
}

}  // namespace

std::vector<Recipe> bannerRecipes() {
  return {
      {"turn_banner", 1400, 240, 0, turnBanner},
      {"button_close", 88, 88, 0, closeButton},
      {"personality_mark", 64, 64, 0, personalityMark},
  };
}

}  // namespace artgen
