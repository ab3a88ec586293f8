// The loot screen's pieces: the plate of a record item (an elixir or a magic weapon in a list), the
// frames of the loot entries (an ink plate, and a violet one for a boss's magic weapon pick) and
// the entry icons: spirit stones, a fan of face-down cards and a veiled treasure, the last two
// marked with a question seal, since what they hold is chosen later.
#include <algorithm>
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.11, 0.16, 0.15};
constexpr Rgb kGold{0.79, 0.64, 0.29};
constexpr Rgb kPaper{0.95, 0.92, 0.85};
constexpr Rgb kJade{0.20, 0.47, 0.38};
constexpr Rgb kViolet{0.36, 0.22, 0.46};

// Small gold squares turned on end at the four corners, `inset` in from the edges.
void cornerMarks(cairo_t* cr, int w, int h, double inset, double size) {
  for (const Pt c : {Pt{inset, inset}, Pt{w - inset, inset}, Pt{inset, h - inset}, Pt{w - inset, h - inset}}) {
    cairo_move_to(cr, c.x, c.y - size);
    cairo_line_to(cr, c.x + size, c.y);
    cairo_line_to(cr, c.x, c.y + size);
    cairo_line_to(cr, c.x - size, c.y);
    cairo_close_path(cr);
  }
  source(cr, kGold);
  cairo_fill(cr);
}

// A rounded rule `by` in from the edges.
void rule(cairo_t* cr, int w, int h, double by, double radius, double width, Rgb c, double alpha = 1) {
  roundedRect(cr, by, by, w - 2 * by, h - 2 * by, radius);
  cairo_set_line_width(cr, width);
  source(cr, c, alpha);
  cairo_stroke(cr);
}

// Warm paper with a jade double rule, for an item shown in a list.
void itemPlate(cairo_t* cr, int w, int h) {
  roundedRect(cr, 3, 3, w - 6, h - 6, 12);
  cairo_pattern_t* paper = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(paper, 0, kPaper.r, kPaper.g, kPaper.b);
  cairo_pattern_add_color_stop_rgb(paper, 1, 0.88, 0.84, 0.74);
  cairo_set_source(cr, paper);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  rule(cr, w, h, 3, 12, 4, kInk, 0.85);
  rule(cr, w, h, 12, 6, 2.5, kJade);
  cornerMarks(cr, w, h, 12, 5);
}

// A dark lacquer plate with a gold hairline, washed with `tint` from the left, where the icon sits.
void entryPlate(cairo_t* cr, int w, int h, Rgb tint) {
  roundedRect(cr, 3, 3, w - 6, h - 6, 14);
  source(cr, kInk, 0.94);
  cairo_fill_preserve(cr);
  cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(wash, 0, tint.r, tint.g, tint.b, 0.75);
  cairo_pattern_add_color_stop_rgba(wash, 0.5, tint.r, tint.g, tint.b, 0.25);
  cairo_pattern_add_color_stop_rgba(wash, 1, tint.r, tint.g, tint.b, 0.05);
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
  rule(cr, w, h, 3, 14, 4, kGold, 0.9);
  rule(cr, w, h, 11, 8, 1.5, kGold, 0.45);
  cornerMarks(cr, w, h, 11, 4);
}

void lootEntry(cairo_t* cr, int w, int h) { entryPlate(cr, w, h, kJade); }
void weaponPickEntry(cairo_t* cr, int w, int h) { entryPlate(cr, w, h, kViolet); }

// A round seal with a question mark in the lower right corner of an icon.
void questionSeal(cairo_t* cr, int w, int h) {
  const double r = w * 0.17, cx = w - r - 4, cy = h - r - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, {0.72, 0.16, 0.12});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kPaper);
  cairo_stroke(cr);
  cairo_set_line_width(cr, r * 0.28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy - r * 0.22, r * 0.36, -kPi * 0.95, kPi * 0.25);
  cairo_line_to(cr, cx, cy + r * 0.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + r * 0.58, r * 0.1, 0, 2 * kPi);
  cairo_fill(cr);
}

// One gold coin with a square hole, shaded from the top left.
void coin(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(shade, 0, 1.0, 0.92, 0.62);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.70, 0.50, 0.18);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_line_width(cr, r * 0.09);
  source(cr, {0.45, 0.30, 0.08});
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * kPi);
  cairo_set_line_width(cr, r * 0.05);
  source(cr, {0.55, 0.38, 0.12}, 0.8);
  cairo_stroke(cr);
  const double s = r * 0.26;
  cairo_rectangle(cr, cx - s, cy - s, 2 * s, 2 * s);
  source(cr, kInk);
  cairo_fill(cr);
}

// Spirit stones: three coins heaped, a glint over the top one.
void coinsIcon(cairo_t* cr, int w, int h) {
  const double r = std::min(w, h) * 0.26;
  coin(cr, w * 0.34, h * 0.64, r);
  coin(cr, w * 0.66, h * 0.62, r);
  coin(cr, w * 0.5, h * 0.38, r);
  glow(cr, w * 0.42, h * 0.28, r * 0.5, {1, 1, 0.9}, 0.8, {0.3, 0.6});
}

// Three cards face down in a fan.
void randomCardIcon(cairo_t* cr, int w, int h) {
  const double cw = w * 0.42, ch = h * 0.6;
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.46 + i * w * 0.1, h * 0.58);
    cairo_rotate(cr, i * 0.32);
    roundedRect(cr, -cw / 2, -ch / 2, cw, ch, 6);
    source(cr, i == 0 ? kJade : mix(kJade, kInk, 0.45));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    source(cr, kGold);
    cairo_stroke(cr);
    ellipse(cr, 0, 0, cw * 0.2, ch * 0.14);
    cairo_set_line_width(cr, 2);
    source(cr, kPaper, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  questionSeal(cr, w, h);
}

// A treasure gourd in a violet glow, its outline only, as if still veiled.
void randomWeaponIcon(cairo_t* cr, int w, int h) {
  glow(cr, w * 0.46, h * 0.52, w * 0.44, {0.62, 0.44, 0.86}, 0.7, {0.5, 0.5});
  const double cx = w * 0.46;
  cairo_arc(cr, cx, h * 0.34, w * 0.13, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, h * 0.62, w * 0.22, 0, 2 * kPi);
  source(cr, kViolet);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  source(cr, kGold);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - w * 0.04, h * 0.14, w * 0.08, h * 0.08);
  source(cr, kGold);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.14, h * 0.46);
  cairo_curve_to(cr, cx - w * 0.05, h * 0.5, cx + w * 0.05, h * 0.5, cx + w * 0.14, h * 0.46);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  questionSeal(cr, w, h);
}

}  // namespace

std::vector<Recipe> lootRecipes() {
  return {
      {"item_plate", 96, 96, 30, itemPlate},
      {"bg_tishikuang_10", 96, 96, 30, lootEntry},
      {"bg_tishikuang_10_1", 96, 96, 30, weaponPickEntry},
      {"ico_zd_tongbi", 128, 128, 0, coinsIcon},
      {"ico_zd_suiji", 128, 128, 0, randomCardIcon},
      {"ico_zd_suijifabao", 128, 128, 0, randomWeaponIcon},
  };
}

}  // namespace artgen
