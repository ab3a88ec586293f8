// What a card face shows besides its frame: the cost orb, the select glows (green: it can be paid;
// red, with a torn edge, so that not only the colour tells: it cannot), the veil over a card not yet
// obtained and the embers of its dissolve.
#include <cmath>

#include "card_face_geometry.h"
#include "icon_ink.h"
#include "recipes.h"

namespace artgen::cardface {

namespace {

constexpr double kGlowMargin = 24;  // the glows reach this far beyond the face

// A dark orb of qi in a gold ring; the cost is written on it.
void costOrb(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 5;
  glow(cr, cx, cy, r + 4, kInk, 0.5, {0.8, 0.6});
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.30, 0.58, 0.50);
  cairo_pattern_add_color_stop_rgb(body, 0.55, kJade.r * 0.55, kJade.g * 0.55, kJade.b * 0.55);
  cairo_pattern_add_color_stop_rgb(body, 1, kInk.r, kInk.g, kInk.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, body);
  cairo_pattern_destroy(body);
  cairo_fill_preserve(cr);
  source(cr, kGold);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 6, 0.2 * kPi, 0.8 * kPi);
  source(cr, kGold, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A soft halo round the face's outline; `torn` adds short teeth pointing out of it.
void selectGlow(cairo_t* cr, int w, int h, const Params& p) {
  const Rgb c = ink::hsl(p.number("hue", 150), 0.75, 0.55);
  const bool torn = p.number("torn", 0) != 0;
  const double x0 = kGlowMargin, y0 = kGlowMargin, fw = w - 2 * kGlowMargin, fh = h - 2 * kGlowMargin;
  ink::blurred(cr, w, h, 12, [&](cairo_t* g) {
    roundedRect(g, x0 - 4, y0 - 4, fw + 8, fh + 8, kCorner + 4);
    source(g, c, 0.95);
    cairo_set_line_width(g, 16);
    cairo_stroke(g);
  });
  roundedRect(cr, x0 - 3, y0 - 3, fw + 6, fh + 6, kCorner + 3);
  source(cr, mix(c, {1, 1, 1}, 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (!torn) return;
  // teeth every 24 pixels along the straight edges
  source(cr, c);
  auto tooth = [&](double x, double y, double nx, double ny) {
    cairo_move_to(cr, x - ny * 5, y + nx * 5);
    cairo_line_to(cr, x + nx * 16, y + ny * 16);
    cairo_line_to(cr, x + ny * 5, y - nx * 5);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  for (double x = x0 + 30; x < x0 + fw - 24; x += 24) {
    tooth(x, y0 - 3, 0, -1);
    tooth(x, y0 + fh + 3, 0, 1);
  }
  for (double y = y0 + 30; y < y0 + fh - 24; y += 24) {
    tooth(x0 - 3, y, -1, 0);
    tooth(x0 + fw + 3, y, 1, 0);
  }
}

// Mist veiling the picture and the text of a card not yet obtained, with a question in a seal.
void unknownVeil(cairo_t* cr, int w, int h) {
  roundedRect(cr, 0, 0, w, h, 10);
  verticalGradient(cr, h, 0.52, 0.56, 0.56, 0.30, 0.33, 0.34);
  cairo_fill(cr);
  ink::Rng rng(0x0f09);
  cairo_save(cr);
  roundedRect(cr, 0, 0, w, h, 10);
  cairo_clip(cr);
  ink::blurred(cr, w, h, 10, [&](cairo_t* g) {
    for (int i = 0; i < 9; ++i) {
      ink::cloudPath(g, rng.range(10, w - 10), rng.range(10, h - 10), rng.range(18, 30));
      cairo_set_source_rgba(g, 0.85, 0.88, 0.87, 0.45);
      cairo_fill(g);
    }
  });
  cairo_restore(cr);
  const double cx = w / 2.0, cy = h * 0.45, r = w * 0.22;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, kInk, 0.75);
  cairo_fill_preserve(cr);
  source(cr, kPaper, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, r * 1.5);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "?", &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  source(cr, kPaper);
  cairo_show_text(cr, "?");
}

// Embers and ash rising from the face's edge while it burns away.
void dissolveEmbers(cairo_t* cr, int w, int h) {
  ink::Rng rng(0xe3be);
  const double x0 = kGlowMargin, y0 = kGlowMargin, fw = w - 2 * kGlowMargin, fh = h - 2 * kGlowMargin;
  ink::blurred(cr, w, h, 14, [&](cairo_t* g) {
    roundedRect(g, x0, y0, fw, fh, kCorner);
    source(g, {0.95, 0.55, 0.18}, 0.8);
    cairo_set_line_width(g, 14);
    cairo_stroke(g);
  });
  for (int i = 0; i < 90; ++i) {
    // most embers on the edge, the rest drifting over the face
    const double t = rng.unit();
    double x, y;
    if (i % 3 == 0) {
      x = rng.range(x0, x0 + fw);
      y = rng.range(y0, y0 + fh);
    } else {
      const double perimeter = 2 * (fw + fh), s = t * perimeter;
      x = s < fw ? x0 + s : s < fw + fh ? x0 + fw : s < 2 * fw + fh ? x0 + (2 * fw + fh - s) : x0;
      y = s < fw ? y0 : s < fw + fh ? y0 + (s - fw) : s < 2 * fw + fh ? y0 + fh : y0 + (perimeter - s);
      x += rng.range(-8, 8);
      y += rng.range(-8, 8);
    }
    const double r = rng.range(1.5, 4.5);
    glow(cr, x, y, r * 3, {1.0, 0.62, 0.2}, 0.5, {0.3, 0.6});
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1.0, 0.93, 0.7, 0.95);
    cairo_fill(cr);
  }
}

}  // namespace

std::vector<Recipe> cardMarkRecipes() {
  const int glowW = kWidth + 2 * static_cast<int>(kGlowMargin), glowH = kHeight + 2 * static_cast<int>(kGlowMargin);
  return {
      {"card_cost_orb", 88, 88, 0, costOrb},
      {"card_select_glow", glowW, glowH, 0, selectGlow},
      {"card_unknown_veil", static_cast<int>(kTextPanel.w), 336, 0, unknownVeil},
      {"card_dissolve_embers", glowW, glowH, 0, dissolveEmbers},
  };
}

}  // namespace artgen::cardface
