// The treasure and shop screens: a chest in a cleft of the rock, the card backs of its talismans and
// their turned faces, a market counter under lanterns, price tags, the seal of a good sold or taken.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"
#include "scenery_kit.h"

namespace artgen {

namespace {

using scenery::Rng;

constexpr Rgb kGold{0.79, 0.64, 0.29};
constexpr Rgb kInkDark{0.11, 0.16, 0.15};
constexpr Rgb kPaper{0.94, 0.91, 0.85};
constexpr Rgb kCinnabar{0.72, 0.2, 0.16};

void strokeRound(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c, double width) {
  roundedRect(cr, x, y, w, h, r);
  source(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Misty rock walls closing in on a hollow; the chest's light warms its floor.
void treasureScene(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  scenery::backdrop(cr, w, h, {{0.62, 0.66, 0.64}, {0.86, 0.86, 0.8}, {0.42, 0.46, 0.44}, {0.3, 0.32, 0.28}, 0.62},
                    seed);
  glow(cr, w * 0.5, h * 0.62, h * 0.45, {1, 0.86, 0.5}, 0.45, scenery::kGlowFalloff);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? w * 0.06 : w * 0.94;
    scenery::rock(cr, x, h * 1.02, w * 0.34, h * 0.9, {0.16, 0.18, 0.17}, 0.97, rng);
    scenery::pine(cr, side == 0 ? w * 0.2 : w * 0.8, h * 0.42, h * 0.3, side == 0 ? 0.6 : -0.6, {0.12, 0.16, 0.13},
                  0.9, rng);
  }
  scenery::mist(cr, w, h * 0.78, h * 0.14, {0.95, 0.94, 0.9}, 0.5, seed + 3);
  scenery::finish(cr, w, h, seed);
}

// A lacquered chest with gold corners and a broken lock, light spilling from under its lid.
void treasureChest(cairo_t* cr, int w, int h) {
  glow(cr, w * 0.5, h * 0.45, w * 0.5, {1, 0.88, 0.55}, 0.55, scenery::kGlowFalloff);
  const double x = w * 0.12, y = h * 0.38, bw = w * 0.76, bh = h * 0.5;
  roundedRect(cr, x, y, bw, bh, 14);
  verticalGradient(cr, h, 0.55, 0.16, 0.12, 0.3, 0.08, 0.07);
  cairo_fill_preserve(cr);
  source(cr, kInkDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // the lid, lifted a little
  cairo_move_to(cr, x - 6, y + 4);
  cairo_curve_to(cr, x + bw * 0.1, y - h * 0.26, x + bw * 0.9, y - h * 0.26, x + bw + 6, y + 4);
  cairo_close_path(cr);
  source(cr, {0.46, 0.12, 0.1});
  cairo_fill_preserve(cr);
  source(cr, kInkDark);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y - 2, bw, 12);
  source(cr, {1, 0.9, 0.6}, 0.85);
  cairo_fill(cr);
  for (const double fx : {x + 10.0, x + bw - 34}) {  // gold corner bands
    cairo_rectangle(cr, fx, y + 12, 24, bh - 24);
    source(cr, kGold);
    cairo_fill(cr);
  }
  ellipse(cr, w * 0.5, y + bh * 0.36, 26, 30);
  source(cr, kGold);
  cairo_fill(cr);
  ellipse(cr, w * 0.5, y + bh * 0.36, 8, 12);
  source(cr, kInkDark);
  cairo_fill(cr);
}

// Card back number n: the same paper and gold rim, each its own hue and emblem.
void treasureBack(cairo_t* cr, int w, int h, const Params& p) {
  const int n = static_cast<int>(p.number("n", 0));
  const Rgb hues[] = {{0.3, 0.35, 0.4}, {0.18, 0.42, 0.34}, {0.2, 0.3, 0.5},  {0.5, 0.2, 0.18},
                      {0.4, 0.3, 0.5},  {0.45, 0.36, 0.16}, {0.16, 0.36, 0.42}, {0.55, 0.16, 0.28}};
  const Rgb hue = hues[((n % 8) + 8) % 8];
  roundedRect(cr, 6, 6, w - 12, h - 12, 20);
  source(cr, mix(hue, kInkDark, 0.35));
  cairo_fill(cr);
  strokeRound(cr, 6, 6, w - 12, h - 12, 20, kGold, 6);
  strokeRound(cr, 22, 22, w - 44, h - 44, 12, mix(kGold, hue, 0.3), 2.5);
  const double cx = w / 2.0, cy = h / 2.0;
  glow(cr, cx, cy, w * 0.4, mix(hue, {1, 1, 1}, 0.4), 0.5, scenery::kGlowFalloff);
  source(cr, kGold, 0.95);
  cairo_set_line_width(cr, 4);
  const int points = 3 + n;  // the emblem: a star of 3 to 10 points in a ring
  for (int k = 0; k < points; ++k) {
    const double a = 2 * kPi * k / points - kPi / 2, b = 2 * kPi * (k + 0.5) / points - kPi / 2;
    const double r = w * 0.28;
    if (k == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + r * 0.45 * std::cos(b), cy + r * 0.45 * std::sin(b));
  }
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, w * 0.36, 0, 2 * kPi);
  cairo_stroke(cr);
  for (const double fy : {40.0, h - 40.0}) {  // cloud scrolls at top and bottom
    cairo_arc(cr, cx - 18, fy, 12, 0, 2 * kPi);
    cairo_arc(cr, cx + 18, fy, 12, 0, 2 * kPi);
    cairo_stroke(cr);
  }
}

// The turned face: pale paper under the same gold rim.
void treasureFront(cairo_t* cr, int w, int h) {
  roundedRect(cr, 6, 6, w - 12, h - 12, 20);
  verticalGradient(cr, h, 0.97, 0.94, 0.87, 0.9, 0.84, 0.72);
  cairo_fill(cr);
  strokeRound(cr, 6, 6, w - 12, h - 12, 20, kGold, 6);
  strokeRound(cr, 20, 20, w - 40, h - 40, 12, {0.6, 0.5, 0.3}, 1.5);
}

void takeRibbon(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, w, 4);
  cairo_line_to(cr, w - 16, h / 2.0);
  cairo_line_to(cr, w, h - 4);
  cairo_line_to(cr, 0, h - 4);
  cairo_line_to(cr, 16, h / 2.0);
  cairo_close_path(cr);
  verticalGradient(cr, h, 0.25, 0.55, 0.44, 0.12, 0.36, 0.28);
  cairo_fill_preserve(cr);
  source(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A round red seal with a tick: done, told by its shape as well as its colour.
void finishSeal(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, kCinnabar, 0.92);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.42, cy);
  cairo_line_to(cr, cx - r * 0.1, cy + r * 0.32);
  cairo_line_to(cr, cx + r * 0.46, cy - r * 0.34);
  cairo_set_line_width(cr, 16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void crystal(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x + s * 0.55, y - s * 0.2);
  cairo_line_to(cr, x + s * 0.35, y + s * 0.6);
  cairo_line_to(cr, x - s * 0.35, y + s * 0.6);
  cairo_line_to(cr, x - s * 0.55, y - s * 0.2);
  cairo_close_path(cr);
  source(cr, c);
  cairo_fill_preserve(cr);
  source(cr, kInkDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y - s * 0.8);
  cairo_line_to(cr, x - s * 0.2, y + s * 0.4);
  source(cr, {1, 1, 1}, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Spirit stones heaped and glowing.
void spiritStones(cairo_t* cr, int w, int h) {
  glow(cr, w * 0.5, h * 0.55, w * 0.45, {0.6, 0.95, 0.85}, 0.6, scenery::kGlowFalloff);
  crystal(cr, w * 0.32, h * 0.62, w * 0.2, {0.36, 0.72, 0.62});
  crystal(cr, w * 0.68, h * 0.64, w * 0.18, {0.3, 0.62, 0.7});
  crystal(cr, w * 0.5, h * 0.48, w * 0.26, {0.45, 0.82, 0.7});
}

// Three cards fanned out: a card to choose.
void cardChoice(cairo_t* cr, int w, int h) {
  glow(cr, w * 0.5, h * 0.5, w * 0.45, {1, 0.9, 0.6}, 0.5, scenery::kGlowFalloff);
  const double angles[] = {-0.35, 0.35, 0};
  for (const double a : angles) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.86);
    cairo_rotate(cr, a);
    roundedRect(cr, -w * 0.18, -h * 0.68, w * 0.36, h * 0.6, 8);
    source(cr, a == 0 ? kPaper : mix(kPaper, {0.5, 0.45, 0.4}, 0.3));
    cairo_fill_preserve(cr);
    source(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 0.3);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "?", &e);
  cairo_move_to(cr, w * 0.5 - e.width / 2 - e.x_bearing, h * 0.5 - e.height / 2 - e.y_bearing);
  source(cr, kInkDark);
  cairo_show_text(cr, "?");
}

// Lanterns over a market hall; the dark wooden counter along the bottom.
void shopCounter(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  Rng rng(seed);
  scenery::backdrop(cr, w, h, {{0.78, 0.76, 0.7}, {0.94, 0.9, 0.8}, {0.5, 0.5, 0.46}, {0.4, 0.38, 0.32}, 0.55}, seed);
  scenery::pavilion(cr, w * 0.5, h * 0.62, w * 0.7, 2, {0.16, 0.13, 0.12}, {0.62, 0.16, 0.1}, 1);
  for (int k = 0; k < 6; ++k) {  // lanterns on a line
    const double x = w * (0.12 + 0.152 * k), y = h * 0.16 + std::sin(k * 1.3) * 8;
    glow(cr, x, y, 46, {1, 0.7, 0.35}, 0.5, scenery::kGlowFalloff);
    ellipse(cr, x, y, 16, 22);
    source(cr, kCinnabar);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, h * 0.13);
  cairo_curve_to(cr, w * 0.3, h * 0.19, w * 0.7, h * 0.19, w, h * 0.13);
  source(cr, kInkDark, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
  verticalGradient(cr, h, 0.36, 0.22, 0.14, 0.2, 0.12, 0.08);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.8, w, 8);
  source(cr, kGold, 0.8);
  cairo_fill(cr);
  scenery::finish(cr, w, h, seed);
}

// The frame a good stands in: dark wood with a gold line, nine-sliced.
void goodsSlot(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 12);
  verticalGradient(cr, h, 0.98, 0.95, 0.88, 0.9, 0.85, 0.74);
  cairo_fill_preserve(cr);
  source(cr, {0.32, 0.2, 0.12});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  strokeRound(cr, 8, 8, w - 16, h - 16, 7, kGold, 1.5);
}

// A paper tag with a spirit stone at its left, where the price is written.
void priceTag(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, 14, 2);
  cairo_line_to(cr, w - 2, 2);
  cairo_line_to(cr, w - 2, h - 2);
  cairo_line_to(cr, 14, h - 2);
  cairo_line_to(cr, 2, h / 2.0);
  cairo_close_path(cr);
  source(cr, kInkDark, 0.92);
  cairo_fill_preserve(cr);
  source(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  crystal(cr, 36, h / 2.0 + 2, h * 0.36, {0.4, 0.78, 0.66});
}

// A brush striking a card out.
void removalBrush(cairo_t* cr, int w, int h) {
  roundedRect(cr, w * 0.22, h * 0.12, w * 0.5, h * 0.72, 8);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  source(cr, kInkDark);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.14, h * 0.8);
  cairo_line_to(cr, w * 0.86, h * 0.2);
  source(cr, kCinnabar);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> rewardScreenRecipes() {
  return {
      {"bg_treasure_scene", 1280, 720, 0, treasureScene},
      {"treasure_chest", 560, 420, 0, treasureChest},
      {"treasure_back", 300, 420, 0, treasureBack},
      {"treasure_card_front", 300, 420, 0, treasureFront},
      {"treasure_take_ribbon", 232, 56, 0, takeRibbon},
      {"seal_finish", 210, 210, 0, finishSeal},
      {"spirit_stones", 200, 200, 0, spiritStones},
      {"card_choice", 200, 200, 0, cardChoice},
      {"bg_shop_counter", 1280, 720, 0, shopCounter},
      {"shop_goods_slot", 64, 64, 22, goodsSlot},
      {"shop_price_tag", 176, 52, 0, priceTag},
      {"shop_removal_brush", 112, 112, 0, removalBrush},
  };
}

}  // namespace artgen
