// Motifs of the fighting cards: swords, sword qi, palms and fists, guards of light, claws, whips
// and blood.
#include <cmath>

#include "icon_motifs.h"
#include "icon_pieces.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// A stroke of sword qi: a glow of the card's colour, a bright body and a white edge.
void qiStroke(Motif& m, Pt p0, Pt p1, Pt p2, Pt p3, double width, const Rgb& c) {
  // Three layers go down from widest to narrowest, so each leaves the rim of the one below in
  // view. With a width of 5 the glow is 11 wide, the body 5 and the white core 2. The blur grows
  // with the width too, so thin and thick strokes keep the same look.
  ink::blurred(
      m.cr, m.w, m.h, width * 0.9,
      [&](cairo_t* g) {
        ink::brushPath(g, p0, p1, p2, p3, width * 2.2);
        source(g, c, 1);
        cairo_fill(g);
      },
      0.75);
  ink::brushPath(m.cr, p0, p1, p2, p3, width);
  source(m.cr, mix(c, {1, 1, 1}, 0.35), 0.95);
  cairo_fill(m.cr);
  ink::brushPath(m.cr, p0, p1, p2, p3, width * 0.4);
  cairo_set_source_rgba(m.cr, 1, 1, 0.97, 0.95);
  cairo_fill(m.cr);
}

// Speed lines trailing behind (x, y), away from `angle`.
void streaks(Motif& m, double x, double y, double angle, double length, int count) {
  // (bx, by) is the unit vector pointing back along the flight and (nx, ny) is at right angles to
  // it, which lets the loop place a line by its side offset and its length alone.
  const double bx = -std::cos(angle), by = -std::sin(angle), nx = -by, ny = bx;
  for (int i = 0; i < count; ++i) {
    // The offsets are centred on the path: a count of 3 gives -0.09, 0 and 0.09 of the length, and
    // a count of 1 gives 0. Every line takes one number from m.rng, so a changed count also shifts
    // every random value drawn after it.
    const double off = (i - (count - 1) / 2.0) * length * 0.09, l = length * m.rng.range(0.5, 1.0);
    const double sx = x + nx * off, sy = y + ny * off;
    ink::brushPath(m.cr, {sx, sy}, {sx + bx * l * 0.3, sy + by * l * 0.3}, {sx + bx * l * 0.6, sy + by * l * 0.6},
                   {sx + bx * l, sy + by * l}, length * 0.035, 0.6, 0);
    source(m.cr, m.pale, 0.7);
    cairo_fill(m.cr);
  }
}

// Sets a path and paints nothing; the caller chooses the colour and fills. It runs from the bottom
// tip at y + 0.9r up to the notch at y - 0.45r, then back down by the mirrored curve.
void heart(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y + r * 0.9);
  cairo_curve_to(cr, x - r * 1.4, y - r * 0.1, x - r * 0.7, y - r * 1.1, x, y - r * 0.45);
  cairo_curve_to(cr, x + r * 0.7, y - r * 1.1, x + r * 1.4, y - r * 0.1, x, y + r * 0.9);
  cairo_close_path(cr);
}

void bloodDrop(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r * 1.6);
  cairo_curve_to(cr, x + r * 0.4, y - r * 0.8, x + r, y - r * 0.3, x + r, y + r * 0.2);
  // Since y grows downwards, the arc from 0 to pi runs through the bottom, from the right side to
  // the left. It starts where the first curve ends and stops where the next begins, which keeps
  // the outline unbroken.
  cairo_arc(cr, x, y + r * 0.2, r, 0, kPi);
  cairo_curve_to(cr, x - r, y - r * 0.3, x - r * 0.4, y - r * 0.8, x, y - r * 1.6);
  cairo_close_path(cr);
  // The inner circle sits left of the middle, which puts the light spot off centre and makes the
  // drop look round. The context holds its own reference to the pattern, so the one held here can
  // be dropped after the fill.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y, r * 0.1, x, y + r * 0.2, r * 1.3);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.35, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.02, 0.04);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The star places are fractions of m.size from the centre, stretched by 1.2. The joining line is
// stroked first and the stars go over its corners in a second loop, because an arc added while the
// line is being built would become part of it.
void sevenStars(Motif& m) {
  const double stars[7][2] = {{-0.38, -0.32}, {-0.22, -0.36}, {-0.1, -0.22}, {0.04, -0.12},
                              {0.1, 0.08},    {0.3, 0.12},    {0.34, -0.08}};
  cairo_t* cr = m.cr;
  cairo_set_line_width(cr, 1.2);
  source(cr, ink::kGold, 0.7);
  for (int i = 0; i < 7; ++i) {
    const double x = m.cx + stars[i][0] * m.size * 1.2, y = m.cy + stars[i][1] * m.size * 1.2;
    i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
  }
  // Leads from the last star back to the fourth, closing the last four into a bowl and leaving the
  // first three as the handle.
  cairo_line_to(cr, m.cx + stars[3][0] * m.size * 1.2, m.cy + stars[3][1] * m.size * 1.2);
  cairo_stroke(cr);
  for (const auto& s : stars) {
    const double x = m.cx + s[0] * m.size * 1.2, y = m.cy + s[1] * m.size * 1.2;
    glow(cr, x, y, 12, {1, 0.9, 0.5}, 0.8, ink::kGlowFalloff);
    cairo_arc(cr, x, y, 3, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 0.97, 0.8);
    cairo_fill(cr);
  }
}

