// Curses and the useless cards a fight leaves in the deck: slime, a daze, the inner demon, karma's
// chains and rotting bone.
#include <cmath>

#include "icon_motifs.h"
#include "icon_pieces.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// The body and its dripping edge are one closed path: up the left flank, over the crown, down the
// right flank, then back leftwards along the bottom. One fill and one outline therefore cover
// both.
void slime(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, base = m.cy + m.size * 0.38, r = m.size * 0.36;
  piece::groundShadow(m, x, base, r * 1.3, 8);
  cairo_move_to(cr, x - r * 1.3, base);
  cairo_curve_to(cr, x - r * 1.3, base - r * 0.6, x - r * 0.8, base - r * 1.4, x, base - r * 1.4);
  cairo_curve_to(cr, x + r * 0.8, base - r * 1.4, x + r * 1.3, base - r * 0.6, x + r * 1.3, base);
  for (int i = 0; i < 5; ++i) {  // a dripping lower edge
    // Each drip is 0.52 r wide, so five of them make 2.6 r, exactly the base from x + 1.3 r back
    // to x - 1.3 r. Changing the count or the width alone would miss the starting point.
    const double x0 = x + r * 1.3 - i * r * 0.52;
    cairo_curve_to(cr, x0 - r * 0.1, base + r * 0.25, x0 - r * 0.4, base + r * 0.25, x0 - r * 0.52, base);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, base - r, r * 0.1, x, base - r * 0.5, r * 1.5);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.8, 0.9, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.45, 0.2);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2);
  source(cr, ink::kInk, 0.8);
  cairo_stroke(cr);
  for (int s = -1; s <= 1; s += 2) {  // two dull eyes
    cairo_arc(cr, x + s * r * 0.35, base - r * 0.75, r * 0.1, 0, 2 * kPi);
    source(cr, ink::kInk);
    cairo_fill(cr);
  }
  cairo_arc(cr, x - r * 0.5, base - r * 1.05, r * 0.14, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

void daze(Motif& m) {
  cairo_t* cr = m.cr;
  // a head in silhouette with stars and a spiral going round it
  const double x = m.cx, y = m.cy + 14;
  piece::seatedFigure(cr, x, m.cy + m.size * 0.55, m.size * 0.9, mix(ink::kInk, m.deep, 0.3));
  cairo_move_to(cr, x, y - 60);
  for (int i = 0; i < 120; ++i) {
    // The angle runs to about 19 radians, three turns, while r grows from 4 to about 57.5. The
    // factors 1.6 and 0.6 flatten the spiral, as if it circled the head level and were seen at a
    // slant.
    const double a = i * 0.16, r = 4 + i * 0.45;
    cairo_line_to(cr, x + std::cos(a) * r * 1.6, y - 60 + std::sin(a) * r * 0.6);
  }
  cairo_set_line_width(cr, 2.2);
  source(cr, m.tone, 0.9);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + 0.5, sx = x + std::cos(a) * 70, sy = y - 60 + std::sin(a) * 24;
    for (int k = 0; k < 10; ++k) {
      // Ten points alternating between radius 10 and 4 make a five-pointed star. The angle starts
      // at -pi/2, which is straight up because y grows downwards.
      const double b = k * kPi / 5 - kPi / 2, r = k % 2 ? 4 : 10;
      k ? cairo_line_to(cr, sx + std::cos(b) * r, sy + std::sin(b) * r)
        : cairo_move_to(cr, sx + std::cos(b) * r, sy + std::sin(b) * r);
    }
    cairo_close_path(cr);
    source(cr, {0.95, 0.85, 0.45});
    cairo_fill(cr);
  }
}

void demon(Motif& m) {
  cairo_t* cr = m.cr;
  // the demon of the heart rising out of a meditating figure's own shadow
  const double base = m.cy + m.size * 0.48;
  // Painted back to front: the blurred shape, the face on it, a red glow over the face, and the
  // seated figure last so that it sits in front. Shape and figure share the same base line.
  ink::blurred(cr, m.w, m.h, 12, [&](cairo_t* c) {
    cairo_move_to(c, m.cx - 30, base);
    cairo_curve_to(c, m.cx - 80, m.cy, m.cx - 50, m.cy - 60, m.cx, m.cy - 70);
    cairo_curve_to(c, m.cx + 50, m.cy - 60, m.cx + 80, m.cy, m.cx + 30, base);
    cairo_close_path(c);
    cairo_set_source_rgba(c, 0.35, 0.02, 0.12, 0.9);
    cairo_fill(c);
  });
  piece::demonFace(cr, m.cx, m.cy - 22, m.size * 0.25, {0.16, 0.06, 0.12}, {1, 0.2, 0.15});
  glow(cr, m.cx, m.cy - 28, 30, {1, 0.2, 0.1}, 0.5, ink::kGlowFalloff);
  piece::seatedFigure(cr, m.cx, base, m.size * 0.45, {0.04, 0.02, 0.04});
}

