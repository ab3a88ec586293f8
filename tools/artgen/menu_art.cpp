// The settings and pause panels, the help scroll, and the skins of sliders and drop-downs: rice
// paper framed in ink with old-gold corners, jade for what is filled or chosen.
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.13, 0.11, 0.09};
constexpr Rgb kGold{0.76, 0.60, 0.27};
constexpr Rgb kJade{0.18, 0.50, 0.41};

// A gold bracket in each corner, `inset` from the edge; the nine-slice border keeps them whole.
void cornerBrackets(cairo_t* cr, int w, int h, double inset, double arm) {
  cairo_set_line_width(cr, 3);
  source(cr, kGold);
  const double xs[] = {inset, w - inset}, ys[] = {inset, h - inset};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      const double x = xs[i], y = ys[j], dx = i ? -arm : arm, dy = j ? -arm : arm;
      cairo_move_to(cr, x + dx, y);
      cairo_line_to(cr, x, y);
      cairo_line_to(cr, x, y + dy);
      cairo_stroke(cr);
    }
}

// Fills the current path with the source set, then strokes its outline in `ring`.
void fillThenRing(cairo_t* cr, Rgb ring, double width) {
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, width);
  source(cr, ring);
  cairo_stroke(cr);
}

// A rounded box filled with one colour and ringed with another.
void ringedBox(cairo_t* cr, int w, int h, double radius, Rgb fill, double fillAlpha, Rgb ring, double ringWidth) {
  roundedRect(cr, ringWidth / 2 + 0.5, ringWidth / 2 + 0.5, w - ringWidth - 1, h - ringWidth - 1, radius);
  source(cr, fill, fillAlpha);
  fillThenRing(cr, ring, ringWidth);
}

void framedPaper(cairo_t* cr, int w, int h, double top, double bottom) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 16);
  verticalGradient(cr, h, 0.97, 0.94, 0.85, top, bottom, 0.70);
  fillThenRing(cr, kInk, 5);
  roundedRect(cr, 13, 13, w - 26, h - 26, 10);
  cairo_set_line_width(cr, 1.5);
  source(cr, kGold, 0.9);
  cairo_stroke(cr);
  cornerBrackets(cr, w, h, 20, 18);
}

void settingsPanel(cairo_t* cr, int w, int h) { framedPaper(cr, w, h, 0.90, 0.84); }
void pausePanel(cairo_t* cr, int w, int h) { framedPaper(cr, w, h, 0.86, 0.80); }

// A hanging scroll: paper between two dark rods.
void helpScroll(cairo_t* cr, int w, int h) {
  roundedRect(cr, 6, 10, w - 12, h - 20, 8);
  verticalGradient(cr, h, 0.98, 0.96, 0.89, 0.93, 0.88, 0.76);
  fillThenRing(cr, kGold, 2);
  for (const double y : {3.0, h - 11.0}) {
    roundedRect(cr, 0, y, w, 8, 4);
    source(cr, kInk);
    cairo_fill(cr);
  }
}

void sliderTrack(cairo_t* cr, int w, int h) {
  ringedBox(cr, w, h, h / 2.0 - 1, mix(kInk, {0.4, 0.36, 0.3}, 0.3), 0.9, kGold, 1.5);
}

void sliderFill(cairo_t* cr, int w, int h) {
  roundedRect(cr, 0, 0, w, h, h / 2.0);
  verticalGradient(cr, h, 0.40, 0.72, 0.60, 0.13, 0.42, 0.34);
  cairo_fill(cr);
  roundedRect(cr, 3, 2, w - 6, h / 2.0 - 2, h / 4.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
}

// A jade bead ringed in gold, with a mark across it so its place reads without colour.
void sliderKnob(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  source(cr, kJade);
  fillThenRing(cr, kGold, 4);
  cairo_set_line_width(cr, 3);
  source(cr, {0.97, 0.94, 0.85});
  cairo_move_to(cr, cx, cy - r * 0.5);
  cairo_line_to(cr, cx, cy + r * 0.5);
  cairo_stroke(cr);
}

void dropdownBox(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  verticalGradient(cr, h, 1.0, 0.98, 0.92, 0.93, 0.89, 0.79);
  fillThenRing(cr, kInk, 2.5);
}

void dropdownList(cairo_t* cr, int w, int h) { ringedBox(cr, w, h, 8, {1.0, 0.98, 0.93}, 1, kGold, 2.5); }

void dropdownArrow(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, w * 0.15, h * 0.3);
  cairo_line_to(cr, w * 0.85, h * 0.3);
  cairo_line_to(cr, w * 0.5, h * 0.78);
  cairo_close_path(cr);
  source(cr, kInk);
  cairo_fill(cr);
}

void dropdownCheck(cairo_t* cr, int w, int h) {
  cairo_set_line_width(cr, w * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, w * 0.15, h * 0.52);
  cairo_line_to(cr, w * 0.42, h * 0.8);
  cairo_line_to(cr, w * 0.86, h * 0.2);
  source(cr, kJade);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> menuRecipes() {
  return {
      {"panel_settings", 128, 128, 44, settingsPanel}, {"panel_pause", 128, 128, 44, pausePanel},
      {"help_scroll", 96, 96, 30, helpScroll},        {"slider_track", 48, 28, 13, sliderTrack},
      {"slider_fill", 48, 16, 7, sliderFill},         {"slider_knob", 64, 64, 0, sliderKnob},
      {"dropdown_box", 64, 64, 20, dropdownBox},      {"dropdown_list", 64, 64, 20, dropdownList},
      {"dropdown_arrow", 48, 48, 0, dropdownArrow},   {"dropdown_check", 48, 48, 0, dropdownCheck},
  };
}

}  // namespace artgen