// One upright sword with what the card adds to it.
void uprightSword(Motif& m) {
  // Only the "demon" sword points down. It is also shorter, and its middle is raised by 0.07 of
  // the size. With a size of 100 the length is 78, so the point comes to 39 - 7 = 32 below the
  // centre, inside the face drawn around 28 below.
  const bool down = m.detail == "demon";
  const double L = m.size * (down ? 0.78 : 0.98);
  if (m.detail == "stars") sevenStars(m);
  if (m.detail == "flames") {
    ink::blurred(m.cr, m.w, m.h, 8, [&](cairo_t* c) {
      for (int i = 0; i < 9; ++i) {
        // The tongues climb from 0.35 of the size below the centre to 0.29 above it. Even ones
        // stand left of the blade and odd ones right, and the end point drifts outwards on the
        // same side.
        const double y = m.cy + m.size * (0.35 - i * 0.08), x = m.cx + (i % 2 ? 1 : -1) * m.rng.range(6, 16);
        ink::brushPath(c, {x, y}, {x + 20, y - 16}, {x - 10, y - 30}, {x + (i % 2 ? 18 : -18), y - 48}, 16);
      }
      cairo_set_source_rgba(c, 0.95, 0.35, 0.1, 0.9);
      cairo_fill(c);
    });
  }
  if (m.detail == "intent")
    for (int i = 0; i < 6; ++i) {
      // Strokes alternate left and right while moving outwards, from 14 to 39 off the centre line.
      // The outer ones are also shorter: the first rises 95 and the last 65.
      const double side = i % 2 ? 1 : -1, x = m.cx + side * (14 + i * 5), y = m.cy + m.size * 0.35;
      qiStroke(m, {x, y}, {x + side * 12, y - 30}, {x - side * 10, y - 60}, {x + side * 6, y - 95 + i * 6}, 5, m.tone);
    }
  if (m.detail == "hum")
    for (int i = 1; i <= 3; ++i) {
      // Each ring is just two quarter arcs, one centred on the left and one on the right, leaving
      // the space above and below the hilt open. The radii are 22, 44 and 66, with thinner and
      // fainter lines further out.
      for (int s = -1; s <= 1; s += 2) {
        cairo_arc(m.cr, m.cx, m.cy - 10, 22 * i, s < 0 ? kPi * 0.75 : -kPi * 0.25, s < 0 ? kPi * 1.25 : kPi * 0.25);
        // Without a fresh sub-path cairo would draw a straight line from the end of the left arc
        // to the start of the right one.
        cairo_new_sub_path(m.cr);
      }
      cairo_set_line_width(m.cr, 3.2 - i * 0.6);
      source(m.cr, m.tone, 1 - i * 0.22);
      cairo_stroke(m.cr);
    }
  if (m.detail == "heart") {
    glow(m.cr, m.cx, m.cy + 4, 70, {1, 0.3, 0.3}, 0.7, ink::kGlowFalloff);
    heart(m.cr, m.cx, m.cy + 4, 34);
    cairo_set_source_rgba(m.cr, 0.85, 0.12, 0.16, 0.9);
    cairo_fill(m.cr);
  }
  // The face and its glow come before the sword, so the blade lies on top and seems to pierce it.
  if (down) {
    piece::demonFace(m.cr, m.cx, m.cy + m.size * 0.28, m.size * 0.2, {0.35, 0.12, 0.2}, {1, 0.6, 0.2});
    glow(m.cr, m.cx, m.cy + m.size * 0.12, 30, {1, 1, 0.9}, 0.9, ink::kGlowFalloff);
  }
  // Angles grow clockwise here because y points down: -kPi / 2 raises the point and kPi / 2 lowers
  // it. All the backdrops above have to be painted before this call.
  piece::jian(m, m.cx, down ? m.cy - m.size * 0.07 : m.cy, down ? kPi / 2 : -kPi / 2, L, 0.8, !down);
  if (m.detail == "stars" || m.detail == "flames")
    glow(m.cr, m.cx, m.cy - L * 0.5, 18, {1, 1, 0.9}, 0.8, ink::kGlowFalloff);
}

