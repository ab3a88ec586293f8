// The event and story screens' art: the event page's lacquered frame, the picture's mount, the
// option plates with the lock of a closed option, and the story scene's letterbox band, text
// column, speaker name plates and talk bubble with its tail.
#include <array>
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kGold{0.79, 0.64, 0.29}, kInk{0.11, 0.16, 0.15}, kLacquer{0.27, 0.10, 0.08}, kPaper{0.95, 0.91, 0.81},
    kCinnabar{0.66, 0.19, 0.15}, kJade{0.18, 0.42, 0.35};

void goldLine(cairo_t* cr, double inset, double w, double h, double r, double width, double alpha = 1) {
  roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  cairo_set_line_width(cr, width);
  source(cr, kGold, alpha);
  cairo_stroke(cr);
}

// A cloud knot in a corner: three small arcs curling outwards.
void cloudKnot(cairo_t* cr, double x, double y, double r, double sx, double sy) {
  for (int i = 0; i < 3; ++i) {
    const double a = kPi * (0.1 + 0.4 * i);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + sx * std::cos(a) * r, y + sy * std::sin(a) * r, r * 0.45, 0, 2 * kPi);
  }
  source(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Nine-sliced: a lacquer band with a gold bead each side of it round the paper page.
void pageFrame(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 18);
  source(cr, kLacquer);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  source(cr, kInk);
  cairo_stroke(cr);
  goldLine(cr, 8, w, h, 14, 2);
  roundedRect(cr, 22, 22, w - 44, h - 44, 8);
  verticalGradient(cr, h, 0.96, 0.92, 0.82, 0.90, 0.84, 0.70);
  cairo_fill(cr);
  goldLine(cr, 26, w, h, 6, 1.5, 0.9);
  for (const auto [x, y, sx, sy] : {std::array{15.0, 15.0, 1.0, 1.0}, std::array{w - 15.0, 15.0, -1.0, 1.0},
                                    std::array{15.0, h - 15.0, 1.0, -1.0}, std::array{w - 15.0, h - 15.0, -1.0, -1.0}})
    cloudKnot(cr, x, y, 9, sx, sy);
}

void pictureMount(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  source(cr, kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, 7, 7, w - 14, h - 14);
  cairo_set_line_width(cr, 2);
  source(cr, kGold, 0.85);
  cairo_stroke(cr);
}

// An option: paper with an ink edge and a jade tab at the left where its number sits.
void optionPlate(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  verticalGradient(cr, h, 0.97, 0.94, 0.86, 0.89, 0.84, 0.72);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  source(cr, kInk);
  cairo_stroke(cr);
  roundedRect(cr, 5, 5, 14, h - 10, 5);
  source(cr, kJade);
  cairo_fill(cr);
}

// The lock on a closed option: a shackle over a body with a keyhole, so a closed option is told by
// its shape and not only by its grey.
void optionLock(cairo_t* cr, int w, int h) {
  cairo_new_path(cr);
  cairo_arc(cr, w / 2.0, h * 0.42, w * 0.22, kPi, 2 * kPi);
  cairo_set_line_width(cr, w * 0.1);
  source(cr, kInk);
  cairo_stroke(cr);
  roundedRect(cr, w * 0.18, h * 0.42, w * 0.64, h * 0.48, 5);
  source(cr, kCinnabar);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  source(cr, kInk);
  cairo_stroke(cr);
  ellipse(cr, w / 2.0, h * 0.62, w * 0.07, w * 0.07);
  cairo_rectangle(cr, w * 0.47, h * 0.62, w * 0.06, h * 0.16);
  source(cr, kInk);
  cairo_fill(cr);
}

// The letterbox band over and under a story scene: ink fading out toward the scene, gold at the
// edge; `low` = 1 draws the band under the scene, fading upward.
void sceneBand(cairo_t* cr, int w, int h, const Params& p) {
  const bool low = p.number("low", 0) != 0;
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, low ? h : 0, 0, low ? 0 : h);
  cairo_pattern_add_color_stop_rgba(fade, 0, kInk.r, kInk.g, kInk.b, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 0.7, kInk.r, kInk.g, kInk.b, 0.8);
  cairo_pattern_add_color_stop_rgba(fade, 1, kInk.r, kInk.g, kInk.b, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  const double rule = low ? h * 0.3 : h * 0.7;
  cairo_move_to(cr, 0, rule);
  cairo_line_to(cr, w, rule);
  cairo_set_line_width(cr, 2);
  source(cr, kGold, 0.8);
  cairo_stroke(cr);
}

// The text column's wash: dark, half clear, with a thin gold rule inside.
void linePanel(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 16);
  source(cr, kInk, 0.72);
  cairo_fill(cr);
  goldLine(cr, 7, w, h, 12, 1.5, 0.6);
}

void namePlate(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 8);
  verticalGradient(cr, h, 0.74, 0.24, 0.18, 0.52, 0.14, 0.11);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  source(cr, kGold);
  cairo_stroke(cr);
}

// The talk bubble: paper with a scalloped cloud edge inked round it.
void talkBubble(cairo_t* cr, int w, int h) {
  roundedRect(cr, 6, 6, w - 12, h - 12, 30);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  source(cr, kInk);
  cairo_stroke(cr);
  goldLine(cr, 13, w, h, 22, 1.5, 0.8);
}

void talkBubbleTail(cairo_t* cr, int w, int h) {
  cairo_move_to(cr, w * 0.15, 0);
  cairo_curve_to(cr, w * 0.3, h * 0.5, w * 0.2, h * 0.8, 2, h - 2);
  cairo_curve_to(cr, w * 0.5, h * 0.75, w * 0.8, h * 0.4, w * 0.85, 0);
  cairo_close_path(cr);
  source(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  source(cr, kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, w * 0.15 + 2, 0, w * 0.7 - 4, 4);  // open where it meets the bubble
  source(cr, kPaper);
  cairo_fill(cr);
}

}  // namespace

std::vector<Recipe> eventRecipes() {
  return {
      {"event_page_frame", 160, 160, 56, pageFrame},   {"event_picture_mount", 96, 96, 20, pictureMount},
      {"event_option", 64, 64, 24, optionPlate},       {"event_option_lock", 48, 48, 0, optionLock},
      {"story_scene_band", 512, 128, 0, sceneBand},    {"story_line_panel", 96, 96, 30, linePanel},
      {"story_name_plate", 96, 48, 20, namePlate},     {"story_bubble", 128, 128, 44, talkBubble},
      {"story_bubble_tail", 48, 40, 0, talkBubbleTail},
  };
}

}  // namespace artgen
