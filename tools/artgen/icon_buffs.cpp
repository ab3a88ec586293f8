// Buff icons: 64x64 emblems shown beside a role's health bar, about 40 px across in the game.
// Buffs are bright round seals with a gold ring; debuffs dark red or purple squares. Each carries
// its own sign in pale ink with a dark edge, so that it reads small:
// buff_icon/sign=shield/hue=200[/bad=1]:buff_guard.
#include <cmath>
#include <map>
#include <stdexcept>

#include "icon_ink.h"
#include "icon_motifs.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// Signs are drawn in units of 20 px about the middle of the icon, in the current source unless
// they need colours of their own.
using Sign = void (*)(cairo_t*);

// Adds one closed outline to the current path without painting it, so several calls can pile up
// and share a single fill. The first point must be a move, or a line would run to it from whatever
// was laid before.
void poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

// Runs clockwise from the top middle, the left half mirroring the right. Since y grows downwards,
// the top lies at -0.95 and the point at 0.98 when s is 1.
void shieldPath(cairo_t* cr, double s) {
  cairo_move_to(cr, 0, -0.95 * s);
  cairo_curve_to(cr, 0.35 * s, -0.75 * s, 0.6 * s, -0.75 * s, 0.8 * s, -0.78 * s);
  cairo_curve_to(cr, 0.85 * s, 0.1 * s, 0.6 * s, 0.6 * s, 0, 0.98 * s);
  cairo_curve_to(cr, -0.6 * s, 0.6 * s, -0.85 * s, 0.1 * s, -0.8 * s, -0.78 * s);
  cairo_curve_to(cr, -0.6 * s, -0.75 * s, -0.35 * s, -0.75 * s, 0, -0.95 * s);
  cairo_close_path(cr);
}

// Lays a sword whose blade points up at angle 0 and turns clockwise as the angle grows, in
// radians. (x, y) is the pivot on the blade, not its tip. With len 1 the tip is at -1, the guard
// at 0.45 and the pommel ends at 1.0. Widths are fixed, so a shorter sword looks stouter. The
// parts all wind the same way, so their overlaps fill solid.
void swordPath(cairo_t* cr, double x, double y, double angle, double len) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  poly(cr, {{0, -len}, {0.13, -len + 0.25}, {0.13, len * 0.45}, {-0.13, len * 0.45}, {-0.13, -len + 0.25}});
  cairo_rectangle(cr, -0.38, len * 0.45, 0.76, 0.13);
  cairo_rectangle(cr, -0.08, len * 0.45, 0.16, len * 0.4);
  // A rectangle leaves a current point behind, and the arc would draw a line from it to the pommel
  // without this break.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, len * 0.9, 0.1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Starts at the bottom tip, climbs the left lobe to the notch at y - 0.45r, and comes back down
// the right lobe.
void heartPath(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y + r * 0.95);
  cairo_curve_to(cr, x - r * 1.5, y - r * 0.1, x - r * 0.75, y - r * 1.2, x, y - r * 0.45);
  cairo_curve_to(cr, x + r * 0.75, y - r * 1.2, x + r * 1.5, y - r * 0.1, x, y + r * 0.95);
  cairo_close_path(cr);
}

// The round belly is centred a little below y, so the drop reaches from y - 1.6r to y + 1.15r. The
// arc from 0 to pi passes through the bottom, because y grows downwards.
void dropPath(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r * 1.6);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.8, x + r, y - r * 0.3, x + r, y + r * 0.15);
  cairo_arc(cr, x, y + r * 0.15, r, 0, kPi);
  cairo_curve_to(cr, x - r, y - r * 0.3, x - r * 0.5, y - r * 0.8, x, y - r * 1.6);
  cairo_close_path(cr);
}