// A count of zero or less is drawn as one sword. Poses 0 to 6 have their own picture and any other
// value falls to the half drawn sword. Positions passed to piece::jian are treated throughout as
// the middle of the sword, with its ends half a length away.
void sword(Motif& m) {
  const int n = std::max(1, m.count);
  switch (m.pose) {
    case 0: {  // flying, up to the right, with trails (and a shadow copy, or blood off the edge)
      // Several swords shrink to make room: three are 0.77 of the size long, against 1.1 for a
      // lone one. The formula stays above zero up to 15 swords. (ax, ay) points along the flight
      // and (px, py) across it.
      const double a = -0.5, L = n == 1 ? m.size * 1.1 : m.size * (0.95 - 0.06 * n);
      const double ax = std::cos(a), ay = std::sin(a), px = -ay, py = ax;
      if (m.detail == "blood") glow(m.cr, m.cx, m.cy, 90, {0.8, 0.05, 0.05}, 0.5, ink::kGlowFalloff);
      for (int i = 0; i < n; ++i) {
        // t spreads the swords across the flight, at -0.32, 0 and 0.32 of the size for three. Even
        // ones are pushed ahead by 0.08 of their length and odd ones held back by 0.12. The factor
        // (n > 1) is 0 for a single sword, which stays centred.
        const double t = (i - (n - 1) / 2.0) * m.size * 0.32, along = (i % 2 ? -0.12 : 0.08) * L * (n > 1);
        const double x = m.cx + px * t + ax * along, y = m.cy + py * t + ay * along;
        streaks(m, x - ax * L * 0.5, y - ay * L * 0.5, a, L * 0.5, 3);
        if (m.detail == "shadow")
          for (int s = 2; s >= 1; --s) {
            // The copy is drawn into a group and faded as a whole, since fading its parts one by
            // one would let them show through each other. The loop runs from far to near: step 2
            // at 0.225 opacity, then step 1 at 0.45, then the real sword over both.
            cairo_push_group(m.cr);
            piece::jian(m, x - ax * 26 * s + px * 14 * s, y - ay * 26 * s + py * 14 * s, a, L, 0, false);
            cairo_pop_group_to_source(m.cr);
            cairo_paint_with_alpha(m.cr, 0.45 / s);
          }
        piece::jian(m, x, y, a, L, 0.7, n < 4);
      }
      // Painted after the swords so that the drops stay in front. They trail down to the right,
      // shrinking from 4.5 to 3, with every odd drop lifted by 18 to break the line.
      if (m.detail == "blood")
        for (int i = 0; i < 4; ++i)
          bloodDrop(m.cr, m.cx + 20 + i * 14, m.cy + 26 + i * 12 - (i % 2) * 18, 4.5 - i * 0.5);
      break;
    }
    case 1: {  // falling point first out of a cloud
      const double L = n == 1 ? m.size * 0.86 : m.size * 0.58;
      if (n == 1) {
        // A single sword falls in a shaft of light 52 wide over the full height. The gradient is
        // clear at both sides and strongest in the middle, so the rectangle shows no hard edge.
        cairo_rectangle(m.cr, m.cx - 26, 0, 52, m.h);
        cairo_pattern_t* p = cairo_pattern_create_linear(m.cx - 26, 0, m.cx + 26, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.9, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0);
        cairo_set_source(m.cr, p);
        cairo_fill(m.cr);
        cairo_pattern_destroy(p);
      }
      for (int i = 0; i < n; ++i) {
        // Each sword gets an equal slot in 80% of the width. With four swords on a width of 200
        // the slots are 40 wide and centred at -60, -20, 20 and 60, then moved by up to 5 at
        // random. A lone sword takes no random number here.
        const double x = n == 1 ? m.cx : m.cx + (i - (n - 1) / 2.0) * (m.w * 0.8 / n) + m.rng.range(-5, 5);
        // The heights repeat in steps of three, 12, 22 and 32 below the centre, so neighbours are
        // never level.
        const double y = n == 1 ? m.cy + 14 : m.cy + 22 + (i % 3) * 10 - 10;
        streaks(m, x, y - L * 0.5, kPi / 2, L * 0.4, 1);
        piece::jian(m, x, y, kPi / 2 + m.rng.range(-0.06, 0.06), L, 0.6, false);
      }
      // The clouds go on last to cover the upper ends of the swords, which makes them appear to
      // come out of the cloud.
      for (int i = 0; i < 4; ++i) piece::cloud(m, m.cx - 84 + i * 56, m.cy - m.size * 0.4 + (i % 2) * 6, 15);
      break;
    }
    case 2: {  // a wheel of swords, points outwards
      glow(m.cr, m.cx, m.cy, 60, m.pale, 0.9, ink::kGlowFalloff);
      const double L = m.size * 0.42;
      for (int i = 0; i < n; ++i) {
        // The quarter turn taken off puts the first sword at the top; four swords point up, right,
        // down and left. Each middle lies half a length plus 12 from the hub, leaving a hole of
        // radius 12 for the glow that is painted over it afterwards.
        const double a = 2 * kPi * i / n - kPi / 2;
        piece::jian(m, m.cx + std::cos(a) * (L * 0.5 + 12), m.cy + std::sin(a) * (L * 0.5 + 12), a, L, 0.5, false);
      }
      glow(m.cr, m.cx, m.cy, 20, {1, 1, 0.95}, 1, ink::kGlowFalloff);
      break;
    }
    case 3:
      uprightSword(m);
      break;
    case 4: {  // swords circling home round a glowing centre
      const double rx = m.size * 0.55, ry = m.size * 0.32, L = m.size * 0.5;
      // The unit circle becomes an ellipse through the scale, but the stroke waits until after the
      // restore. The path survives the restore while the scale does not, so the line is 2 wide all
      // round instead of being stretched. The other ellipses below rely on the same order.
      cairo_save(m.cr);
      cairo_translate(m.cr, m.cx, m.cy);
      cairo_scale(m.cr, rx, ry);
      cairo_arc(m.cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(m.cr);
      cairo_set_line_width(m.cr, 2);
      source(m.cr, m.tone, 0.6);
      cairo_stroke(m.cr);
      glow(m.cr, m.cx, m.cy, 40, m.pale, 1, ink::kGlowFalloff);
      for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + 0.3;
        const double x = m.cx + std::cos(a) * rx, y = m.cy + std::sin(a) * ry;
        // This is the direction of travel along the ellipse, the derivative of (cos a * rx, sin a
        // * ry). At a = 0, the rightmost point, it gives kPi / 2, straight down. Using a + kPi / 2
        // would only fit a circle.
        const double heading = std::atan2(std::cos(a) * ry, -std::sin(a) * rx);
        streaks(m, x - std::cos(heading) * L * 0.45, y - std::sin(heading) * L * 0.45, heading, L * 0.5, 2);
        piece::jian(m, x, y, heading, L, 0.5, false);
      }
      break;
    }
    case 5: {  // a row of swords linked by chain
      const double L = m.size * 0.55;
      // Holds the point of the sword drawn last, where the next stretch of chain begins. It has no
      // meaning for the first sword, hence the i > 0 test below.
      Pt prev{};
      for (int i = 0; i < n; ++i) {
        // A lone sword is put in the middle, which also avoids dividing by zero.
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        const double x = m.w * (0.2 + 0.6 * t), y = m.cy + std::sin(t * kPi * 1.6) * 28 - 6, a = -0.9 + 0.5 * t;
        const Pt pommel{x - std::cos(a) * L * 0.5, y - std::sin(a) * L * 0.5};
        if (i > 0) {
          for (int k = 0; k <= 7; ++k) {
            // The eight links run in equal steps from the last point to this pommel, ends
            // included. The sine term is 0 at both ends and 16 halfway, so the chain sags. It is
            // drawn before the current sword, which therefore covers the last link.
            const double u = k / 7.0, lx = prev.x + (pommel.x - prev.x) * u,
                         ly = prev.y + (pommel.y - prev.y) * u + std::sin(u * kPi) * 16;
            cairo_save(m.cr);
            cairo_translate(m.cr, lx, ly);
            cairo_rotate(m.cr, k * 0.9);
            cairo_scale(m.cr, 6, 3.6);
            cairo_arc(m.cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(m.cr);
            // The wide dark stroke keeps the path for the narrow light one on top, leaving an ink
            // edge 1 wide on either side of the metal.
            cairo_set_line_width(m.cr, 4);
            source(m.cr, ink::kInk);
            cairo_stroke_preserve(m.cr);
            cairo_set_line_width(m.cr, 2);
            source(m.cr, {0.75, 0.78, 0.82});
            cairo_stroke(m.cr);
          }
        }
        piece::jian(m, x, y, a, L, 0.6, false);
        prev = {x + std::cos(a) * L * 0.5, y + std::sin(a) * L * 0.5};
      }
      break;
    }
    case 6: {  // on the whetstone, sparks flying off the edge
      cairo_save(m.cr);
      // The path is set before the translate, so the stone stays where it is, while the gradient
      // is laid out from the stone's own top edge. Swapping the two would move the stone.
      roundedRect(m.cr, m.cx - 62, m.cy + 18, 124, 30, 6);
      cairo_translate(m.cr, 0, m.cy + 18);
      verticalGradient(m.cr, 30, 0.55, 0.5, 0.45, 0.3, 0.27, 0.24);
      cairo_fill_preserve(m.cr);
      cairo_restore(m.cr);
      cairo_set_line_width(m.cr, 1.5);
      source(m.cr, ink::kInk, 0.8);
      cairo_stroke(m.cr);
      piece::jian(m, m.cx + 6, m.cy + 8, -0.12, m.size * 1.1, 0.6);
      for (int i = 0; i < 14; ++i) {
        // The angle is measured from straight up and leans further left (1.2) than right (0.5), so
        // most sparks fly back over the blade. Each starts 6 from the contact point, which the
        // glow below then covers.
        const double a = -kPi / 2 + m.rng.range(-1.2, 0.5), l = m.rng.range(10, 34), x = m.cx + 40, y = m.cy + 4;
        cairo_move_to(m.cr, x + std::cos(a) * 6, y + std::sin(a) * 6);
        cairo_line_to(m.cr, x + std::cos(a) * l, y + std::sin(a) * l);
        cairo_set_line_width(m.cr, 1.6);
        cairo_set_source_rgba(m.cr, 1, 0.75, 0.3, 0.9);
        cairo_stroke(m.cr);
      }
      glow(m.cr, m.cx + 40, m.cy + 4, 16, {1, 0.9, 0.6}, 0.9, ink::kGlowFalloff);
      break;
    }
    default: {  // half drawn from its scabbard, light spilling from the gap
      // The whole sword is drawn and the scabbard laid over it. Measured along the blade from the
      // centre, the sword runs from -0.62L to 0.38L and the scabbard from -0.02L to 0.54L, so
      // about 0.6L stays in view.
      const double a = -0.35, L = m.size * 1.15, ax = std::cos(a), ay = std::sin(a);
      piece::jian(m, m.cx - ax * L * 0.12, m.cy - ay * L * 0.12, a, L, 0.4);
      cairo_save(m.cr);
      cairo_translate(m.cr, m.cx, m.cy);
      cairo_rotate(m.cr, a);
      roundedRect(m.cr, -0.02 * L, -0.04 * L, 0.56 * L, 0.08 * L, 0.035 * L);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.04 * L, 0, 0.04 * L);
      cairo_pattern_add_color_stop_rgb(p, 0, m.tone.r * 0.7, m.tone.g * 0.7, m.tone.b * 0.7);
      cairo_pattern_add_color_stop_rgb(p, 1, m.deep.r * 0.6, m.deep.g * 0.6, m.deep.b * 0.6);
      cairo_set_source(m.cr, p);
      cairo_fill_preserve(m.cr);
      cairo_pattern_destroy(p);
      cairo_set_line_width(m.cr, 1.5);
      source(m.cr, ink::kInk);
      cairo_stroke(m.cr);
      // One gold band sits at the mouth and one near the far end. They share the turned axes of
      // the scabbard, so they must come before the restore.
      for (double bx : {0.0, 0.5}) {
        cairo_rectangle(m.cr, bx * L, -0.045 * L, 0.04 * L, 0.09 * L);
        source(m.cr, ink::kGold);
        cairo_fill(m.cr);
      }
      cairo_restore(m.cr);
      // Back in picture coordinates, the light lands on the mouth of the scabbard, over blade and
      // band alike.
      glow(m.cr, m.cx, m.cy, 34, {1, 1, 0.85}, 0.9, ink::kGlowFalloff);
      break;
    }
  }
}

