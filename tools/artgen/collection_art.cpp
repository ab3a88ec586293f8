// The collection book's pictures: the open book on its desk, the page tabs (the tab shown carries a
// bookmark and a gold edge, so it is told apart by shape as well as colour), the progress fill, the
// detail viewer's arrows and its upgrade toggle.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"
#include "scenery_kit.h"

namespace artgen {

namespace {

using namespace scenery;

constexpr Rgb kPaper{0.94, 0.91, 0.84};
constexpr Rgb kDesk{0.2, 0.16, 0.13};
constexpr Rgb kJade{0.18, 0.48, 0.37};
constexpr Rgb kGold{0.79, 0.64, 0.29};

// A desk in lamp light with the book open flat on it: one wide page, bound on the left with thread
// stitches as the old string-bound books are, a ruled frame round the page and a column for the tabs.
void bookSpread(cairo_t* cr, int w, int h, const Params& p) {
  const unsigned seed = p.seed();
  wash(cr, w, h, mix(kDesk, {0, 0, 0}, 0.3), kDesk);
  glow(cr, w * 0.5, h * 0.35, w * 0.6, {0.9, 0.7, 0.45}, 0.25, kGlowFalloff);
  const double top = h * 0.04, bottom = h * 0.97, left = w * 0.03, right = w * 0.975, binding = w * 0.045;
  roundedRect(cr, left - 12, top - 10, right - left + 24, bottom - top + 20, 16);  // the cover
  source(cr, {0.34, 0.12, 0.1});
  cairo_fill(cr);
  cairo_rectangle(cr, left + binding, top, right - left - binding, bottom - top);
  cairo_pattern_t* shade = cairo_pattern_create_linear(left + binding, 0, right, 0);
  cairo_pattern_add_color_stop_rgb(shade, 0, kPaper.r * 0.8, kPaper.g * 0.78, kPaper.b * 0.74);
  cairo_pattern_add_color_stop_rgb(shade, 0.04, kPaper.r, kPaper.g, kPaper.b);
  cairo_pattern_add_color_stop_rgb(shade, 1, kPaper.r * 0.96, kPaper.g * 0.94, kPaper.b * 0.9);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // the binding: a darker strip with thread stitches over the spine
  cairo_rectangle(cr, left, top, binding, bottom - top);
  source(cr, {0.27, 0.1, 0.08});
  cairo_fill(cr);
  for (int k = 0; k < 6; ++k) {
    const double y = top + (bottom - top) * (0.08 + 0.168 * k);
    cairo_move_to(cr, left + binding * 0.2, y);
    cairo_line_to(cr, left + binding * 1.3, y);
    cairo_arc(cr, left + binding * 0.75, y, 3, 0, 2 * kPi);
  }
  cairo_set_line_width(cr, 3);
  source(cr, {0.86, 0.8, 0.66});
  cairo_stroke(cr);
  // the ruled frame, with the tabs' column set off by a second rule
  const double inner = left + binding + w * 0.02;
  roundedRect(cr, inner, top + 24, right - inner - w * 0.015, bottom - top - 48, 6);
  cairo_move_to(cr, w * 0.225, top + 24);
  cairo_line_to(cr, w * 0.225, bottom - 24);
  source(cr, {0.55, 0.42, 0.3}, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  finish(cr, w, h, seed, 0.2);
}

// A page tab on paper: the tab shown is brighter, edged in gold and carries a cinnabar bookmark on
// its left edge (told apart by shape as well as colour); the others are dull with a thin edge.
void pageTab(cairo_t* cr, int w, int h, const Params& p) {
  const bool on = p.text("state") == "on";
  const double inset = on ? 3 : 2;
  roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 12);
  source(cr, on ? kPaper : mix(kPaper, {0.55, 0.5, 0.42}, 0.3));
  cairo_fill_preserve(cr);
  source(cr, on ? kGold : Rgb{0.42, 0.36, 0.28});
  cairo_set_line_width(cr, on ? 5 : 2);
  cairo_stroke(cr);
  if (!on) return;
  // the bookmark: a ribbon down the left edge with a notched tail below the tab
  cairo_move_to(cr, 6, 0);
  cairo_line_to(cr, 20, 0);
  cairo_line_to(cr, 20, h);
  cairo_line_to(cr, 13, h - 8);
  cairo_line_to(cr, 6, h);
  cairo_close_path(cr);
  source(cr, {0.72, 0.2, 0.16});
  cairo_fill(cr);
}

// The progress bar's fill in jade, so that it reads apart from the HP bars' red.
void progressFill(cairo_t* cr, int, int h, const Params&) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, kJade.r * 1.5, kJade.g * 1.4, kJade.b * 1.4);
  cairo_pattern_add_color_stop_rgb(g, 1, kJade.r, kJade.g, kJade.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// A brush-drawn chevron on a dark round plate, pointing the way the detail viewer pages.
void pageArrow(cairo_t* cr, int w, int h, const Params& p) {
  const double side = p.text("dir") == "left" ? -1 : 1, cx = w / 2.0, cy = h / 2.0;
  ellipse(cr, cx, cy, w * 0.46, h * 0.36);
  source(cr, {0.11, 0.16, 0.15}, 0.85);
  cairo_fill_preserve(cr);
  source(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - side * w * 0.16, cy - h * 0.2);
  cairo_line_to(cr, cx + side * w * 0.18, cy);
  cairo_line_to(cr, cx - side * w * 0.16, cy + h * 0.2);
  cairo_set_line_width(cr, w * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  source(cr, kPaper);
  cairo_stroke(cr);
}

// The upgrade toggle's box: paper with an ink edge; its mark a jade tick.
void checkBox(cairo_t* cr, int w, int h, const Params&) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 8);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  source(cr, {0.12, 0.12, 0.12});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void checkMark(cairo_t* cr, int w, int h, const Params&) {
  cairo_move_to(cr, w * 0.2, h * 0.52);
  cairo_line_to(cr, w * 0.42, h * 0.74);
  cairo_line_to(cr, w * 0.82, h * 0.24);
  cairo_set_line_width(cr, w * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  source(cr, kJade);
  cairo_stroke(cr);
}

}  // namespace

std::vector<Recipe> collectionRecipes() {
  return {
      {"bg_collection", 1280, 720, 0, bookSpread},
      {"collection_tab", 96, 64, 24, pageTab},
      {"collection_progress_fill", 48, 24, 0, progressFill},
      {"collection_arrow", 96, 160, 0, pageArrow},
      {"collection_check_box", 64, 64, 0, checkBox},
      {"collection_check_mark", 64, 64, 0, checkMark},
  };
}

}  // namespace artgen
