// The role status views of a fight: the HP bar's track, rim, fills and drain, the defence badge,
// the target marker, the speech bubble's tail and the energy glow. Ink, jade, cinnabar and old gold,
// as the rest of the interface.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.114, 0.165, 0.149};
constexpr Rgb kGold{0.788, 0.635, 0.290};
constexpr Rgb kPaper{0.937, 0.910, 0.847};

// The bar's dark groove, behind the drain and the fill.
void barTrack(cairo_t* cr, int w, int h) {
  roundedRect(cr, 0, 0, w, h, 5);
  source(cr, mix(kInk, Rgb{0, 0, 0}, 0.4), 0.92);
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h / 2.0 - 2, 3);
  source(cr, kInk, 0.6);
  cairo_fill(cr);
}

// Only the edge: drawn over the fill, so that the bar's ends stay clean whatever its value.
void barRim(cairo_t* cr, int w, int h) {
  roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 5);
  cairo_set_line_width(cr, 3);
  source(cr, Rgb{0.05, 0.05, 0.04}, 0.95);
  cairo_stroke(cr);
  roundedRect(cr, 3.5, 3.5, w - 7, h - 7, 3);
  cairo_set_line_width(cr, 1.5);
  source(cr, kGold, 0.95);
  cairo_stroke(cr);
}

void gradientFill(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, 0, 0, w, h);
  verticalGradient(cr, h, top.r, top.g, top.b, bottom.r, bottom.g, bottom.b);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 2, w, h / 2.0 - 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
  cairo_fill(cr);
}

// The hero's HP: jade.
void barFillJade(cairo_t* cr, int w, int h) { gradientFill(cr, w, h, {0.36, 0.72, 0.55}, {0.12, 0.40, 0.30}); }

// What was just lost, draining behind the value: pale gold, lighter than either fill.
void barDrain(cairo_t* cr, int w, int h) { gradientFill(cr, w, h, {1.0, 0.93, 0.72}, {0.86, 0.70, 0.40}); }

// A shield of slate and steel in a gold rim; the defence number is set on it.
void defenceBadge(cairo_t* cr, int w, int h) {
  auto shield = [&](double inset) {
    const double l = inset, r = w - inset, t = inset, b = h - inset, c = w / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, c, t);
    cairo_curve_to(cr, c + (r - c) * 0.5, t + h * 0.08, r - 2, t + h * 0.04, r, t + h * 0.1);
    cairo_curve_to(cr, r, t + h * 0.55, c + (r - c) * 0.6, b - h * 0.12, c, b);
    cairo_curve_to(cr, c - (c - l) * 0.6, b - h * 0.12, l, t + h * 0.55, l, t + h * 0.1);
    cairo_curve_to(cr, l + 2, t + h * 0.04, c - (c - l) * 0.5, t + h * 0.08, c, t);
    cairo_close_path(cr);
  };
  shield(3);
  cairo_set_line_width(cr, 5);
  source(cr, Rgb{0.05, 0.05, 0.04});
  cairo_stroke_preserve(cr);
  verticalGradient(cr, h, 0.50, 0.58, 0.64, 0.22, 0.28, 0.33);
  cairo_fill(cr);
  shield(8);
  cairo_set_line_width(cr, 2.5);
  source(cr, kGold);
  cairo_stroke(cr);
}

// A gold ring on the ground round the role's feet, with four points aimed in at it: a shape, not
// only a colour, says "this one".
void targetRing(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, rx = w * 0.40, ry = h * 0.30;
  glow(cr, cx, cy, w * 0.45, kGold, 0.25, {0.6, 0.5});
  for (const auto& [width, colour, alpha] : {std::tuple{9.0, Rgb{0.05, 0.05, 0.04}, 0.85}, std::tuple{4.0, kGold, 1.0}}) {
    ellipse(cr, cx, cy, rx, ry);
    cairo_set_line_width(cr, width);
    source(cr, colour, alpha);
    cairo_stroke(cr);
  }
  // Points at left, right, above and below, each a small triangle aimed at the centre.
  const double size = h * 0.16;
  const Pt tips[4] = {{cx - rx - 4, cy}, {cx + rx + 4, cy}, {cx, cy - ry - 4}, {cx, cy + ry + 4}};
  const Pt outward[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const Pt t = tips[i], o = outward[i], side{-o.y, o.x};
    cairo_new_path(cr);
    cairo_move_to(cr, t.x, t.y);
    cairo_line_to(cr, t.x + o.x * size * 1.6 + side.x * size, t.y + o.y * size * 1.6 + side.y * size);
    cairo_line_to(cr, t.x + o.x * size * 1.6 - side.x * size, t.y + o.y * size * 1.6 - side.y * size);
    cairo_close_path(cr);
    cairo_set_line_width(cr, 3);
    source(cr, Rgb{0.05, 0.05, 0.04}, 0.9);
    cairo_stroke_preserve(cr);
    source(cr, mix(kGold, Rgb{1, 1, 1}, 0.25));
    cairo_fill(cr);
  }
}

// The tail under a speech bubble's paper, pointing down at the speaker.
void bubbleTail(cairo_t* cr, int w, int h) {
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, w - 2, 0);
  cairo_line_to(cr, w * 0.35, h - 2);
  cairo_close_path(cr);
  source(cr, Rgb{0.22, 0.18, 0.14});
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  source(cr, kPaper);
  cairo_fill(cr);
  cairo_rectangle(cr, 3, 0, w - 6, 3);  // open where it meets the paper
  cairo_fill(cr);
}

}  // namespace

std::vector<Recipe> roleStatusRecipes() {
  return {
      {"bar_track", 48, 24, 8, barTrack},        {"bar_rim", 48, 24, 8, barRim},
      {"bar_fill_jade", 48, 24, 0, barFillJade}, {"bar_drain", 48, 24, 0, barDrain},
      {"defence_badge", 96, 108, 0, defenceBadge}, {"target_ring", 360, 120, 0, targetRing},
      {"bubble_tail", 40, 30, 0, bubbleTail},
  };
}

}  // namespace artgen