// Only pose 0 uses the count; the other poses have a fixed number of strokes. Pose 4, like any
// value not listed, gives the thrust.
void slash(Motif& m) {
  const int n = std::max(1, m.count);
  const double s = m.size;
  switch (m.pose) {
    case 0:  // crescents of sword qi, one behind another
      // Runs backwards so that the first crescent, the largest and furthest left, ends up on top.
      // For three, the radii are 0.5, 0.46 and 0.42 of the size and the widths 0.16, 0.14 and
      // 0.12. The width stays above zero up to eight crescents.
      for (int i = n - 1; i >= 0; --i) {
        const double o = (i - (n - 1) / 2.0) * s * 0.2, r = s * (0.5 - 0.04 * i);
        qiStroke(m, {m.cx - r + o, m.cy + r * 0.7}, {m.cx - r * 0.2 + o, m.cy + r * 0.2},
                 {m.cx + r * 0.2 + o, m.cy - r * 0.3}, {m.cx + r * 0.7 + o, m.cy - r * 0.9}, s * (0.16 - 0.02 * i),
                 m.tone);
      }
      break;
    case 1:  // two strokes crossing
      qiStroke(m, {m.cx - s * 0.6, m.cy - s * 0.4}, {m.cx - s * 0.1, m.cy - s * 0.2}, {m.cx + s * 0.2, m.cy + s * 0.1},
               {m.cx + s * 0.6, m.cy + s * 0.42}, s * 0.12, m.tone);
      qiStroke(m, {m.cx + s * 0.6, m.cy - s * 0.42}, {m.cx + s * 0.1, m.cy - s * 0.2}, {m.cx - s * 0.2, m.cy + s * 0.1},
               {m.cx - s * 0.6, m.cy + s * 0.4}, s * 0.12, m.tone);
      break;
    case 2:  // a tide of sword qi curling over
      for (int i = 0; i < 4; ++i) {
        // Each wave starts higher and 10 further right than the one before and is thinner. Its
        // third point lies further right than its end, which is what bends the crest back on
        // itself.
        const double y = m.cy + s * (0.34 - i * 0.12), x0 = m.cx - s * 0.75 + i * 10;
        qiStroke(m, {x0, y}, {m.cx - s * 0.1, y - s * 0.1}, {m.cx + s * 0.5, y - s * (0.45 - i * 0.05)},
                 {m.cx + s * (0.25 - i * 0.05), y - s * (0.2 + i * 0.03)}, s * (0.11 - i * 0.015), m.tone);
      }
      break;
    case 3:  // a whirl of wind with leaves caught in it
      for (int i = 0; i < 4; ++i) {
        // Four strokes, each sweeping 2.6 radians inwards and starting 1.4 further round on a
        // smaller radius. Heights are flattened more than widths, so the whirl looks tilted.
        const double r = s * (0.45 - i * 0.09), a = i * 1.4;
        const Pt p0{m.cx + std::cos(a) * r, m.cy + std::sin(a) * r * 0.7};
        const Pt p3{m.cx + std::cos(a + 2.6) * r * 0.7, m.cy + std::sin(a + 2.6) * r * 0.5};
        qiStroke(m, p0, {m.cx + std::cos(a + 1) * r * 1.3, m.cy + std::sin(a + 1) * r},
                 {m.cx + std::cos(a + 1.9) * r * 1.2, m.cy + std::sin(a + 1.9) * r * 0.9}, p3, s * 0.08, m.tone);
      }
      for (int i = 0; i < 5; ++i) {
        const double a = m.rng.range(0, 2 * kPi), r = m.rng.range(s * 0.15, s * 0.5);
        const double x = m.cx + std::cos(a) * r, y = m.cy + std::sin(a) * r * 0.7;
        ink::brushPath(m.cr, {x - 6, y}, {x - 2, y - 5}, {x + 3, y - 5}, {x + 7, y}, 6);
        cairo_set_source_rgba(m.cr, 0.35, 0.5, 0.25, 0.9);
        cairo_fill(m.cr);
      }
      break;
    case 5:  // rising arcs, each bigger than the last
      for (int i = 0; i < 3; ++i) {
        // From bottom to top the radius grows from 0.2 to 0.38 of the size and the stroke from
        // 0.06 to 0.11.
        const double y = m.cy + s * (0.3 - i * 0.24), r = s * (0.2 + i * 0.09);
        qiStroke(m, {m.cx - r, y + r * 0.35}, {m.cx - r * 0.5, y - r * 0.25}, {m.cx + r * 0.5, y - r * 0.25},
                 {m.cx + r, y + r * 0.35}, s * (0.06 + i * 0.025), m.tone);
      }
      break;
    default: {  // a straight thrust that goes through
      const double y = m.cy + 4;
      // The shield and its cracks are painted first so that the thrust below passes over them.
      if (m.detail == "shield") {
        cairo_arc(m.cr, m.cx + s * 0.3, y, s * 0.3, 0, 2 * kPi);
        source(m.cr, {0.45, 0.4, 0.35});
        cairo_fill_preserve(m.cr);
        cairo_set_line_width(m.cr, 3);
        source(m.cr, ink::kInk);
        cairo_stroke(m.cr);
        cairo_arc(m.cr, m.cx + s * 0.3, y, s * 0.2, 0, 2 * kPi);
        cairo_set_line_width(m.cr, 2);
        source(m.cr, ink::kGold, 0.8);
        cairo_stroke(m.cr);
        for (int i = 0; i < 7; ++i) {
          // Each crack is a line with a kink: its middle point is turned by 0.2 radians at 0.6 of
          // the length. The ends reach at most 0.3 of the size, the radius of the shield, so no
          // crack leaves the disc.
          const double a = i * 0.9 + 0.3, r1 = s * 0.04, r2 = s * m.rng.range(0.2, 0.3);
          cairo_move_to(m.cr, m.cx + s * 0.3 + std::cos(a) * r1, y + std::sin(a) * r1);
          cairo_line_to(m.cr, m.cx + s * 0.3 + std::cos(a + 0.2) * r2 * 0.6, y + std::sin(a + 0.2) * r2 * 0.6);
          cairo_line_to(m.cr, m.cx + s * 0.3 + std::cos(a) * r2, y + std::sin(a) * r2);
        }
        cairo_set_line_width(m.cr, 1.6);
        source(m.cr, ink::kInk);
        cairo_stroke(m.cr);
      }
      const double width = m.detail == "dot" ? s * 0.05 : s * 0.1;
      qiStroke(m, {m.cx - s * 0.75, y + 4}, {m.cx - s * 0.3, y + 1}, {m.cx + s * 0.2, y - 1}, {m.cx + s * 0.7, y},
               width, m.tone);
      for (int i = 1; i <= 2; ++i) {
        cairo_save(m.cr);
        cairo_translate(m.cr, m.cx + s * 0.45 + i * 6, y);
        // Squeezing the circles to 35% of their width makes them look like rings seen nearly edge
        // on, with the thrust going through. The second is twice as large and has half the line
        // width.
        cairo_scale(m.cr, 0.35, 1);
        cairo_arc(m.cr, 0, 0, s * 0.12 * i, 0, 2 * kPi);
        cairo_restore(m.cr);
        cairo_set_line_width(m.cr, 2.5 / i);
        source(m.cr, m.pale, 0.9);
        cairo_stroke(m.cr);
      }
      if (m.detail == "dot") {
        cairo_arc(m.cr, m.cx + s * 0.2, y - 2, 5, 0, 2 * kPi);
        source(m.cr, ink::kCinnabar);
        cairo_fill(m.cr);
      }
      break;
    }
  }
}

