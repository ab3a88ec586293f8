// The palette: rice paper, ink, jade and old gold, as in a scroll painting of misty peaks.
#include "recipes.h"

#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double h, double r0, double g0, double b0, double r1, double g1, double b1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, r0, g0, b0);
  cairo_pattern_add_color_stop_rgb(p, 1, r1, g1, b1);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void paperPanel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 3, 3, w - 6, h - 6, 14);
  verticalGradient(cr, h, 0.96, 0.92, 0.82, 0.89, 0.83, 0.69);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.22, 0.18, 0.14);
  cairo_stroke(cr);
  roundedRect(cr, 10, 10, w - 20, h - 20, 9);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 0.72, 0.56, 0.24, 0.9);
  cairo_stroke(cr);
}

void jadeButton(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 12);
  verticalGradient(cr, h, 0.36, 0.66, 0.56, 0.13, 0.40, 0.33);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, 0.80, 0.66, 0.33);
  cairo_stroke(cr);
  roundedRect(cr, 7, 6, w - 14, h / 2.0 - 6, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
}

void barGroove(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
  cairo_set_source_rgba(cr, 0.12, 0.10, 0.09, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgb(cr, 0.55, 0.44, 0.22);
  cairo_stroke(cr);
}

// Square ends: the bar is cut by its fill amount, not stretched.
void barFill(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  verticalGradient(cr, h, 0.92, 0.38, 0.30, 0.62, 0.12, 0.10);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 2, w, h / 2.0 - 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
}

void listItem(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1, 1, w - 2, h - 2, 8);
  cairo_set_source_rgba(cr, 1, 0.98, 0.92, 0.92);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 0.35, 0.28, 0.2, 0.8);
  cairo_stroke(cr);
}

// Layered ridges fading into mist, darker towards the front.
void mistyPeaks(cairo_t* cr, int w, int h) {
  verticalGradient(cr, h, 0.86, 0.90, 0.90, 0.97, 0.95, 0.89);
  cairo_paint(cr);
  const double shades[] = {0.78, 0.62, 0.45, 0.28};
  for (int layer = 0; layer < 4; ++layer) {
    const double base = h * (0.55 + 0.12 * layer);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) {
      const double t = static_cast<double>(x) / w;
      const double ridge = std::sin(t * (5 + layer * 2) + layer * 1.7) * 0.5 + std::sin(t * (13 + layer * 3)) * 0.18 +
                           std::pow(std::max(0.0, 1 - std::abs(t - (0.3 + 0.15 * layer)) * 4), 2) * 1.1;
      cairo_line_to(cr, x, base - ridge * h * (0.16 - 0.025 * layer));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    const double s = shades[layer];
    cairo_set_source_rgba(cr, s * 0.9, s, s * 0.95, 0.92);
    cairo_fill(cr);
  }
}

// A peak above a band of clouds inside a jade ring: the game's emblem.
void cloudEmblem(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 6;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.97, 0.94, 0.86, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 0.18, 0.45, 0.37);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.35);
  cairo_line_to(cr, cx - r * 0.12, cy - r * 0.62);
  cairo_line_to(cr, cx + r * 0.05, cy - r * 0.4);
  cairo_line_to(cr, cx + r * 0.22, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.72, cy + r * 0.35);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.2, 0.22, 0.24);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double y = cy + r * (0.2 + 0.14 * i), x0 = cx - r * (0.75 - 0.12 * i);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + r * 0.3, y - r * 0.18, x0 + r * 0.6, y + r * 0.12, x0 + r * (1.2 - 0.2 * i), y - r * 0.02);
    cairo_set_source_rgba(cr, 0.98, 0.97, 0.95, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.4, 0.55, 0.55, 1);
    cairo_stroke(cr);
  }
}

}  // namespace

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> all = {
      {"panel_paper", 96, 96, 28, paperPanel},
      {"button_jade", 64, 64, 22, jadeButton},
      {"bar_groove", 48, 24, 11, barGroove},
      {"bar_fill", 48, 24, 0, barFill},
      {"list_item", 48, 48, 14, listItem},
      {"bg_misty_peaks", 960, 540, 0, mistyPeaks},
      {"emblem_cloudpeak", 256, 256, 0, cloudEmblem},
  };
  return all;
}

}  // namespace artgen