// The width is in sign units, so it scales with the icon: 0.13 comes to about 2.5 px at 64 px. The
// path is used up, and the next shape starts afresh.
void stroke(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Replaces the pen that buffIcon set. A sign that needs the pen again afterwards has to put this
// between cairo_save and cairo_restore.
void colour(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

void shield(cairo_t* cr) {
  shieldPath(cr, 1);
  cairo_fill(cr);
}

void shieldCracked(cairo_t* cr) {
  shieldPath(cr, 1);
  cairo_fill(cr);
  // The band between a jagged left edge and a nearly straight right one is erased, which leaves
  // two pieces of shield. Clearing works only because buffIcon draws signs into a layer of their
  // own; straight on the icon it would cut through the plate too.
  poly(cr, {{-0.1, -1}, {0.15, -0.35}, {-0.15, 0.05}, {0.2, 0.45}, {0.05, 1}, {0.4, 1}, {0.45, -1}});
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void swordUp(cairo_t* cr) {
  swordPath(cr, 0, -0.05, 0, 1.0);
  cairo_fill(cr);
}

void twinSwords(cairo_t* cr) {  // a sword and its shadow
  // The rear sword goes through its own layer so that it fades as one piece, and the front sword
  // is then laid over it at full strength.
  cairo_push_group(cr);
  swordPath(cr, 0.3, 0.05, 0.4, 1.05);
  cairo_fill(cr);
  // Popping makes the layer the source, so the pen is gone afterwards and has to be set again
  // before the front sword is filled.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.55);
  cairo_set_source_rgb(cr, 1, 0.98, 0.9);
  swordPath(cr, -0.3, 0.05, -0.4, 1.05);
  cairo_fill(cr);
}

void swordCloud(cairo_t* cr) {
  swordPath(cr, 0, -0.2, 0.9, 0.9);
  cairo_fill(cr);
  for (const auto& c : {std::pair{-0.45, 0.55}, std::pair{0.0, 0.45}, std::pair{0.45, 0.6}}) {
    // Each puff starts its own subpath; otherwise straight lines would join the circles and fill
    // in as extra shapes. The three are then filled together.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.first, c.second, 0.3, 0, 2 * kPi);
  }
  cairo_fill(cr);
}

void swordRings(cairo_t* cr) {
  swordPath(cr, 0, -0.05, 0, 0.95);
  cairo_fill(cr);
  for (int i = 1; i <= 2; ++i)
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_sub_path(cr);
      // The radii come to 0.63 and 0.91. The left arcs cover 144 to 216 degrees and the right ones
      // -36 to 36, which leaves the blade's line clear above and below.
      cairo_arc(cr, 0, -0.1, 0.35 + i * 0.28, s < 0 ? kPi * 0.8 : -kPi * 0.2, s < 0 ? kPi * 1.2 : kPi * 0.2);
    }
  stroke(cr, 0.13);
}

void heartSword(cairo_t* cr) {
  // The save and restore keep the red to the heart, so that the sword laid over it goes back to
  // the pen.
  cairo_save(cr);
  colour(cr, 0.92, 0.25, 0.28);
  heartPath(cr, 0, 0.15, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
  swordPath(cr, 0, 0, 0, 1.0);
  cairo_fill(cr);
}

void heartSwirl(cairo_t* cr) {
  heartPath(cr, 0, 0.05, 0.9);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.55, 0.15, 0.45);
  cairo_move_to(cr, 0, 0.1);
  for (int i = 0; i < 40; ++i) {
    // The angle and the radius grow together into a spiral: the last step has a = 11.7, a little
    // under two turns, and r = 0.449, well inside the heart.
    const double a = i * 0.3, r = 0.02 + i * 0.011;
    cairo_line_to(cr, std::cos(a) * r, 0.1 + std::sin(a) * r);
  }
  stroke(cr, 0.1);
  cairo_restore(cr);
}

void heartBroken(cairo_t* cr) {
  heartPath(cr, 0, 0.1, 0.85);
  cairo_fill(cr);
  // The crack is painted over the heart rather than cut out of it, so nothing in the layer is
  // erased and the dark edge follows the whole heart.
  cairo_save(cr);
  colour(cr, 0.6, 0.05, 0.08);
  cairo_move_to(cr, 0, -0.4);
  cairo_line_to(cr, 0.18, -0.05);
  cairo_line_to(cr, -0.12, 0.25);
  cairo_line_to(cr, 0.05, 0.75);
  stroke(cr, 0.12);
  colour(cr, 1, 0.6, 0.15);  // and the rage flaring off it
  poly(cr, {{-0.55, -0.45}, {-0.75, -1.0}, {-0.35, -0.7}, {-0.2, -1.05}, {-0.05, -0.6}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void claws(cairo_t* cr) {
  for (int i = -1; i <= 1; ++i) {
    // One curve laid three times, 0.35 apart. Every cut has its own move, so a single stroke can
    // paint them all without joining them.
    cairo_move_to(cr, -0.55 + i * 0.35, -0.85);
    cairo_curve_to(cr, -0.2 + i * 0.35, -0.4, 0.0 + i * 0.35, 0.2, 0.25 + i * 0.35, 0.9);
  }
  stroke(cr, 0.24);
}

void fangDrop(cairo_t* cr) {
  // Gum and both fangs are one outline, with the fang tips at x = 0.35 and -0.35, y = 0.35. The
  // drops below share those x values and begin at about y = 0.43, just clear of the tips.
  poly(cr, {{-0.8, -0.7},
            {0.8, -0.7},
            {0.55, -0.35},
            {0.35, 0.35},
            {0.15, -0.35},
            {-0.15, -0.35},
            {-0.35, 0.35},
            {-0.55, -0.35}});
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.9, 0.15, 0.12);
  dropPath(cr, 0.35, 0.72, 0.18);
  dropPath(cr, -0.35, 0.72, 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void pillUp(cairo_t* cr) {
  cairo_save(cr);
  colour(cr, 0.9, 0.35, 0.2);
  cairo_arc(cr, -0.25, 0.25, 0.6, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
  // The arrow is back in the pen after the restore. Its shaft starts at x = 0.45, clear of the
  // pill, which ends at 0.35.
  poly(cr, {{0.6, -1}, {1.0, -0.45}, {0.75, -0.45}, {0.75, 0.3}, {0.45, 0.3}, {0.45, -0.45}, {0.2, -0.45}});
  cairo_fill(cr);
}

void chevrons(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    // The two bands start at x = -0.55 and 0.05, each 0.3 wide, so the pair spans -0.85 to 0.6 and
    // points right.
    const double x = -0.55 + i * 0.6;
    poly(cr, {{x, -0.8}, {x + 0.55, 0}, {x, 0.8}, {x - 0.3, 0.8}, {x + 0.25, 0}, {x - 0.3, -0.8}});
  }
  cairo_fill(cr);
}

void feather(cairo_t* cr) {
  cairo_move_to(cr, 0.7, -0.9);
  cairo_curve_to(cr, -0.2, -0.7, -0.6, 0.0, -0.6, 0.6);
  cairo_curve_to(cr, 0.0, 0.5, 0.6, 0.0, 0.7, -0.9);
  cairo_fill(cr);
  cairo_save(cr);
  // The quill is cut out of the vane as a gap, which is possible because the sign has a layer to
  // itself. The restore brings back normal painting for the stub drawn next.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_move_to(cr, 0.6, -0.75);
  cairo_curve_to(cr, 0.1, -0.3, -0.4, 0.4, -0.85, 0.95);
  stroke(cr, 0.1);
  cairo_restore(cr);
  // The end of the quill sticks out past the vane, where there was nothing to cut, so it is
  // painted in the pen.
  cairo_move_to(cr, -0.55, 0.6);
  cairo_line_to(cr, -0.85, 0.95);
  stroke(cr, 0.1);
}

void venomDrop(cairo_t* cr) {
  cairo_save(cr);
  colour(cr, 0.45, 0.85, 0.25);
  dropPath(cr, 0, 0.25, 0.65);
  cairo_fill(cr);
  colour(cr, 0.15, 0.3, 0.08);
  cairo_arc(cr, -0.2, 0.3, 0.12, 0, 2 * kPi);
  // Without a new subpath a line would join the two eyes. Both are filled before the mouth is
  // laid, because the mouth is an open line and has to be stroked.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.2, 0.3, 0.12, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, -0.22, 0.6);
  cairo_line_to(cr, 0.22, 0.6);
  stroke(cr, 0.08);
  cairo_restore(cr);
}

void drip(cairo_t* cr) {
  cairo_move_to(cr, -0.95, -0.9);
  cairo_line_to(cr, 0.95, -0.9);
  for (int i = 0; i < 4; ++i) {
    // Works from right to left, at x = 0.95, 0.475, 0 and -0.475, with long and short drips in
    // turn. A curve reaches only three quarters of the way to its control points, so len 1.2 hangs
    // down to y = 0.4 and len 0.6 to -0.05.
    const double x = 0.95 - i * 0.475, len = i % 2 ? 0.6 : 1.2;
    cairo_line_to(cr, x, -0.5);
    cairo_curve_to(cr, x, -0.5 + len, x - 0.35, -0.5 + len, x - 0.35, -0.5);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

void vines(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    // The second vine is the first with x mirrored, so the two cross as they climb.
    const double s = i ? 1 : -1;
    cairo_move_to(cr, -0.9 * s, 0.9);
    cairo_curve_to(cr, 0.9 * s, 0.4, -0.9 * s, -0.3, 0.6 * s, -0.9);
  }
  stroke(cr, 0.18);
  for (const auto& l : {std::pair{-0.35, 0.45}, std::pair{0.4, 0.0}, std::pair{-0.2, -0.45}}) {
    cairo_save(cr);
    cairo_translate(cr, l.first, l.second);
    cairo_scale(cr, 0.25, 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring resets the scale but not the path, so the leaf stays an ellipse. The restore also
    // keeps the squash from piling up from one leaf to the next.
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void roots(cairo_t* cr) {
  // The small sword ends in a pommel around y = 0.05, which is where the five roots begin, so they
  // seem to grow out of the hilt.
  swordPath(cr, 0, -0.45, 0, 0.55);
  cairo_fill(cr);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 0.12, 0.05);
    cairo_curve_to(cr, i * 0.2, 0.4, i * 0.4, 0.5, i * 0.45, 0.95);
  }
  stroke(cr, 0.13);
}

void diamond(cairo_t* cr) {
  poly(cr, {{0, -0.95}, {0.75, -0.3}, {0, 0.95}, {-0.75, -0.3}});
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.55, 0.8, 0.95);
  // The inner facet shares the top and bottom points of the stone and is a third as wide, so the
  // pale stone shows on both sides.
  poly(cr, {{0, -0.95}, {0.25, -0.3}, {0, 0.95}, {-0.25, -0.3}});
  cairo_fill(cr);
  cairo_restore(cr);
}

void seal(cairo_t* cr) {
  roundedRect(cr, -0.8, -0.8, 1.6, 1.6, 0.2);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.75, 0.12, 0.1);
  cairo_move_to(cr, -0.5, -0.5);
  cairo_line_to(cr, 0.5, 0.5);
  cairo_move_to(cr, 0.5, -0.5);
  cairo_line_to(cr, -0.5, 0.5);
  cairo_move_to(cr, 0, -0.6);
  cairo_line_to(cr, 0, 0.6);
  stroke(cr, 0.16);
  cairo_restore(cr);
}

void rock(cairo_t* cr) {
  poly(cr, {{-0.9, 0.7}, {-0.7, -0.2}, {-0.3, -0.75}, {0.35, -0.8}, {0.85, -0.2}, {0.9, 0.7}});
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.45, 0.42, 0.38);
  cairo_move_to(cr, -0.3, -0.75);
  cairo_line_to(cr, -0.1, 0.0);
  cairo_line_to(cr, 0.5, 0.2);
  // Going back to the bend at (-0.1, 0) starts a second branch there, so the crack forks.
  cairo_move_to(cr, -0.1, 0.0);
  cairo_line_to(cr, -0.5, 0.5);
  stroke(cr, 0.09);
  cairo_restore(cr);
}

void thornRing(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5;
    // Ten thorns stand 36 degrees apart with their feet on the circle of radius 0.55. The ring is
    // stroked afterwards from 0.47 to 0.63 and hides the flat feet.
    poly(cr, {{std::cos(a - 0.25) * 0.55, std::sin(a - 0.25) * 0.55},
              {std::cos(a) * 1.0, std::sin(a) * 1.0},
              {std::cos(a + 0.25) * 0.55, std::sin(a + 0.25) * 0.55}});
  }
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, 0.55, 0, 2 * kPi);
  stroke(cr, 0.16);
}

void boltWaves(cairo_t* cr) {
  poly(cr, {{0.15, -1}, {-0.45, 0.0}, {-0.05, 0.0}, {-0.3, 0.6}, {0.45, -0.25}, {0.05, -0.25}, {0.35, -1}});
  cairo_fill(cr);
  for (int r = 0; r < 2; ++r) {
    const double y = 0.62 + r * 0.28;
    cairo_move_to(cr, -0.95, y);
    // Steps x from -0.95 to 0.49 and draws four humps, the last one ending at 0.97. Each curve
    // begins where the previous one stopped, so a row is one unbroken line.
    for (double x = -0.95; x < 0.9; x += 0.48) cairo_curve_to(cr, x + 0.12, y - 0.18, x + 0.36, y - 0.18, x + 0.48, y);
  }
  stroke(cr, 0.1);
}

void talismanStrip(cairo_t* cr) {
  cairo_save(cr);
  colour(cr, 0.98, 0.85, 0.4);
  cairo_rectangle(cr, -0.42, -1, 0.84, 2);
  cairo_fill(cr);
  colour(cr, 0.78, 0.15, 0.1);
  cairo_move_to(cr, -0.25, -0.7);
  cairo_line_to(cr, 0.25, -0.7);
  cairo_move_to(cr, 0, -0.7);
  cairo_line_to(cr, 0, 0.1);
  cairo_line_to(cr, 0.25, 0.25);
  cairo_move_to(cr, 0, 0.1);
  cairo_line_to(cr, -0.25, 0.25);
  // The strokes are painted before the circle is laid, since the circle has a thinner line and
  // would otherwise be joined to the last stroke.
  stroke(cr, 0.12);
  cairo_arc(cr, 0, 0.6, 0.18, 0, 2 * kPi);
  stroke(cr, 0.1);
  cairo_restore(cr);
}

void core(cairo_t* cr) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    poly(cr, {{std::cos(a - 0.2) * 0.5, std::sin(a - 0.2) * 0.5},
              {std::cos(a) * 1.0, std::sin(a) * 1.0},
              {std::cos(a + 0.2) * 0.5, std::sin(a + 0.2) * 0.5}});
  }
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 1, 0.8, 0.25);
  // The disc has the same radius as the feet of the rays and is painted after them, so each ray
  // seems to come out from behind it.
  cairo_arc(cr, 0, 0, 0.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void veins(cairo_t* cr) {
  shieldPath(cr, 1);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.8, 0.12, 0.14);
  dropPath(cr, 0, 0.15, 0.32);
  cairo_fill(cr);
  // The veins start at y = 0.45, inside the drop, whose lowest point is about 0.52, so no gap
  // shows between them.
  cairo_move_to(cr, 0, 0.45);
  cairo_curve_to(cr, -0.2, 0.6, -0.4, 0.5, -0.55, 0.3);
  cairo_move_to(cr, 0, 0.45);
  cairo_curve_to(cr, 0.2, 0.6, 0.4, 0.5, 0.55, 0.3);
  stroke(cr, 0.08);
  cairo_restore(cr);
}

void herb(cairo_t* cr) {
  cairo_move_to(cr, 0, 1);
  cairo_curve_to(cr, -0.1, 0.4, 0.1, -0.2, 0, -0.6);
  stroke(cr, 0.12);
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, -0.1 + std::abs(i) * 0.35);
    cairo_rotate(cr, i * 1.0);
    cairo_scale(cr, 0.25, 0.5);
    // With its centre at -1 the circle touches the pivot, so after scaling each leaf grows one
    // unit outwards from the stem. The outer two are turned one radian to either side and sit 0.35
    // lower than the middle one.
    cairo_arc(cr, 0, -1, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_save(cr);
  colour(cr, 0.85, 0.2, 0.2);
  cairo_rectangle(cr, 0.35, 0.35, 0.6, 0.2);
  cairo_rectangle(cr, 0.55, 0.15, 0.2, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

void foxHead(cairo_t* cr) {
  poly(cr, {{-0.85, -0.9}, {-0.35, -0.45}, {0.35, -0.45}, {0.85, -0.9}, {0.8, -0.05}, {0, 0.9}, {-0.8, -0.05}});
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.2, 0.1, 0.05);
  poly(cr, {{-0.5, -0.1}, {-0.15, 0.0}, {-0.45, 0.12}});
  poly(cr, {{0.5, -0.1}, {0.15, 0.0}, {0.45, 0.12}});
  cairo_fill(cr);
  cairo_arc(cr, 0, 0.78, 0.1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void shell(cairo_t* cr) {  // a tortoise seen from above: head, four legs, a plated shell
  cairo_arc(cr, 0, -0.82, 0.2, 0, 2 * kPi);
  for (const auto& leg :
       {std::pair{-0.62, -0.45}, std::pair{0.62, -0.45}, std::pair{-0.62, 0.5}, std::pair{0.62, 0.5}}) {
    // Separates each leg from the shape before it; without this, lines from the head to the legs
    // would be filled as well.
    cairo_new_sub_path(cr);
    cairo_arc(cr, leg.first, leg.second, 0.18, 0, 2 * kPi);
  }
  cairo_fill(cr);
  cairo_save(cr);
  cairo_scale(cr, 0.62, 0.75);
  cairo_arc(cr, 0, 0.02, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.22, 0.42, 0.36);
  const double plates[][2] = {{0, -0.38},    {0, 0.0},      {0, 0.38},   {-0.34, -0.19},
                              {0.34, -0.19}, {-0.34, 0.19}, {0.34, 0.19}};
  for (const auto& p : plates)
    for (int k = 0; k <= 6; ++k) {
      // Seven points for six corners: k = 6 lands on the starting corner again and closes the
      // hexagon, so no close call is needed.
      const double a = k * kPi / 3, r = 0.17;
      k ? cairo_line_to(cr, p[0] + std::cos(a) * r, p[1] + std::sin(a) * r) : cairo_move_to(cr, p[0] + r, p[1]);
    }
  stroke(cr, 0.07);
  cairo_restore(cr);
}

void horn(cairo_t* cr) {
  cairo_move_to(cr, -0.35, 0.9);
  cairo_curve_to(cr, -0.3, 0.1, 0.1, -0.5, 0.55, -1.0);
  cairo_curve_to(cr, 0.4, -0.3, 0.3, 0.3, 0.35, 0.9);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.75, 0.55, 0.2);
  for (int i = 0; i < 3; ++i) {
    // Each band sits 0.45 above the last, with left ends at y = 0.55, 0.10 and -0.35, and slants
    // up to the right by 0.1.
    cairo_move_to(cr, -0.3 + i * 0.1, 0.55 - i * 0.45);
    cairo_line_to(cr, 0.3 + i * 0.05, 0.45 - i * 0.45);
  }
  stroke(cr, 0.08);
  cairo_restore(cr);
}

void antlers(cairo_t* cr) {
  // The sign of s mirrors the beam and its two tines, so a change to one antler changes both.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 0.15, 0.9);
    cairo_curve_to(cr, s * 0.2, 0.3, s * 0.6, 0.0, s * 0.75, -0.9);
    cairo_move_to(cr, s * 0.35, 0.15);
    cairo_line_to(cr, s * 0.9, -0.1);
    cairo_move_to(cr, s * 0.6, -0.35);
    cairo_line_to(cr, s * 0.3, -0.85);
  }
  stroke(cr, 0.16);
}

void cards(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    // Turning before shifting moves each card along its own tilted axis, so the two fan out
    // instead of merely sliding apart.
    cairo_rotate(cr, i ? 0.25 : -0.25);
    cairo_translate(cr, i ? 0.25 : -0.25, 0);
    roundedRect(cr, -0.42, -0.75, 0.84, 1.5, 0.12);
    // The outline is kept for the dark edge. Both cards are filled in the same pale colour and
    // would merge without it.
    cairo_fill_preserve(cr);
    colour(cr, 0.25, 0.22, 0.3);  // an edge between them
    stroke(cr, 0.09);
    roundedRect(cr, -0.26, -0.55, 0.52, 1.1, 0.06);
    stroke(cr, 0.05);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 0.98, 0.9);
  }
  cairo_save(cr);
  colour(cr, 0.8, 0.15, 0.1);  // a pin holding them
  cairo_arc(cr, 0, -0.65, 0.2, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void bloodChain(cairo_t* cr) {
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_translate(cr, -0.6 + k * 0.5, 0.55 - k * 0.08);
    cairo_scale(cr, 0.28, k % 2 ? 0.12 : 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The scale is undone before the stroke, so the flattened links keep a line of even thickness.
    // Stroking inside it would squash the line as well.
    cairo_restore(cr);
  }
  stroke(cr, 0.1);
  cairo_save(cr);
  colour(cr, 0.88, 0.12, 0.12);
  dropPath(cr, 0.1, -0.15, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

void leech(cairo_t* cr) {
  cairo_arc(cr, 0, 0, 0.85, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_save(cr);
  colour(cr, 0.5, 0.05, 0.1);
  cairo_arc(cr, 0, 0, 0.5, 0, 2 * kPi);
  cairo_fill(cr);
  colour(cr, 1, 0.97, 0.9);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // The teeth point inwards: their feet are on the mouth's edge at 0.5 and their tips at 0.22,
    // which leaves a dark hole in the middle.
    poly(cr, {{std::cos(a - 0.25) * 0.5, std::sin(a - 0.25) * 0.5},
              {std::cos(a) * 0.22, std::sin(a) * 0.22},
              {std::cos(a + 0.25) * 0.5, std::sin(a + 0.25) * 0.5}});
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void bomb(cairo_t* cr) {
  cairo_arc(cr, -0.1, 0.2, 0.7, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_move_to(cr, 0.3, -0.35);
  cairo_curve_to(cr, 0.45, -0.7, 0.7, -0.6, 0.75, -0.85);
  stroke(cr, 0.12);
  cairo_save(cr);
  colour(cr, 1, 0.6, 0.15);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    // The sparks start 0.08 away from their centre and end at 0.25, a small burst at the end of
    // the fuse, which stops at (0.75, -0.85).
    cairo_move_to(cr, 0.78 + std::cos(a) * 0.08, -0.88 + std::sin(a) * 0.08);
    cairo_line_to(cr, 0.78 + std::cos(a) * 0.25, -0.88 + std::sin(a) * 0.25);
  }
  stroke(cr, 0.08);
  colour(cr, 0.78, 0.15, 0.1);
  roundedRect(cr, -0.4, -0.1, 0.6, 0.6, 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
}

void snowflake(cairo_t* cr) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, ca * 0.95, sa * 0.95);
    for (int side = -1; side <= 1; side += 2) {
      // Barbs leave each arm at 0.55 of a unit, turned 0.6 radians (about 34 degrees) to either
      // side and 0.3 long.
      const double b = a + side * 0.6;
      cairo_move_to(cr, ca * 0.55, sa * 0.55);
      cairo_line_to(cr, ca * 0.55 + std::cos(b) * 0.3, sa * 0.55 + std::sin(b) * 0.3);
    }
  }
  stroke(cr, 0.13);
}

// The key is the text an asset gives as its sign, so renaming one breaks the assets that use it.
// The table is built on the first call and shared from then on.
const std::map<std::string, Sign>& signs() {
  static const std::map<std::string, Sign> all = {
      {"shield", shield},
      {"shield_cracked", shieldCracked},
      {"sword_up", swordUp},
      {"twin_swords", twinSwords},
      {"sword_cloud", swordCloud},
      {"sword_rings", swordRings},
      {"heart_sword", heartSword},
      {"heart_swirl", heartSwirl},
      {"heart_broken", heartBroken},
      {"claws", claws},
      {"fang_drop", fangDrop},
      {"pill_up", pillUp},
      {"chevrons", chevrons},
      {"feather", feather},
      {"venom_drop", venomDrop},
      {"drip", drip},
      {"vines", vines},
      {"roots", roots},
      {"diamond", diamond},
      {"seal", seal},
      {"rock", rock},
      {"thorn_ring", thornRing},
      {"bolt_waves", boltWaves},
      {"talisman", talismanStrip},
      {"core", core},
      {"veins", veins},
      {"herb", herb},
      {"fox_head", foxHead},
      {"shell", shell},
      {"horn", horn},
      {"antlers", antlers},
      {"cards", cards},
      {"blood_chain", bloodChain},
      {"leech", leech},
      {"bomb", bomb},
      {"snowflake", snowflake},
  };
  return all;
}

// Paints from the back forwards: body, rim, inner line, ink edge, sheen. Insets and line widths
// are fixed pixels and do not scale. At 64 px the radius is 29 and the ink edge ends at about
// 31.1, just inside the 32 available. The round plate takes its size from the width alone and so
// expects a square icon.
void plate(cairo_t* cr, int w, int h, bool bad, const Rgb& inner, const Rgb& outer) {
  const double c = w / 2.0, r = w / 2.0 - 3;
  auto shape = [&] {
    if (bad)
      roundedRect(cr, 3, 3, w - 6, h - 6, 10);
    else
      cairo_arc(cr, c, c, r, 0, 2 * kPi);
  };
  shape();
  // The bright centre sits up and to the left, as if lit from there. The outer circle reaches past
  // the rim, so the body stops short of the full outer colour in most directions.
  cairo_pattern_t* p = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.35, r * 0.1, c, c, r * 1.15);
  cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, p);
  // Keeps the outline so that the rim can be stroked along exactly the same edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 3);
  source(cr, bad ? Rgb{0.25, 0.02, 0.05} : ink::kGold);
  cairo_stroke(cr);
  // an inner line, and the outermost edge in ink so that it sits on any background
  if (bad)
    roundedRect(cr, 7, 7, w - 14, h - 14, 7);
  else
    cairo_arc(cr, c, c, r - 4, 0, 2 * kPi);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 1, 1, 1, bad ? 0.18 : 0.35);
  cairo_stroke(cr);
  if (bad)
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 11);
  else
    cairo_arc(cr, c, c, r + 1.5, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.2);
  source(cr, ink::kInk, 0.9);
  cairo_stroke(cr);
  // a sheen across the top
  cairo_save(cr);
  // The outline has to be laid again, because the strokes above used the path up. As a clip it
  // trims the sheen, whose upper shoulders would poke slightly out of the round plate.
  shape();
  cairo_clip(cr);
  cairo_save(cr);
  cairo_translate(cr, c, c - r * 0.55);
  cairo_scale(cr, r * 0.8, r * 0.4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, bad ? 0.08 : 0.18);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Looks the sign up before painting, so an unknown name throws with the asset's name and nothing
// is drawn. Then come the plate, the sign in its own layer, the dark edge made from that layer,
// and the sign itself on top.
void buffIcon(cairo_t* cr, int w, int h, const Params& p) {
  const auto sign = signs().find(p.text("sign"));
  if (sign == signs().end()) throw std::runtime_error("asset '" + p.asset + "': unknown sign '" + p.text("sign") + "'");
  const bool bad = p.number("bad", 0) != 0;
  // Without a hue of its own, a debuff falls back to a crimson and a buff to gold. Any bad value
  // other than 0 counts as a debuff.
  const double hue = p.number("hue", bad ? 350 : 45);
  const Rgb inner = bad ? ink::hsl(hue, 0.55, 0.32) : ink::hsl(hue, 0.65, 0.58);
  const Rgb outer = bad ? ink::hsl(hue, 0.6, 0.1) : ink::hsl(hue, 0.7, 0.26);
  plate(cr, w, h, bad, inner, outer);
  // the sign, drawn once into a layer, then laid down edged in dark ink all round
  cairo_push_group(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  // One unit is 19.2 px at 64 px, so a sign reaching from -1 to 1 takes up 38.4 px and leaves a
  // margin inside the plate.
  cairo_scale(cr, w * 0.3, h * 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const Rgb pen = bad ? Rgb{0.98, 0.86, 0.86} : Rgb{1, 0.98, 0.9};
  source(cr, pen);
  sign->second(cr);
  // Popping also undoes the shift and scale made inside the group, so the offsets below are in
  // plain pixels.
  cairo_pattern_t* layer = cairo_pop_group(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_save(cr);
    // Eight copies, each 1.8 px out and 45 degrees apart, overlap into an even border. The mask
    // uses only the layer's alpha, so the sign's own colours do not reach the edge, and holes cut
    // in the sign are edged too.
    cairo_translate(cr, std::cos(a) * 1.8, std::sin(a) * 1.8);
    cairo_set_source_rgba(cr, 0.06, 0.04, 0.04, 0.9);
    cairo_mask(cr, layer);
    cairo_restore(cr);
  }
  cairo_set_source(cr, layer);
  cairo_paint(cr);
  // cairo_pop_group hands over a reference that this function has to release; it is needed until
  // the final paint.
  cairo_pattern_destroy(layer);
}

}  // namespace

Recipe buffIconRecipe() { return {"buff_icon", 64, 64, 0, buffIcon}; }

}  // namespace artgen