// An open hand, fingers up, at (x, y) and height H, filled with `c`.
void openHand(cairo_t* cr, double x, double y, double H, const Rgb& c, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The first number in a row places the finger across the palm and the second gives the height of
  // its tip, both as fractions of the hand's height H. Negative heights point up before the
  // rotation.
  const double fingers[4][3] = {{-0.2, -0.52, 0.36}, {-0.06, -0.6, 0.42}, {0.08, -0.58, 0.4}, {0.21, -0.48, 0.32}};
  // The whole hand is drawn in ink, slightly larger, and then again in its colour. With H = 100 a
  // finger is 17 wide and then 12, leaving an outline of 2.5. Outlining each part separately would
  // draw ink lines where the fingers meet the palm.
  for (int pass = 0; pass < 2; ++pass) {
    const double extra = pass == 0 ? H * 0.05 : 0;
    source(cr, pass == 0 ? ink::kInk : c);
    cairo_set_line_width(cr, H * 0.12 + extra);
    for (const auto& f : fingers) {
      cairo_move_to(cr, f[0] * H, -0.15 * H);
      cairo_line_to(cr, f[0] * H * 1.05, f[1] * H);
    }
    cairo_move_to(cr, -0.24 * H, 0.05 * H);
    cairo_line_to(cr, -0.42 * H, -0.2 * H);
    cairo_stroke(cr);
    roundedRect(cr, -0.28 * H - extra / 2, -0.22 * H - extra / 2, 0.56 * H + extra, 0.52 * H + extra, 0.16 * H);
    cairo_fill(cr);
  }
  source(cr, ink::kInk, 0.35);
  cairo_set_line_width(cr, H * 0.015);
  cairo_move_to(cr, -0.16 * H, -0.05 * H);
  cairo_curve_to(cr, -0.05 * H, 0.05 * H, 0.08 * H, 0.0, 0.18 * H, -0.12 * H);
  cairo_move_to(cr, -0.12 * H, 0.12 * H);
  cairo_curve_to(cr, -0.02 * H, 0.02 * H, 0.1 * H, 0.06 * H, 0.2 * H, 0.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The "cinnabar" detail swaps both the skin and the qi for fixed reds; otherwise they follow the
// card's colours. Poses other than 0 and 1 give the fist.
void palm(Motif& m) {
  const Rgb skin = m.detail == "cinnabar" ? Rgb{0.85, 0.3, 0.22} : mix({0.93, 0.82, 0.66}, m.pale, 0.3);
  const Rgb qi = m.detail == "cinnabar" ? Rgb{0.9, 0.2, 0.12} : m.tone;
  switch (m.pose) {
    case 0:  // one palm pushing out of rings of qi
      // The rings go from the outermost in, growing bolder towards the hand: widths 2.5, 4 and
      // 5.5, opacities 0.25, 0.45 and 0.65.
      for (int i = 3; i >= 1; --i) {
        cairo_arc(m.cr, m.cx, m.cy, m.size * 0.16 * i + 6, 0, 2 * kPi);
        cairo_set_line_width(m.cr, 7 - i * 1.5);
        source(m.cr, qi, 0.85 - i * 0.2);
        cairo_stroke(m.cr);
      }
      glow(m.cr, m.cx, m.cy, m.size * 0.5, qi, 0.6, ink::kGlowFalloff);
      openHand(m.cr, m.cx, m.cy + m.size * 0.12, m.size * 0.62, skin, 0);
      break;
    case 1: {  // palms pushing right in a gale
      const int n = std::max(1, m.count);
      for (int i = 0; i < 7; ++i) {
        const double y = m.cy - m.size * 0.4 + i * m.size * 0.13, x = m.cx - m.size * 0.7 + m.rng.range(0, 30);
        qiStroke(m, {x, y}, {x + 50, y - 8}, {x + 100, y + 8}, {x + 160 + m.rng.range(0, 30), y - 4}, 5, qi);
      }
      // Hands stand 60 apart starting 30 left of the centre, so a pair is balanced at -30 and 30.
      // The angle is a little short of a quarter turn, which leaves the fingers pointing right and
      // slightly up.
      for (int i = 0; i < n; ++i)
        openHand(m.cr, m.cx - 30 + i * 60, m.cy + (i % 2 ? 24 : -14), m.size * 0.45, skin, kPi / 2 - 0.15);
      break;
    }
    default: {  // a fist driving forward into a burst
      const double x = m.cx - 10, y = m.cy;
      for (int i = 0; i < 12; ++i) {
        // Twelve corners, 30 degrees apart and alternating between 0.46 and 0.3 of the size, make
        // a star with six points.
        const double a = i * kPi / 6 + 0.2, r = m.size * (i % 2 ? 0.3 : 0.46);
        i ? cairo_line_to(m.cr, m.cx + 40 + std::cos(a) * r, y + std::sin(a) * r)
          : cairo_move_to(m.cr, m.cx + 40 + std::cos(a) * r, y + std::sin(a) * r);
      }
      cairo_close_path(m.cr);
      cairo_set_source_rgba(m.cr, 1, 0.86, 0.55, 0.95);
      cairo_fill_preserve(m.cr);
      cairo_set_line_width(m.cr, 2.5);
      source(m.cr, ink::kCinnabar);
      cairo_stroke(m.cr);
      streaks(m, x - 36, y, 0, 90, 5);
      // sleeve, then the fist: a block of knuckles with the thumb wrapped over
      ink::brushPath(m.cr, {m.cx - m.size * 0.8, y + 10}, {m.cx - 80, y + 6}, {m.cx - 60, y + 2}, {x - 28, y}, 52, 1,
                     0.8);
      source(m.cr, m.deep);
      cairo_fill(m.cr);
      // The box starts at x - 30 and the sleeve ends at x - 28, so the fist hides the end of the
      // sleeve. Both are 52 across at the join; change them together.
      roundedRect(m.cr, x - 30, y - 26, 62, 52, 14);
      source(m.cr, skin);
      cairo_fill_preserve(m.cr);
      cairo_set_line_width(m.cr, 3);
      source(m.cr, ink::kInk);
      cairo_stroke(m.cr);
      cairo_set_line_width(m.cr, 2);
      for (int k = 1; k < 4; ++k) {
        cairo_move_to(m.cr, x + 32, y - 26 + k * 13);
        cairo_line_to(m.cr, x + 14, y - 26 + k * 13);
      }
      cairo_move_to(m.cr, x - 20, y + 2);
      cairo_curve_to(m.cr, x - 4, y - 4, x + 10, y + 2, x + 20, y + 12);
      cairo_stroke(m.cr);
      break;
    }
  }
}

// A hexagon lattice clipped to the path already set.
void lattice(cairo_t* cr, double x0, double y0, double w, double h, double cell) {
  // Adds outlines to the current path only. The caller has to set the clip before and stroke
  // afterwards, since the cells run past the given box on purpose to leave no bare edge.
  for (double y = y0; y < y0 + h; y += cell * 0.87) {
    // Every second row moves by 0.75 of a cell, half the column step of 1.5, so its hexagons stand
    // between those of the row above.
    const double shift = std::fmod((y - y0) / (cell * 0.87), 2) < 1 ? 0 : cell * 0.75;
    for (double x = x0 - cell + shift; x < x0 + w + cell; x += cell * 1.5) {
      // Seven points for six corners: the last falls on the first and closes the hexagon.
      for (int k = 0; k <= 6; ++k) {
        const double a = k * kPi / 3;
        k ? cairo_line_to(cr, x + std::cos(a) * cell * 0.5, y + std::sin(a) * cell * 0.5)
          : cairo_move_to(cr, x + cell * 0.5, y);
      }
    }
  }
}

// Leaves a path for the caller to fill. The shape is written for a radius of 1 and scaled by r;
// the points are fixed when added, so the restore at the end does not alter them.
void pawPrint(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, r, r);
  cairo_move_to(cr, 0, -0.1);
  cairo_curve_to(cr, 0.55, -0.1, 0.7, 0.6, 0.3, 0.65);
  cairo_curve_to(cr, 0.1, 0.68, -0.1, 0.68, -0.3, 0.65);
  cairo_curve_to(cr, -0.7, 0.6, -0.55, -0.1, 0, -0.1);
  const double toes[4][2] = {{-0.62, -0.3}, {-0.24, -0.72}, {0.24, -0.72}, {0.62, -0.3}};
  for (const auto& t : toes) {
    // Keeps the toes apart; otherwise each circle would be tied to the pad or the last toe by a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, t[0], t[1], 0.24, 0, 2 * kPi);
  }
  cairo_restore(cr);
}

void shield(Motif& m) {
  cairo_t* cr = m.cr;
  const double s = m.size;
  if (m.pose == 0) {  // a dome of light over the ground
    const double r = s * 0.5, base = m.cy + s * 0.3;
    if (m.detail == "heaven") {
      // Seven beams fan out from near the top centre, each a triangle with its point at the upper
      // edge and a foot 18 wide on the ground. They and the cloud are painted before the dome and
      // so shine behind it.
      for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, m.cx + i * 8, 0);
        cairo_line_to(cr, m.cx + i * 40, base);
        cairo_line_to(cr, m.cx + i * 40 + 18, base);
        cairo_close_path(cr);
      }
      cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.3);
      cairo_fill(cr);
      ink::blurred(cr, m.w, m.h, 5, [&](cairo_t* c) {
        ink::cloudPath(c, m.cx, m.cy - s * 0.45, 16);
        cairo_set_source_rgba(c, 1, 1, 1, 1);
        cairo_fill(c);
      });
    }
    piece::groundShadow(m, m.cx, base, r * 1.1, 8);
    // The arc from pi to 2 pi is the upper half, as y points down, and closing it draws the flat
    // edge along the ground.
    cairo_arc(cr, m.cx, base, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(m.cx, base, r * 0.3, m.cx, base, r);
    cairo_pattern_add_color_stop_rgba(p, 0, m.pale.r, m.pale.g, m.pale.b, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 0.85, m.tone.r, m.tone.g, m.tone.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // The clip keeps the dome path, so it must be cleared at once or the lattice stroke would
    // trace the dome as well. The restore lifts the clip but does not bring the path back, which
    // is why the arc is set again for the rim.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    lattice(cr, m.cx - r, base - r, 2 * r, r, 20);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, m.cx, base, r, kPi, 2 * kPi);
    cairo_set_line_width(cr, 3);
    source(cr, mix(m.tone, {1, 1, 1}, 0.4));
    cairo_stroke(cr);
    piece::seatedFigure(cr, m.cx, base, s * 0.42, mix(ink::kInk, m.deep, 0.4));
    return;
  }
  // a round shield, face on, with its emblem
  const double r = s * 0.38;
  if (m.detail == "thorns")
    for (int i = 0; i < 16; ++i) {
      // Sixteen spikes, 22.5 degrees apart, reach 1.35 times the radius. They are drawn before the
      // disc, whose gold rim then covers their roots.
      const double a = i * kPi / 8;
      cairo_move_to(cr, m.cx + std::cos(a - 0.12) * r, m.cy + std::sin(a - 0.12) * r);
      cairo_line_to(cr, m.cx + std::cos(a) * r * 1.35, m.cy + std::sin(a) * r * 1.35);
      cairo_line_to(cr, m.cx + std::cos(a + 0.12) * r, m.cy + std::sin(a + 0.12) * r);
      cairo_close_path(cr);
      source(cr, mix(ink::kInk, m.tone, 0.4));
      cairo_fill(cr);
    }
  glow(cr, m.cx, m.cy, r * 1.6, m.tone, 0.6, ink::kGlowFalloff);
  cairo_arc(cr, m.cx, m.cy, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(m.cx - r * 0.3, m.cy - r * 0.3, r * 0.1, m.cx, m.cy, r);
  const Rgb face = mix(m.tone, {0.9, 0.85, 0.7}, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, face.r + 0.1, face.g + 0.1, face.b + 0.1);
  cairo_pattern_add_color_stop_rgb(p, 1, m.deep.r, m.deep.g, m.deep.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4);
  source(cr, ink::kGold);
  cairo_stroke(cr);
  cairo_arc(cr, m.cx, m.cy, r * 0.78, 0, 2 * kPi);
  cairo_set_line_width(cr, 1.5);
  source(cr, ink::kInk, 0.6);
  cairo_stroke(cr);
  if (m.detail == "paw") {
    pawPrint(cr, m.cx, m.cy + 4, r * 0.5);
    source(cr, mix(ink::kInk, m.deep, 0.3));
    cairo_fill(cr);
  } else if (m.detail == "talismans") {
    // The four talismans start at 45 degrees, so they sit on the diagonals, and the added quarter
    // turn makes each one follow its place on the rim.
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2 + kPi / 4;
      piece::talisman(m, m.cx + std::cos(a) * r * 0.95, m.cy + std::sin(a) * r * 0.95, 16, 42, a + kPi / 2, i + 3);
    }
    glow(cr, m.cx, m.cy, r * 0.5, {1, 0.9, 0.5}, 0.9, ink::kGlowFalloff);
  } else {
    cairo_arc(cr, m.cx, m.cy, r * 0.25, 0, 2 * kPi);
    source(cr, ink::kGold);
    cairo_fill(cr);
  }
}