void karma(Motif& m) {
  cairo_t* cr = m.cr;
  // the wheel of karma bound round with chains
  const double r = m.size * 0.34;
  glow(cr, m.cx, m.cy, r * 1.6, {0.5, 0.15, 0.35}, 0.7, ink::kGlowFalloff);
  cairo_arc(cr, m.cx, m.cy, r, 0, 2 * kPi);
  cairo_set_line_width(cr, 8);
  source(cr, {0.35, 0.3, 0.28});
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    cairo_move_to(cr, m.cx, m.cy);
    cairo_line_to(cr, m.cx + std::cos(a) * r, m.cy + std::sin(a) * r);
  }
  // The rim's colour is still the source, so the spokes match it. The hub painted next covers the
  // point where they cross.
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, m.cx, m.cy, r * 0.2, 0, 2 * kPi);
  source(cr, {0.5, 0.12, 0.2});
  cairo_fill(cr);
  for (int chain = 0; chain < 2; ++chain) {
    const double a0 = chain ? 0.5 : -0.5;
    for (int k = -7; k <= 7; ++k) {
      const double t = k / 7.0, lx = m.cx + t * m.size * 0.7 * std::cos(a0),
                   ly = m.cy + t * m.size * 0.7 * std::sin(a0);
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      // For negative odd k, k % 2 is -1, which still counts as true, so the links alternate on
      // both sides of the centre. Odd links get an extra quarter turn and a narrower shape.
      cairo_rotate(cr, a0 + (k % 2 ? kPi / 2 : 0));
      cairo_scale(cr, 7, k % 2 ? 2.5 : 4.5);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // The path survives the restore but the uneven scale does not, so the stroke is equally
      // thick all round the link.
      cairo_restore(cr);
      cairo_set_line_width(cr, 2.5);
      source(cr, {0.62, 0.58, 0.55});
      cairo_stroke(cr);
    }
  }
}

void bone(Motif& m) {
  cairo_t* cr = m.cr;
  cairo_save(cr);
  cairo_translate(cr, m.cx, m.cy);
  cairo_rotate(cr, -0.45);
  const double L = m.size * 0.55;
  cairo_rectangle(cr, -L, -9, 2 * L, 18);
  for (int s = -1; s <= 1; s += 2)
    for (int k = -1; k <= 1; k += 2) {
      // Each knob needs its own sub-path, or cairo would join it by a straight line to the shape
      // before it.
      cairo_new_sub_path(cr);
      cairo_arc(cr, s * L, k * 12, 15, 0, 2 * kPi);
    }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -20, 0, 20);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.82, 0.68);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.48, 0.36);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // rot: sickly patches and a crack
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, m.rng.range(-L, L), m.rng.range(-6, 6), m.rng.range(4, 9), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.3, 0.4, 0.15, 0.7);
    cairo_fill(cr);
  }
  // The crack zigzags from y = -9 to y = 9, the full thickness of the shaft, in the bone's own
  // tilted coordinates.
  cairo_move_to(cr, -10, -9);
  cairo_line_to(cr, -4, 0);
  cairo_line_to(cr, -12, 4);
  cairo_line_to(cr, -6, 9);
  cairo_set_line_width(cr, 2);
  source(cr, ink::kInk);
  cairo_stroke(cr);
  // The drips below are placed in upright canvas coordinates, so the tilt has to be dropped first.
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {  // dripping off it
    const double x = m.cx - 40 + i * 26, y = m.cy + 30 + (i % 2) * 16;
    cairo_arc(cr, x, y, 4, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.4, 0.55, 0.2, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

MotifList shadowMotifs() {
  // The drawing functions are private to this source, so a new one can be reached from elsewhere
  // only through an entry here.
  return {{"slime", slime}, {"daze", daze}, {"demon", demon}, {"karma", karma}, {"bone", bone}};
}

}  // namespace artgen
