// Role creation: the trait slots' frames, one per quality (an ink plate whose edge grows richer and
// carries as many diamonds as the quality, so the grade shows without its colour), the chosen
// trait's seal, the chosen role's gold ring, the lock of a role not yet open, the name field and the
// screen's frame.
#include <cmath>

#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

constexpr Rgb kInk{0.114, 0.165, 0.149}, kPaper{0.937, 0.910, 0.847}, kGold{0.788, 0.635, 0.290},
    kCinnabar{0.722, 0.196, 0.165};

// The quality colours of the traits' texts, 1..5.
constexpr Rgb kQuality[] = {
    {0.376, 0.906, 0.416}, {0.0, 0.871, 1.0}, {1.0, 0.420, 0.980}, {0.886, 0.839, 0.337}, {1.0, 0.251, 0.251}};

void diamond(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x + r, y);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x - r, y);
  cairo_close_path(cr);
}

void traitSlot(cairo_t* cr, int w, int h, const Params& params) {
  const int quality = static_cast<int>(params.number("q", 1));
  const Rgb edge = kQuality[std::clamp(quality, 1, 5) - 1];
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  verticalGradient(cr, h, 0.17, 0.22, 0.20, 0.07, 0.10, 0.09);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2 + quality * 0.5);
  source(cr, mix(edge, kGold, 0.35));
  cairo_stroke(cr);
  // From the third grade on a second, inner edge; the fifth has gilded corners.
  if (quality >= 3) {
    roundedRect(cr, 8, 8, w - 16, h - 16, 6);
    cairo_set_line_width(cr, 1.2);
    source(cr, kGold, 0.7);
    cairo_stroke(cr);
  }
  if (quality >= 5)
    for (const Pt corner : {Pt{10, 10}, Pt{w - 10.0, 10}, Pt{10, h - 10.0}, Pt{w - 10.0, h - 10.0}}) {
      diamond(cr, corner.x, corner.y, 6);
      source(cr, kGold);
      cairo_fill(cr);
    }
  // One diamond per grade along the bottom edge.
  const double step = 13, first = w / 2.0 - step * (quality - 1) / 2.0;
  for (int i = 0; i < quality; ++i) {
    diamond(cr, first + i * step, h - 7, 4.5);
    source(cr, edge);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    source(cr, kInk);
    cairo_stroke(cr);
  }
}

// A round gold seal with a tick: the trait is chosen.
void traitSelected(cairo_t* cr, int w, int h) {
  const double r = std::min(w, h) / 2.0 - 2;
  cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * kPi);
  source(cr, kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.27, h * 0.52);
  cairo_line_to(cr, w * 0.44, h * 0.70);
  cairo_line_to(cr, w * 0.75, h * 0.32);
  cairo_set_line_width(cr, w * 0.11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  source(cr, kInk);
  cairo_stroke(cr);
}

// The chosen role's ring: a thick gold band with an ink edge and corner marks, open in the middle.
void roleSelectRing(cairo_t* cr, int w, int h) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 14);
  cairo_set_line_width(cr, 7);
  source(cr, kGold);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, kInk);
  cairo_stroke(cr);
  for (const Pt corner : {Pt{12, 12}, Pt{w - 12.0, 12}, Pt{12, h - 12.0}, Pt{w - 12.0, h - 12.0}}) {
    diamond(cr, corner.x, corner.y, 7);
    source(cr, kCinnabar);
    cairo_fill(cr);
  }
}

void roleLock(cairo_t* cr, int w, int h) {
  // The shackle, then the body with its keyhole.
  cairo_arc(cr, w / 2.0, h * 0.42, w * 0.22, kPi, 2 * kPi);
  cairo_set_line_width(cr, w * 0.09);
  source(cr, kPaper);
  cairo_stroke(cr);
  roundedRect(cr, w * 0.18, h * 0.42, w * 0.64, h * 0.48, 6);
  source(cr, kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  source(cr, kInk);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2.0, h * 0.6, w * 0.07, 0, 2 * kPi);
  cairo_move_to(cr, w / 2.0, h * 0.62);
  cairo_line_to(cr, w / 2.0, h * 0.78);
  cairo_set_line_width(cr, w * 0.06);
  source(cr, kInk);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

// A strip of paper sunk into an ink frame, where the name is written.
void nameField(cairo_t* cr, int w, int h) {
  roundedRect(cr, 2, 2, w - 4, h - 4, 8);
  source(cr, kInk);
  cairo_fill(cr);
  roundedRect(cr, 6, 6, w - 12, h - 12, 5);
  verticalGradient(cr, h, 0.90, 0.87, 0.80, 0.98, 0.96, 0.91);
  cairo_fill(cr);
}

// The screen's frame: a double ink rule with gold between and cloud-scroll corners; the middle
// stays open over the background.
void screenFrame(cairo_t* cr, int w, int h) {
  roundedRect(cr, 4, 4, w - 8, h - 8, 18);
  cairo_set_line_width(cr, 6);
  source(cr, kInk, 0.9);
  cairo_stroke(cr);
  roundedRect(cr, 13, 13, w - 26, h - 26, 12);
  cairo_set_line_width(cr, 2);
  source(cr, kGold, 0.95);
  cairo_stroke(cr);
  for (const Pt corner : {Pt{30, 30}, Pt{w - 30.0, 30}, Pt{30, h - 30.0}, Pt{w - 30.0, h - 30.0}}) {
    const double sx = corner.x < w / 2.0 ? 1 : -1, sy = corner.y < h / 2.0 ? 1 : -1;
    cairo_move_to(cr, corner.x - sx * 14, corner.y + sy * 10);
    cairo_curve_to(cr, corner.x - sx * 14, corner.y - sy * 14, corner.x + sx * 10, corner.y - sy * 14,
                   corner.x + sx * 10, corner.y);
    cairo_curve_to(cr, corner.x + sx * 10, corner.y + sy * 8, corner.x, corner.y + sy * 8, corner.x, corner.y);
    cairo_set_line_width(cr, 2.5);
    source(cr, kInk);
    cairo_stroke(cr);
  }
}

}  // namespace

std::vector<Recipe> createroleRecipes() {
  return {{"trait_slot", 150, 88, 0, traitSlot},
          {"trait_selected", 48, 48, 0, traitSelected},
          {"role_select_ring", 96, 96, 32, roleSelectRing},
          {"role_lock", 72, 72, 0, roleLock},
          {"name_field", 48, 48, 14, nameField},
          {"createrole_frame", 128, 128, 56, screenFrame}};
}

}  // namespace artgen