void claw(Motif& m) {
  const int sets = std::max(1, m.count);
  for (int k = 0; k < sets; ++k) {
    // In pose 0 all sets share one direction; otherwise each is turned 1.1 radians from the last,
    // so that they cross. Three sets are centred at -34, 0 and 34, with shorter gashes than a
    // single set.
    const double a = m.pose == 0 ? 0.9 : 0.5 + k * 1.1, cx = m.cx + (sets > 1 ? (k - 1) * 34 : 0);
    const double dx = std::cos(a), dy = std::sin(a), nx = -dy, ny = dx, L = m.size * (sets > 1 ? 0.42 : 0.5);
    for (int i = -1; i <= 1; ++i) {
      // The three gashes of a set run side by side, 20 apart along the normal. Each is painted as
      // a blurred dark edge 18 wide, a red body of 11 and a pale core of 3. The middle points are
      // pushed along the normal to give a slight bow.
      const double ox = cx + nx * i * 20, oy = m.cy + ny * i * 20;
      const Pt p0{ox - dx * L, oy - dy * L}, p3{ox + dx * L, oy + dy * L};
      ink::blurred(
          m.cr, m.w, m.h, 4,
          [&](cairo_t* c) {
            ink::brushPath(c, p0, {ox - dx * L * 0.3 + nx * 6, oy - dy * L * 0.3 + ny * 6},
                           {ox + dx * L * 0.3 + nx * 6, oy + dy * L * 0.3 + ny * 6}, p3, 18);
            cairo_set_source_rgba(c, 0.5, 0.02, 0.02, 1);
            cairo_fill(c);
          },
          0.6);
      ink::brushPath(m.cr, p0, {ox - dx * L * 0.3 + nx * 6, oy - dy * L * 0.3 + ny * 6},
                     {ox + dx * L * 0.3 + nx * 6, oy + dy * L * 0.3 + ny * 6}, p3, 11);
      cairo_set_source_rgba(m.cr, 0.75, 0.08, 0.06, 0.95);
      cairo_fill(m.cr);
      ink::brushPath(m.cr, p0, {ox - dx * L * 0.3 + nx * 5, oy - dy * L * 0.3 + ny * 5},
                     {ox + dx * L * 0.3 + nx * 5, oy + dy * L * 0.3 + ny * 5}, p3, 3);
      cairo_set_source_rgba(m.cr, 1, 0.8, 0.7, 0.9);
      cairo_fill(m.cr);
    }
  }
  if (m.detail == "blood")
    for (int i = 0; i < 5; ++i) bloodDrop(m.cr, m.cx - 40 + i * 22, m.cy + 40 + (i % 2) * 12, 4);
}

