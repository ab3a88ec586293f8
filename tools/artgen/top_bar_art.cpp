// The top bar of a run: its lacquer band, the personality hexagon (ground, six sectors drawn one
// each so that a sector can grow out of the centre, and the rim over them), the frames of the
// elixir and magic weapon slots, the empty elixir slot and the bar's small signs.
#include <cmath>
#include <string>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.11, 0.16, 0.15};
constexpr Rgb kGold{0.79, 0.64, 0.29};
constexpr Rgb kJade{0.18, 0.48, 0.37};
constexpr Rgb kCinnabar{0.72, 0.20, 0.16};
constexpr Rgb kPaper{0.94, 0.91, 0.85};
constexpr Rgb kViolet{0.45, 0.30, 0.62};

// A point `r` from the centre at `angle` radians clockwise from the top.
Pt polar(double cx, double cy, double r, double angle) { return {cx + r * std::sin(angle), cy - r * std::cos(angle)}; }

// The hexagon's corners sit between the sectors, whose middles point up, up-right, ... clockwise.
void hexagonPath(cairo_t* cr, double cx, double cy, double r) {
  for (int k = 0; k < 6; ++k) {
    const Pt p = polar(cx, cy, r, kPi / 6 + k * kPi / 3);
    if (k == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

double hexRadius(int w) { return w / 2.0 - 6; }

// The chart's ground: dark ink with the rings at a third and two thirds of the scale.
void hexGround(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = hexRadius(w);
  hexagonPath(cr, cx, cy, r);
  source(cr, kInk, 0.9);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  for (const double share : {1 / 3.0, 2 / 3.0}) {
    hexagonPath(cr, cx, cy, r * share);
    source(cr, kPaper, 0.22);
    cairo_stroke(cr);
  }
}

// Sector `sector` alone: the positive direction of an axis in jade, the negative one in violet
// with hatching, so that the two read apart without their colours.
void hexSector(cairo_t* cr, int w, int h, const Params& p) {
  const int sector = static_cast<int>(p.number("sector", 0));
  const double cx = w / 2.0, cy = h / 2.0, r = hexRadius(w), middle = sector * kPi / 3;
  const Pt a = polar(cx, cy, r, middle - kPi / 6), b = polar(cx, cy, r, middle + kPi / 6);
  auto wedge = [&] {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
  };
  const bool positive = sector < 3;
  wedge();
  cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  const Rgb tint = positive ? kJade : kViolet;
  const Rgb light = mix(tint, kPaper, 0.45);
  cairo_pattern_add_color_stop_rgba(fill, 0, tint.r, tint.g, tint.b, 0.85);
  cairo_pattern_add_color_stop_rgba(fill, 1, light.r, light.g, light.b, 0.95);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  if (!positive) {
    cairo_save(cr);
    wedge();
    cairo_clip(cr);
    cairo_set_line_width(cr, 2);
    source(cr, kInk, 0.45);
    for (int i = -w; i < w; i += 9) {
      cairo_move_to(cr, i, 0);
      cairo_line_to(cr, i + h, h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  wedge();
  cairo_set_line_width(cr, 1.5);
  source(cr, positive ? kPaper : kGold, 0.8);
  cairo_stroke(cr);
}

// The rim over the sectors: a gold edge and the spokes between the sectors.
void hexRim(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = hexRadius(w);
  cairo_set_line_width(cr, 1.2);
  source(cr, kGold, 0.6);
  for (int k = 0; k < 6; ++k) {
    const Pt p = polar(cx, cy, r, kPi / 6 + k * kPi / 3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
  hexagonPath(cr, cx, cy, r);
  cairo_set_line_width(cr, 4);
  source(cr, kGold);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 3.5, 0, 2 * kPi);
  source(cr, kGold);
  cairo_fill(cr);
}

// The bar: a dark lacquer band with a gold hairline along its foot; nine-sliced.
void barBand(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h - 6);
  verticalGradient(cr, h, 0.16, 0.21, 0.20, 0.08, 0.11, 0.10);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 6, w, 6);
  source(cr, kInk, 0.55);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 8, w, 2.5);
  source(cr, kGold, 0.9);
  cairo_fill(cr);
}

// A slot's frame: round for elixirs, a rounded square for magic weapons; nine-sliced by none.
void slotFrame(cairo_t* cr, int w, int h, const Params& p) {
  const bool round = p.text("shape", "round") == "round";
  if (round)
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 3, 0, 2 * kPi);
  else
    roundedRect(cr, 3, 3, w - 6, h - 6, w * 0.18);
  source(cr, kInk, 0.75);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  cairo_stroke(cr);
}

// An empty elixir slot: the outline of a gourd in faint ink, so it reads as "nothing here".
void emptyElixir(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  cairo_arc(cr, cx, h * 0.36, w * 0.14, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, h * 0.64, w * 0.22, 0, 2 * kPi);
  cairo_set_line_width(cr, 3);
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  source(cr, kPaper, 0.45);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_move_to(cr, cx - w * 0.05, h * 0.18);
  cairo_line_to(cr, cx + w * 0.05, h * 0.18);
  cairo_stroke(cr);
}

// HP: a peach of longevity; money: a square-holed coin; both on the bar beside their numbers.
void hpSign(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h * 0.56;
  cairo_move_to(cr, cx, h * 0.9);
  cairo_curve_to(cr, w * 0.02, h * 0.62, w * 0.18, h * 0.16, cx, h * 0.3);
  cairo_curve_to(cr, w * 0.82, h * 0.16, w * 0.98, h * 0.62, cx, h * 0.9);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - w * 0.1, cy - h * 0.1, 2, cx, cy, w * 0.45);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.98, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgb(body, 1, kCinnabar.r, kCinnabar.g, kCinnabar.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, 2);
  source(cr, kInk);
  cairo_stroke(cr);
  ellipse(cr, cx + w * 0.16, h * 0.2, w * 0.14, h * 0.06, -0.5);
  source(cr, kJade);
  cairo_fill(cr);
}

void moneySign(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_rectangle(cr, cx - r * 0.28, cy - r * 0.28, r * 0.56, r * 0.56);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  source(cr, kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, kInk);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  source(cr, kInk, 0.4);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The settings button: a gear of eight teeth; the deck button: three fanned cards.
void settingsSign(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.36;
  for (int k = 0; k < 16; ++k) {
    const double rr = (k % 2) ? r : r * 1.25, a0 = k * kPi / 8, a1 = (k + 1) * kPi / 8;
    const Pt p0 = polar(cx, cy, rr, a0), p1 = polar(cx, cy, rr, a1);
    if (k == 0) cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, kInk);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void deckSign(cairo_t* cr, int w, int h) {
  const double angles[] = {-0.3, 0, 0.3};
  for (const double angle : angles) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.62);
    cairo_rotate(cr, angle);
    roundedRect(cr, -w * 0.19, -h * 0.46, w * 0.38, h * 0.56, w * 0.05);
    source(cr, kPaper);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    source(cr, kJade);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<Recipe> topBarRecipes() {
  return {
      {"top_bar_band", 64, 64, 16, barBand},
      {"personality_hex_ground", 128, 128, 0, hexGround},
      {"personality_hex_sector", 128, 128, 0, hexSector},
      {"personality_hex_rim", 128, 128, 0, hexRim},
      {"top_slot_frame", 96, 96, 0, slotFrame},
      {"icon_elixrs_empty", 96, 96, 0, emptyElixir},
      {"top_sign_hp", 64, 64, 0, hpSign},
      {"top_sign_money", 64, 64, 0, moneySign},
      {"top_sign_settings", 64, 64, 0, settingsSign},
      {"top_sign_deck", 64, 64, 0, deckSign},
  };
}

}  // namespace artgen