void whip(Motif& m) {
  cairo_t* cr = m.cr;
  if (m.pose == 0) {  // a lash cracking through the air
    const double hx = m.cx - m.size * 0.55, hy = m.cy + m.size * 0.35;
    // The lash starts inside the handle, which is drawn later and hides the join. It ends at (cx +
    // 92, cy - 56); the glow and the sparks repeat those numbers, so all three must move together.
    cairo_move_to(cr, hx + 18, hy - 14);
    cairo_curve_to(cr, m.cx - 40, m.cy - 70, m.cx + 10, m.cy + 60, m.cx + 40, m.cy - 10);
    cairo_curve_to(cr, m.cx + 60, m.cy - 45, m.cx + 85, m.cy - 40, m.cx + 92, m.cy - 56);
    cairo_set_line_width(cr, 5);
    source(cr, {0.4, 0.24, 0.12});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    source(cr, {0.75, 0.55, 0.3});
    cairo_stroke(cr);
    glow(cr, m.cx + 92, m.cy - 56, 26, {1, 0.9, 0.6}, 1, ink::kGlowFalloff);
    for (int i = 0; i < 6; ++i) {
      // Six short sparks, 60 degrees apart, run from 8 to 20 away from the tip, leaving its bright
      // centre free.
      const double a = i * kPi / 3 + 0.3;
      cairo_move_to(cr, m.cx + 92 + std::cos(a) * 8, m.cy - 56 + std::sin(a) * 8);
      cairo_line_to(cr, m.cx + 92 + std::cos(a) * 20, m.cy - 56 + std::sin(a) * 20);
    }
    cairo_set_line_width(cr, 2.5);
    source(cr, m.tone);
    cairo_stroke(cr);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + 22, hy - 17);
    cairo_set_line_width(cr, 10);
    source(cr, ink::kInk);
    cairo_stroke(cr);
    cairo_arc(cr, hx + 22, hy - 17, 6, 0, 2 * kPi);
    source(cr, ink::kGold);
    cairo_fill(cr);
    return;
  }
  // a rope wound in coils, knotted, glowing with binding charms
  glow(cr, m.cx, m.cy, m.size * 0.6, m.tone, 0.6, ink::kGlowFalloff);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    // The coils are shifted by (6, 4) each and centred as a group, from (-9, -6) to (9, 6). Later
    // ones lie over earlier ones, and the dark stroke under each keeps them apart to the eye.
    cairo_translate(cr, m.cx + (i - 1.5) * 6, m.cy + (i - 1.5) * 4);
    cairo_scale(cr, m.size * 0.38, m.size * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 8);
    source(cr, mix(ink::kGold, ink::kInk, 0.45));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    source(cr, mix(ink::kGold, m.tone, 0.25));
    cairo_stroke(cr);
  }
  const double dashes[] = {3, 5};
  // The dash pattern stays on the context until it is changed, so it is cleared right after this
  // one ellipse; otherwise the rope's loose end would be dashed too.
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_save(cr);
  cairo_translate(cr, m.cx, m.cy);
  cairo_scale(cr, m.size * 0.38, m.size * 0.22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 2);
  source(cr, ink::kInk, 0.6);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_move_to(cr, m.cx + m.size * 0.3, m.cy + 12);
  cairo_curve_to(cr, m.cx + m.size * 0.45, m.cy + 40, m.cx + m.size * 0.35, m.cy + 60, m.cx + m.size * 0.5, m.cy + 70);
  cairo_set_line_width(cr, 6);
  source(cr, mix(ink::kGold, m.tone, 0.25));
  cairo_stroke(cr);
  // The red knot is painted last, over the place where the loose end leaves the coils.
  cairo_arc(cr, m.cx + m.size * 0.3, m.cy + 10, 9, 0, 2 * kPi);
  source(cr, ink::kCinnabar);
  cairo_fill(cr);
}

void blood(Motif& m) {
  cairo_t* cr = m.cr;
  if (m.pose == 0) {  // drops falling into an offering bowl
    const double by = m.cy + m.size * 0.25;
    glow(cr, m.cx, by - 10, 60, {0.9, 0.15, 0.1}, 0.5, ink::kGlowFalloff);
    // Each drop is 22 lower and 8 further right than the one before and 1 smaller, with radii 7, 6
    // and 5.
    for (int i = 0; i < 3; ++i) bloodDrop(cr, m.cx + (i - 1) * 8, m.cy - m.size * 0.3 + i * 22, 7 - i);
    cairo_move_to(cr, m.cx - 56, by - 14);
    cairo_curve_to(cr, m.cx - 50, by + 26, m.cx + 50, by + 26, m.cx + 56, by - 14);
    cairo_close_path(cr);
    verticalGradient(cr, by + 20, 0.55, 0.4, 0.22, 0.25, 0.16, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    source(cr, ink::kInk);
    cairo_stroke(cr);
    cairo_save(cr);
    // The blood's surface is an ellipse as wide as the rim (56 either side) and set at the same
    // height, so it covers the straight top edge of the bowl.
    cairo_translate(cr, m.cx, by - 14);
    cairo_scale(cr, 56, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, {0.6, 0.04, 0.05});
    cairo_fill_preserve(cr);
    source(cr, ink::kInk);
    cairo_stroke(cr);
    roundedRect(cr, m.cx - 24, by + 14, 48, 10, 3);
    source(cr, {0.3, 0.2, 0.12});
    cairo_fill(cr);
    return;
  }
  // blood boiling: a great drop with bubbles and heat rising off it
  const double x = m.cx, y = m.cy + 16;
  glow(cr, x, y, 80, {1, 0.3, 0.1}, 0.6, ink::kGlowFalloff);
  // The heat strokes rise from 50 to 86 above the middle of the drop, at -30, 0 and 30. They come
  // first so that the drop and its bubbles stay in front.
  for (int i = -1; i <= 1; ++i) {
    const double sx = x + i * 30;
    qiStroke(m, {sx, y - 50}, {sx + 10, y - 62}, {sx - 10, y - 72}, {sx + 4, y - 86}, 5, {1, 0.45, 0.2});
  }
  bloodDrop(cr, x, y, m.size * 0.22);
  for (int i = 0; i < 7; ++i) {
    const double bx = x + m.rng.range(-22, 22), bby = y + m.rng.range(-16, 30), r = m.rng.range(2.5, 6);
    cairo_arc(cr, bx, bby, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.6, 0.5, 0.8);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// Any pose but 0 gives the trail, where the count sets the number of prints; the pact ignores it.
void paw(Motif& m) {
  cairo_t* cr = m.cr;
  if (m.pose == 0) {  // a pact: a hand and a paw pressed side by side in red
    // Both prints are drawn into one group and faded together. openHand paints itself in
    // overlapping parts, which would show if each were made translucent, while pawPrint still
    // needs the fill that follows it.
    cairo_push_group(cr);
    openHand(cr, m.cx - 38, m.cy + 18, m.size * 0.58, {0.72, 0.1, 0.08}, -0.2);
    pawPrint(cr, m.cx + 46, m.cy + 6, m.size * 0.22);
    cairo_set_source_rgb(cr, 0.72, 0.1, 0.08);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.9);
    glow(cr, m.cx, m.cy, 30, {1, 0.85, 0.5}, 0.7, ink::kGlowFalloff);
    return;
  }
  // a trail of prints crossing the picture
  const int n = std::max(2, m.count);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / (n - 1);
    // The trail climbs from lower left to upper right, with odd prints 14 below the line and even
    // ones 14 above, like left and right feet. Prints also grow and darken: of five, the third has
    // t = 0.5 and so sits at half the width, 0.11 of the size large, at 0.75 opacity.
    const double x = m.w * (0.16 + 0.68 * t), y = m.cy + m.size * (0.3 - 0.55 * t) + (i % 2 ? 14 : -14);
    pawPrint(cr, x, y, m.size * (0.09 + 0.04 * t));
    source(cr, mix(ink::kInk, m.deep, 0.4), 0.55 + 0.4 * t);
    cairo_fill(cr);
  }
}

}  // namespace

// The motif functions have internal linkage, so this list is how other code reaches them. A new
// motif needs an entry here, and each function reads only the poses and details that it tests for
// itself.
MotifList bladeMotifs() {
  return {{"sword", sword}, {"slash", slash}, {"palm", palm},   {"shield", shield},
          {"claw", claw},   {"whip", whip},   {"blood", blood}, {"paw", paw}};
}

}  // namespace artgen
