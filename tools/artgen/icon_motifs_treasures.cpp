// Elixirs and magic weapons, each drawn as the object itself: bells, mirrors, gourds, pills,
// bottles, furnaces, cases, jade, a tassel, a wheel, a lamp, a pouch, a silkworm, an array, armour,
// a vase, a pearl and a tally.
#include <cmath>

#include "icon_motifs.h"
#include "icon_pieces.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// A horizontal gradient across an object from x0 to x1: lit on the left, shadowed on the right.
void sideLit(cairo_t* cr, double x0, double x1, const Rgb& c) {
  // The gradient varies along x alone, so the y of the shape does not matter. With x0 = 0 and x1 =
  // 100 the plain colour is at 0, the brightest band at 30 and the darkest at 100. Coordinates are
  // read in the current transform, so a call made after a rotation shades along the turned
  // object's own axis.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb hi = mix(c, {1, 1, 1}, 0.45), lo = mix(c, ink::kInk, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // The context took its own reference in cairo_set_source, so the pattern can be released before
  // the caller fills with it.
  cairo_pattern_destroy(p);
}

// Strokes whatever path is current and then clears it. Callers must fill with cairo_fill_preserve
// first or build the path anew, since a plain fill would leave nothing to outline. It also
// replaces the source and the line width, so both must be set again for later strokes.
void outline(cairo_t* cr, double width = 2) {
  cairo_set_line_width(cr, width);
  source(cr, ink::kInk, 0.9);
  cairo_stroke(cr);
}

// Soft rising smoke from (x, y).
void smoke(Motif& m, double x, double y, const Rgb& c) {
  // The plume swings 30 to the right, then 30 to the left, and ends 90 above its start and 10 to
  // the right. It is painted through the context g that the callback receives, not through m.cr.
  ink::blurred(m.cr, m.w, m.h, 6, [&](cairo_t* g) {
    ink::brushPath(g, {x, y}, {x + 30, y - 30}, {x - 30, y - 55}, {x + 10, y - 90}, 18, 0.6, 0.2);
    source(g, c, 0.7);
    cairo_fill(g);
  });
}

void bell(Motif& m) {
  cairo_t* cr = m.cr;
  // Pose 1 is a small bronze hand bell with sound waves and a tassel; other poses give the large
  // golden bell inside a dome. Every later measure is a fraction of H below or above top, so the
  // two share one body.
  const bool hand = m.pose == 1;
  const double x = m.cx, top = m.cy - m.size * (hand ? 0.3 : 0.4), H = m.size * (hand ? 0.55 : 0.72);
  const Rgb metal = hand ? Rgb{0.62, 0.45, 0.25} : Rgb{0.9, 0.7, 0.28};
  if (!hand) {  // the bell's dome of protection around it
    // The circle reaches from 0.2 H above top to 1.4 H below it, which encloses the bell from its
    // loop to its clapper.
    cairo_arc(cr, x, top + H * 0.6, H * 0.8, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 0.85, 0.45, 0.7);
    cairo_stroke(cr);
  }
  // The test of hand inside the loop condition means that the large bell runs this loop zero
  // times.
  for (int i = 1; i <= 3 && hand; ++i)
    for (int s = -1; s <= 1; s += 2) {
      // Angle 0 points right and pi points left, so each arc spans 0.2 pi either side of one of
      // those directions. Moving outwards, the waves thin from 2.5 to 0.5 and fade from 0.75 to
      // 0.25.
      cairo_arc(cr, x, top + H * 0.8, H * 0.5 + i * 14, s < 0 ? kPi * 0.8 : -kPi * 0.2, s < 0 ? kPi * 1.2 : kPi * 0.2);
      cairo_new_sub_path(cr);
      cairo_set_line_width(cr, 3.5 - i);
      source(cr, m.tone, 1 - i * 0.25);
      cairo_stroke(cr);
    }
  glow(cr, x, top + H * 0.5, H, m.pale, 0.6, ink::kGlowFalloff);
  // loop on top, then the body flaring to the lip
  cairo_arc(cr, x, top - H * 0.04, H * 0.1, kPi, 2 * kPi);
  cairo_set_line_width(cr, H * 0.05);
  source(cr, mix(metal, ink::kInk, 0.4));
  cairo_stroke(cr);
  cairo_move_to(cr, x - H * 0.22, top);
  // One closed path: the left flank flares from 0.22 H to 0.5 H, the lip sags slightly below its
  // corners to look round, and the right flank mirrors the left. Closing it draws the flat top.
  cairo_curve_to(cr, x - H * 0.34, top + H * 0.1, x - H * 0.3, top + H * 0.6, x - H * 0.5, top + H * 0.85);
  cairo_curve_to(cr, x - H * 0.2, top + H * 0.95, x + H * 0.2, top + H * 0.95, x + H * 0.5, top + H * 0.85);
  cairo_curve_to(cr, x + H * 0.3, top + H * 0.6, x + H * 0.34, top + H * 0.1, x + H * 0.22, top);
  cairo_close_path(cr);
  sideLit(cr, x - H * 0.5, x + H * 0.5, metal);
  cairo_fill_preserve(cr);
  outline(cr);
  // bands and bosses
  for (double t : {0.2, 0.62}) {
    // The half-width 0.27 + 0.15 t follows the flare: 0.30 H at t = 0.2 and about 0.36 H at t =
    // 0.62. A band moved to another height widens or narrows with it. The middle hangs lower, like
    // the lip.
    cairo_move_to(cr, x - H * (0.27 + t * 0.15), top + H * t);
    cairo_curve_to(cr, x - H * 0.1, top + H * (t + 0.04), x + H * 0.1, top + H * (t + 0.04), x + H * (0.27 + t * 0.15),
                   top + H * t);
    outline(cr, 1.5);
  }
  for (int i = -1; i <= 1; ++i) {
    cairo_arc(cr, x + i * H * 0.14, top + H * 0.42, H * 0.035, 0, 2 * kPi);
    source(cr, mix(metal, ink::kInk, 0.35));
    cairo_fill(cr);
  }
  // The clapper's centre lies close to the lowest part of the lip, so about half of it shows below
  // the bell. It is painted over the body.
  cairo_arc(cr, x, top + H * 0.93, H * 0.06, 0, 2 * kPi);
  source(cr, mix(metal, ink::kInk, 0.5));
  cairo_fill(cr);
  if (hand) {  // a red tassel from the loop
    // The starting height, top - 0.14 H, is the highest point of the loop: its centre at 0.04 H
    // plus its radius of 0.1 H.
    cairo_move_to(cr, x, top - H * 0.14);
    cairo_curve_to(cr, x - 30, top - H * 0.3, x - 40, top, x - 50, top + H * 0.3);
    cairo_set_line_width(cr, 3);
    source(cr, ink::kCinnabar);
    cairo_stroke(cr);
  }
}

void mirror(Motif& m) {
  cairo_t* cr = m.cr;
  const double r = m.size * 0.4, x = m.cx, y = m.cy;
  // The beam goes down first so that the mirror painted later hides its root. It widens from the
  // mirror to the right edge of the canvas and fades from 0.8 to 0.15 opacity, with the demon's
  // face near the far end.
  if (m.pose == 2) {  // a beam out of it, showing a demon up for what it is
    cairo_move_to(cr, x + r * 0.5, y - r * 0.4);
    cairo_line_to(cr, m.w, y - r * 1.2);
    cairo_line_to(cr, m.w, y + r * 0.9);
    cairo_line_to(cr, x + r * 0.5, y + r * 0.4);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(x, 0, m.w, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.85, 0.35, 0.8);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.85, 0.35, 0.15);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    piece::demonFace(cr, m.w - 30, y + 4, 22, {0.3, 0.1, 0.25}, {1, 0.4, 0.3});
  }
  glow(cr, x, y, r * 1.5, m.tone, 0.6, ink::kGlowFalloff);
  if (m.pose == 1) {  // eight-sided, with the eight trigrams round a yin-yang
    for (int k = 0; k < 8; ++k) {
      // The corners are offset by pi/8, so flat sides, not corners, face the eight directions
      // where the trigrams sit. With corners at 1.08 r the middle of each side is almost exactly r
      // from the centre, which is also the span given to the shading.
      const double a = k * kPi / 4 + kPi / 8;
      k ? cairo_line_to(cr, x + std::cos(a) * r * 1.08, y + std::sin(a) * r * 1.08)
        : cairo_move_to(cr, x + std::cos(a) * r * 1.08, y + std::sin(a) * r * 1.08);
    }
    cairo_close_path(cr);
    sideLit(cr, x - r, x + r, {0.6, 0.42, 0.22});
    cairo_fill_preserve(cr);
    outline(cr, 2.5);
    for (int k = 0; k < 8; ++k) {
      const double a = k * kPi / 4;
      cairo_save(cr);
      cairo_translate(cr, x + std::cos(a) * r * 0.82, y + std::sin(a) * r * 0.82);
      cairo_rotate(cr, a + kPi / 2);
      for (int line = 0; line < 3; ++line) {
        const bool broken = ((k >> line) & 1) != 0;
        if (broken) {
          // Two pieces of 0.11 r with a gap of 0.06 r between them add up to the 0.28 r of a whole
          // bar, so both kinds end at the same width.
          cairo_rectangle(cr, -r * 0.14, -r * 0.1 + line * r * 0.08, r * 0.11, r * 0.04);
          cairo_rectangle(cr, r * 0.03, -r * 0.1 + line * r * 0.08, r * 0.11, r * 0.04);
        } else {
          cairo_rectangle(cr, -r * 0.14, -r * 0.1 + line * r * 0.08, r * 0.28, r * 0.04);
        }
      }
      source(cr, ink::kInk);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    const double yr = r * 0.42;
    cairo_arc(cr, x, y, yr, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.97, 0.95, 0.9);
    cairo_fill(cr);
    // The dark half is one continuous path: down the right side of the large circle, back up round
    // the right of the lower small circle, then round the left of the upper one to the top. Each
    // arc starts where the last one ended, so no stray joining lines appear. The middle arc must
    // run in the negative direction to do this.
    cairo_arc(cr, x, y, yr, -kPi / 2, kPi / 2);
    cairo_arc_negative(cr, x, y + yr / 2, yr / 2, kPi / 2, -kPi / 2);
    cairo_arc(cr, x, y - yr / 2, yr / 2, kPi / 2, 3 * kPi / 2);
    source(cr, ink::kInk);
    cairo_fill(cr);
    cairo_arc(cr, x, y - yr / 2, yr * 0.14, 0, 2 * kPi);
    source(cr, ink::kInk);
    cairo_fill(cr);
    cairo_arc(cr, x, y + yr / 2, yr * 0.14, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.97, 0.95, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, x, y, yr, 0, 2 * kPi);
    outline(cr, 1.5);
    // The eight-sided mirror is complete here; the round bronze body below belongs to the other
    // poses.
    return;
  }
  // a round bronze mirror: a patterned rim round a bright face
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  sideLit(cr, x - r, x + r, {0.66, 0.46, 0.22});
  cairo_fill_preserve(cr);
  outline(cr, 2.5);
  cairo_set_line_width(cr, 1.2);
  source(cr, ink::kInk, 0.6);
  for (int i = 0; i < 24; ++i) {
    const double a = i * kPi / 12;
    cairo_move_to(cr, x + std::cos(a) * r * 0.82, y + std::sin(a) * r * 0.82);
    // The outer end of each mark is turned 0.13 radians further than the inner end, about half the
    // spacing of pi/12, which gives the rim its slanted pattern. The marks lie between 0.82 r and
    // 0.95 r, outside the face at 0.76 r.
    cairo_line_to(cr, x + std::cos(a + 0.13) * r * 0.95, y + std::sin(a + 0.13) * r * 0.95);
  }
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r * 0.76, 0, 2 * kPi);
  // The face has a diagonal gradient instead of the left-to-right shading used for solid bodies,
  // so it reads as polished metal reflecting light from the upper left.
  cairo_pattern_t* face = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
  const Rgb sheen = mix({0.92, 0.94, 0.9}, m.pale, 0.4);
  cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 0.98);
  cairo_pattern_add_color_stop_rgb(face, 0.45, sheen.r, sheen.g, sheen.b);
  cairo_pattern_add_color_stop_rgb(face, 1, m.tone.r * 0.8, m.tone.g * 0.8, m.tone.b * 0.8);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  outline(cr, 1.5);
  // a glint, and in the plain mirror a reflected mind: a small moon over water
  cairo_move_to(cr, x - r * 0.5, y - r * 0.1);
  cairo_line_to(cr, x - r * 0.1, y - r * 0.5);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_stroke(cr);
  if (m.pose == 0) {
    cairo_arc(cr, x + r * 0.15, y - r * 0.1, r * 0.16, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.95);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      // Each ripple is 6 shorter at both ends than the one above it and 0.12 r lower, so the three
      // taper away beneath the moon.
      cairo_move_to(cr, x - r * 0.4 + i * 6, y + r * (0.25 + i * 0.12));
      cairo_line_to(cr, x + r * 0.5 - i * 6, y + r * (0.25 + i * 0.12));
    }
    cairo_set_line_width(cr, 1.5);
    source(cr, m.deep, 0.6);
    cairo_stroke(cr);
  } else {
    cairo_arc(cr, x, y, r * 0.2, 0, 2 * kPi);  // the eye that sees through
    source(cr, ink::kCinnabar);
    cairo_fill(cr);
  }
}

// A calabash gourd standing at (x, baseY), `H` tall, tied at its waist.
void gourdShape(cairo_t* cr, double x, double baseY, double H, double tipAngle, const Rgb& c) {
  // The origin moves to the foot of the gourd before the rotation, so tipAngle swings it about the
  // point where it stands. Everything after this is measured upwards as negative y.
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_rotate(cr, tipAngle);
  // The lower ball spans 0 to 0.6 H. The upper one is centred at about 0.71 H and reaches about
  // 0.9 H, so the two overlap, and the stopper brings the total to about 0.96 H.
  const double lower = H * 0.3, upper = H * 0.19;
  cairo_arc(cr, 0, -lower, lower, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -lower * 2 - upper * 0.6, upper, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  // This block fills in the notch at the waist between the two balls. It belongs to the filled
  // shape but is left out when the balls are traced again for the outline, so its straight edges
  // are not drawn.
  cairo_rectangle(cr, -upper * 0.45, -lower * 2 - upper * 0.2, upper * 0.9, upper * 0.8);
  sideLit(cr, -lower, lower, c);
  cairo_fill(cr);
  cairo_arc(cr, 0, -lower, lower, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -lower * 2 - upper * 0.6, upper, 0, 2 * kPi);
  outline(cr, 2);
  // stopper and cord
  roundedRect(cr, -upper * 0.3, -lower * 2 - upper * 1.9, upper * 0.6, upper * 0.5, 2);
  source(cr, {0.45, 0.28, 0.14});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -lower * 1.95);
  cairo_scale(cr, upper * 0.55, upper * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The flattened ring stays in the path while the scale is undone, which keeps the cord an even 3
  // thick instead of stretching the pen with the ellipse.
  cairo_restore(cr);
  cairo_set_line_width(cr, 3);
  source(cr, ink::kCinnabar);
  cairo_stroke(cr);
  // The loose end of the cord uses the width and the red still set from the ring.
  cairo_move_to(cr, upper * 0.4, -lower * 1.92);
  cairo_curve_to(cr, upper * 1.1, -lower * 1.6, upper * 0.8, -lower * 1.2, upper * 1.2, -lower * 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void gourd(Motif& m) {
  cairo_t* cr = m.cr;
  const double H = m.size * 0.85, base = m.cy + m.size * 0.4;
  glow(cr, m.cx, m.cy, m.size * 0.6, m.pale, 0.9, ink::kGlowFalloff);
  switch (m.pose) {
    case 1:  // tipped, pouring out a coil of coloured smoke
      // The smoke is painted before the gourd so that the gourd covers the place where it begins.
      smoke(m, m.cx + 34, m.cy - 30, m.tone);
      piece::groundShadow(m, m.cx - 10, base, 50, 6);
      gourdShape(cr, m.cx - 16, base, H * 0.9, 0.7, m.tone);
      break;
    case 2:  // upright on a cloud, rays behind
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Each ray is a thin wedge 0.12 radians wide, one every pi/6. All twelve are collected in
        // one path and filled once, so where they meet at the centre their transparency does not
        // build up.
        cairo_move_to(cr, m.cx, m.cy);
        cairo_line_to(cr, m.cx + std::cos(a) * 120, m.cy + std::sin(a) * 120);
        cairo_line_to(cr, m.cx + std::cos(a + 0.12) * 120, m.cy + std::sin(a + 0.12) * 120);
        cairo_close_path(cr);
      }
      cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.3);
      cairo_fill(cr);
      ink::blurred(cr, m.w, m.h, 4, [&](cairo_t* c) {
        ink::cloudPath(c, m.cx, base - 6, 16);
        cairo_set_source_rgba(c, 1, 1, 1, 1);
        cairo_fill(c);
      });
      // The gourd stands 6 above the usual base, at the height given to the cloud, and is painted
      // after it.
      gourdShape(cr, m.cx, base - 6, H * 0.9, 0, m.tone);
      break;
    case 3: {  // a treasure gourd drawing lightning down into its mouth
      const double tilt = -0.35, Hs = H * 0.82;
      // The mouth is found by turning a point 0.98 Hs above the foot by the same tilt that
      // gourdShape applies. With m.size = 100, Hs is 69.7, so the mouth lies about 23 left of the
      // foot and 64 above it. The foot's x and the tilt must agree with the gourdShape call below,
      // or the lightning would miss.
      const Pt mouth{m.cx + 10 + std::sin(tilt) * Hs * 0.98, base - std::cos(tilt) * Hs * 0.98};
      // The three bolts start 50 left of the mouth, 5 right of it and 60 right of it, and all end
      // in it.
      for (int i = 0; i < 3; ++i)
        piece::bolt(m, {mouth.x - 50 + i * 55, m.cy - m.size * 0.48}, mouth, 2.5, {0.85, 0.75, 1});
      glow(cr, mouth.x, mouth.y, 26, {0.9, 0.85, 1}, 0.9, ink::kGlowFalloff);
      piece::groundShadow(m, m.cx + 10, base, 46, 6);
      gourdShape(cr, m.cx + 10, base, Hs, tilt, m.tone);
      break;
    }
    default:
      piece::groundShadow(m, m.cx, base, 46, 6);
      gourdShape(cr, m.cx, base, H, 0, m.tone);
      break;
  }
}

// This is the motif; piece::pill draws the single ball that these poses are composed around. The
// prefix is needed on those calls, because the plain name finds this function first.
void pill(Motif& m) {
  cairo_t* cr = m.cr;
  const Rgb c = m.tone;
  switch (m.pose) {
    case 1: {  // pills on a dish
      // A count of zero or less still gives one pill, so the dish is not left empty.
      const int n = std::max(1, m.count);
      const double y = m.cy + m.size * 0.22;
      piece::groundShadow(m, m.cx, y + 16, 80, 8);
      ellipse(cr, m.cx, y + 6, 78, 20);
      sideLit(cr, m.cx - 78, m.cx + 78, {0.85, 0.88, 0.9});
      cairo_fill_preserve(cr);
      outline(cr);
      ellipse(cr, m.cx, y + 2, 60, 12);
      cairo_set_line_width(cr, 1.5);
      source(cr, {0.3, 0.45, 0.6}, 0.7);
      cairo_stroke(cr);
      glow(cr, m.cx, y - 16, 70, c, 0.6, ink::kGlowFalloff);
      for (int i = 0; i < n; ++i) {
        // Dividing by 2.0 keeps the half step that centres an even number: two pills sit at -18
        // and +18, three at -36, 0 and +36. Odd-numbered ones sit 10 higher to break up the row. A
        // lone pill is drawn larger.
        const double x = m.cx + (i - (n - 1) / 2.0) * 36, py = y - 12 - (i % 2) * 10;
        piece::pill(cr, x, py, n == 1 ? 26 : 17, c);
      }
      break;
    }
    case 2: {  // rising out of an opened box, light pouring out
      const double bx = m.cx, by = m.cy + m.size * 0.25;
      // The light widens from the mouth of the box to the top edge of the canvas, y = 0. The box
      // is painted afterwards and gives it a clean lower edge.
      cairo_move_to(cr, bx - 40, by - 20);
      cairo_line_to(cr, bx - 80, 0);
      cairo_line_to(cr, bx + 80, 0);
      cairo_line_to(cr, bx + 40, by - 20);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.5);
      cairo_fill(cr);
      cairo_rectangle(cr, bx - 44, by - 20, 88, 40);
      sideLit(cr, bx - 44, bx + 44, {0.55, 0.12, 0.1});
      cairo_fill_preserve(cr);
      outline(cr);
      cairo_rectangle(cr, bx - 44, by - 20, 88, 7);
      source(cr, ink::kGold);
      cairo_fill(cr);
      cairo_save(cr);
      // The origin moves to the upper right corner of the box, which acts as the hinge. The lid is
      // as long as the box, 88, and is drawn along the local x axis, then swung upwards by the
      // negative angle.
      cairo_translate(cr, bx + 44, by - 20);
      cairo_rotate(cr, -1.1);
      cairo_rectangle(cr, 0, -8, 88, 8);
      sideLit(cr, 0, 88, {0.55, 0.12, 0.1});
      cairo_fill_preserve(cr);
      outline(cr);
      cairo_restore(cr);
      glow(cr, bx, by - 52, 56, c, 0.9, ink::kGlowFalloff);
      piece::pill(cr, bx, by - 52, 22, c);
      break;
    }
    case 3: {  // resting in an open lotus of jade, shining
      const double y = m.cy + m.size * 0.2;
      // The rays start from the centre of the pill and are painted before the petals, so they show
      // only around and between them.
      for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        cairo_move_to(cr, m.cx, y - 22);
        cairo_line_to(cr, m.cx + std::cos(a) * 130, y - 22 + std::sin(a) * 130);
        cairo_line_to(cr, m.cx + std::cos(a + 0.1) * 130, y - 22 + std::sin(a + 0.1) * 130);
        cairo_close_path(cr);
      }
      cairo_set_source_rgba(cr, 1, 0.93, 0.65, 0.35);
      cairo_fill(cr);
      for (int p = -3; p <= 3; ++p) {
        cairo_save(cr);
        cairo_translate(cr, m.cx, y + 18);
        // Seven petals fan from -1.2 to 1.2 radians about a shared foot at y + 18. Shading inside
        // the rotated frame gives each petal the same light across its own width. Later petals
        // overlap earlier ones, and the pill goes over them all.
        cairo_rotate(cr, p * 0.4);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -22, -24, -14, -60, 0, -70);
        cairo_curve_to(cr, 14, -60, 22, -24, 0, 0);
        sideLit(cr, -16, 16, {0.45, 0.75, 0.6});
        cairo_fill_preserve(cr);
        outline(cr, 1.2);
        cairo_restore(cr);
      }
      glow(cr, m.cx, y - 22, 70, c, 0.9, ink::kGlowFalloff);
      piece::pill(cr, m.cx, y - 22, 28, c);
      break;
    }
    case 4: {  // cracking open, light shining out of the cracks
      const double r = m.size * 0.26;
      glow(cr, m.cx, m.cy, r * 2.4, c, 0.8, ink::kGlowFalloff);
      piece::pill(cr, m.cx, m.cy, r, c);
      for (int i = 0; i < 5; ++i) {
        // Five steps of 1.26 radians make almost exactly a full turn, so the cracks are evenly
        // spread.
        const double a = i * 1.26 + 0.3;
        cairo_move_to(cr, m.cx + std::cos(a) * r * 0.2, m.cy + std::sin(a) * r * 0.2);
        // The middle point is turned by 0.3 radians and the end returns to the first angle, which
        // puts a kink in the crack. The separate stroke further out continues at that angle, from
        // 1.1 r to 1.8 r, as escaping light.
        cairo_line_to(cr, m.cx + std::cos(a + 0.3) * r * 0.6, m.cy + std::sin(a + 0.3) * r * 0.6);
        cairo_line_to(cr, m.cx + std::cos(a) * r, m.cy + std::sin(a) * r);
        cairo_set_line_width(cr, 2.4);
        cairo_set_source_rgb(cr, 1, 0.95, 0.7);
        cairo_stroke(cr);
        cairo_move_to(cr, m.cx + std::cos(a) * r * 1.1, m.cy + std::sin(a) * r * 1.1);
        cairo_line_to(cr, m.cx + std::cos(a) * r * 1.8, m.cy + std::sin(a) * r * 1.8);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.7);
        cairo_stroke(cr);
      }
      break;
    }
    default: {  // one pill floating in its own aura; `with` adds to it
      const double r = m.size * 0.24;
      // The detail string selects one extra, and text that matches none of the tests gives the
      // plain pill. Flames and rings are painted before the pill and so lie behind it; facets,
      // drops and roots come after it.
      const std::string& d = m.detail;
      if (d == "fire")
        for (int i = -1; i <= 1; ++i) piece::flame(m, m.cx + i * 44, m.cy + m.size * 0.4, 70 - std::abs(i) * 20, 40);
      glow(cr, m.cx, m.cy, r * 2.6, c, 0.8, ink::kGlowFalloff);
      if (d == "rings" || d == "qi")
        for (int i = 0; i < 3; ++i) {
          cairo_save(cr);
          cairo_translate(cr, m.cx, m.cy);
          // Three ellipses are turned 60 degrees apart. For "qi" they are offset by a further 0.3
          // radians and left open, from 0.3 to 4.8 radians, so they read as wisps instead of
          // closed orbits.
          cairo_rotate(cr, i * kPi / 3 + (d == "qi" ? 0.3 : 0));
          cairo_scale(cr, r * 1.8, r * 0.55);
          cairo_arc(cr, 0, 0, 1, d == "qi" ? 0.3 : 0, d == "qi" ? 4.8 : 2 * kPi);
          // As with the other scaled ellipses, the transform goes before the stroke so that the
          // line keeps an even width.
          cairo_restore(cr);
          cairo_set_line_width(cr, 2.2);
          source(cr, d == "qi" ? m.pale : ink::kGold, 0.9);
          cairo_stroke(cr);
        }
      piece::pill(cr, m.cx, m.cy, r, c);
      if (d == "facets") {
        cairo_set_line_width(cr, 1.2);
        source(cr, {1, 1, 0.9}, 0.7);
        for (int i = 0; i < 6; ++i) {
          const double a = i * kPi / 3;
          cairo_move_to(cr, m.cx, m.cy);
          cairo_line_to(cr, m.cx + std::cos(a) * r, m.cy + std::sin(a) * r);
        }
        cairo_stroke(cr);
      }
      if (d == "venom")
        for (int i = 0; i < 3; ++i) {
          // The drops hang 14 apart just under the pill, with the middle one 12 lower than its
          // neighbours.
          const double x = m.cx - 14 + i * 14, y = m.cy + r + 10 + (i % 2) * 12;
          cairo_arc(cr, x, y, 4, 0, 2 * kPi);
          source(cr, mix(c, ink::kInk, 0.2));
          cairo_fill(cr);
        }
      if (d == "roots")
        for (int i = -2; i <= 2; ++i) {
          // The roots leave the pill 6 apart and end 26 apart at 2.4 r below the centre. The
          // middle one is 2.5 thick and the outermost are 1.7.
          cairo_move_to(cr, m.cx + i * 6, m.cy + r * 0.9);
          cairo_curve_to(cr, m.cx + i * 10, m.cy + r * 1.6, m.cx + i * 22, m.cy + r * 1.7, m.cx + i * 26,
                         m.cy + r * 2.4);
          cairo_set_line_width(cr, 2.5 - std::abs(i) * 0.4);
          source(cr, {0.45, 0.3, 0.15});
          cairo_stroke(cr);
        }
      break;
    }
  }
}

void bottle(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, base = m.cy + m.size * 0.42;
  const Rgb glaze = mix(m.tone, {1, 1, 1}, 0.35);
  // The jar has its own shape and returns early, so the tilt and the flask outline below apply to
  // the other poses.
  if (m.pose == 2) {  // a low jar of salve, herbs laid beside it
    piece::groundShadow(m, x, base, 70, 7);
    ellipse(cr, x, base - 34, 52, 34);
    sideLit(cr, x - 52, x + 52, glaze);
    cairo_fill_preserve(cr);
    outline(cr);
    ellipse(cr, x, base - 64, 40, 9);
    source(cr, {0.35, 0.55, 0.25});
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
    for (int i = 0; i < 3; ++i) {
      cairo_save(cr);
      cairo_translate(cr, x + 66, base - 6 - i * 4);
      cairo_rotate(cr, -0.6 - i * 0.4);
      // The leaf is centred 16 above the local origin and has a half-length of 16, so its lower
      // tip is the pivot. The three leaves turn by -0.6, -1.0 and -1.4 radians and spread like a
      // fan.
      ellipse(cr, 0, -16, 7, 16);
      source(cr, {0.3, 0.58, 0.26});
      cairo_fill(cr);
      cairo_restore(cr);
    }
    glow(cr, x, base - 64, 40, {0.7, 1, 0.6}, 0.7, ink::kGlowFalloff);
    return;
  }
  // The tilt also serves as a flag: the tests of a below choose the size and position of the
  // tipped bottle. A tilt of exactly zero would therefore select the upright layout.
  const double a = m.pose == 1 ? 0.9 : 0;
  if (m.pose == 1) {  // tipped, its draught streaming away on the wind
    for (int i = 0; i < 4; ++i) {
      const double y = m.cy - 40 + i * 12;
      // The streams are laid down before the bottle, so its body hides their starting points. They
      // run almost to the right edge of the canvas.
      ink::brushPath(cr, {x + 30, y}, {x + 60, y - 10}, {x + 90, y + 10}, {m.w - 10.0, y - 6 + i * 4}, 6, 0.8, 0);
      source(cr, m.pale, 0.85);
      cairo_fill(cr);
    }
  } else {
    piece::groundShadow(m, x, base, 40, 6);
  }
  glow(cr, x, m.cy, m.size * 0.5, m.pale, 0.8, ink::kGlowFalloff);
  cairo_save(cr);
  const double H = m.size * (a ? 0.68 : 0.8);
  // The origin goes to the middle of the bottle, turns, and then moves down half a height to its
  // foot. The outline can then run from 0 up to -H and still rotate about its middle. When
  // upright, the two moves of 0.5 H cancel and the foot lands exactly on base.
  cairo_translate(cr, x - (a ? 20 : 0), base - (a ? m.size * 0.45 : H * 0.5));  // tipped about its middle
  cairo_rotate(cr, a);
  cairo_translate(cr, 0, H * 0.5);
  cairo_move_to(cr, -H * 0.08, -H);
  cairo_line_to(cr, -H * 0.08, -H * 0.72);
  // The belly swells between a neck 0.08 H either side of the axis and a foot 0.22 H either side.
  // The right flank repeats the same control points mirrored, so a change to one side must be made
  // to both.
  cairo_curve_to(cr, -H * 0.38, -H * 0.6, -H * 0.36, -H * 0.08, -H * 0.22, 0);
  cairo_line_to(cr, H * 0.22, 0);
  cairo_curve_to(cr, H * 0.36, -H * 0.08, H * 0.38, -H * 0.6, H * 0.08, -H * 0.72);
  cairo_line_to(cr, H * 0.08, -H);
  cairo_close_path(cr);
  sideLit(cr, -H * 0.36, H * 0.36, glaze);
  cairo_fill_preserve(cr);
  outline(cr);
  // a painted band and a red stopper
  cairo_move_to(cr, -H * 0.3, -H * 0.4);
  cairo_curve_to(cr, -H * 0.1, -H * 0.36, H * 0.1, -H * 0.36, H * 0.3, -H * 0.4);
  cairo_set_line_width(cr, 2);
  source(cr, m.deep);
  cairo_stroke(cr);
  // The stopper runs from 1.08 H down to 0.96 H, so it overlaps the neck a little, and it is
  // slightly wider than the neck.
  roundedRect(cr, -H * 0.1, -H * 1.08, H * 0.2, H * 0.12, 3);
  source(cr, ink::kCinnabar);
  cairo_fill(cr);
  cairo_restore(cr);
}

void furnace(Motif& m) {
  cairo_t* cr = m.cr;
  // W is half the width of the belly, not the full width. The body is shared, and the pose adds
  // smoke for 0, flames underneath for 1, a leaping pill for 2 or a burst with the lid off for 3.
  const double x = m.cx, base = m.cy + m.size * 0.42, W = m.size * 0.5;
  const double top = base - m.size * 0.55;
  const Rgb bronze{0.55, 0.4, 0.22};
  // These flames come before the legs and the belly, so the furnace stands in front of its fire.
  // They are tallest in the middle: 36, then 30, then 24 at the ends.
  if (m.pose == 1)
    for (int i = -2; i <= 2; ++i) piece::flame(m, x + i * 20, base + 6, 36 - std::abs(i) * 6, 24);
  if (m.pose == 0) smoke(m, x - 8, top - 14, {0.75, 0.75, 0.72});
  // three legs, the round belly, two ear handles, the lid
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x + i * W * 0.6, base - 20);
    cairo_line_to(cr, x + i * W * 0.7, base);
    cairo_set_line_width(cr, 9);
    source(cr, mix(bronze, ink::kInk, 0.4));
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x - W, top + 10);
  cairo_curve_to(cr, x - W * 1.1, base - 10, x + W * 1.1, base - 10, x + W, top + 10);
  cairo_close_path(cr);
  sideLit(cr, x - W, x + W, bronze);
  cairo_fill_preserve(cr);
  outline(cr);
  for (int s = -1; s <= 1; s += 2) {
    // The handles are stroked and not filled, which leaves them as open loops.
    roundedRect(cr, x + s * W * 0.7 - 7, top - 16, 14, 22, 4);
    cairo_set_line_width(cr, 4);
    source(cr, mix(bronze, ink::kInk, 0.3));
    cairo_stroke(cr);
  }
  // cloud patterns cast on the belly
  cairo_set_line_width(cr, 1.5);
  source(cr, ink::kInk, 0.5);
  for (int i = -1; i <= 1; ++i) {
    cairo_arc(cr, x + i * W * 0.5, top + 34, 7, kPi, 2.5 * kPi);
    // This starts a fresh sub-path after each curl, so the next one is not tied to it by a line.
    cairo_new_sub_path(cr);
  }
  cairo_stroke(cr);
  const double lidY = m.pose == 3 ? top - 30 : top + 10;
  // Saved for every pose, although the transform changes only when the lid is blown off, so that
  // the single restore after the knob always has its match.
  cairo_save(cr);
  if (m.pose == 3) {  // the lid blown off, fire bursting out
    glow(cr, x, top, 90, {1, 0.5, 0.15}, 0.9, ink::kGlowFalloff);
    for (int i = 0; i < 14; ++i) {
      // Subtracting 6.5 centres the fourteen tongues on straight up, from -1.3 to 1.3 radians.
      // Their lengths vary at random between 40 and 90.
      const double a = -kPi / 2 + (i - 6.5) * 0.2, l = m.rng.range(40, 90);
      ink::brushPath(cr, {x, top + 8}, {x + std::cos(a) * l * 0.3, top + 8 + std::sin(a) * l * 0.3},
                     {x + std::cos(a) * l * 0.7, top + 8 + std::sin(a) * l * 0.7},
                     {x + std::cos(a) * l, top + 8 + std::sin(a) * l}, 10, 0.6, 0);
      cairo_set_source_rgba(cr, 1, 0.55 + (i % 3) * 0.12, 0.2, 0.9);
      cairo_fill(cr);
    }
    // Read together, these three calls turn the lid by 0.45 radians about its own centre and shift
    // it 26 right and 4 down. The lid and knob code below can go on drawing at (x, lidY) as if
    // nothing had moved.
    cairo_translate(cr, x + 26, lidY + 4);
    cairo_rotate(cr, 0.45);
    cairo_translate(cr, -x, -lidY);
  }
  ellipse(cr, x, lidY, W, 9);
  sideLit(cr, x - W, x + W, mix(bronze, ink::kGold, 0.3));
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  cairo_arc(cr, x, lidY - 10, 7, 0, 2 * kPi);
  source(cr, ink::kGold);
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  cairo_restore(cr);
  if (m.pose == 2) {  // a pill leaping out of the furnace
    glow(cr, x + 36, top - 40, 40, m.tone, 1, ink::kGlowFalloff);
    for (int i = 0; i < 3; ++i) {
      // The sparks climb by 9 across and 12 up at each step, marking the path from the rim towards
      // the pill.
      cairo_arc(cr, x + 8 + i * 9, top - 4 - i * 12, 2.5, 0, 2 * kPi);
      source(cr, m.pale);
      cairo_fill(cr);
    }
    piece::pill(cr, x + 40, top - 44, 16, m.tone);
  }
}

void treasureCase(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, y = m.cy + 16, W = m.size * 0.62, H = m.size * 0.32;
  piece::groundShadow(m, x, y + H * 0.55, W * 0.9, 7);
  glow(cr, x, y - H * 0.4, W, m.tone, 0.7, ink::kGlowFalloff);
  // The contents are painted before the box, whose front then hides their lower parts, so they
  // seem to stand inside it. Any detail other than "sword" gives three talismans, the middle one
  // 12 higher and the outer two leaning apart.
  if (m.detail == "sword") {
    piece::jian(m, x + 10, y - H * 0.8, -0.2, W * 1.5, 0.6, false);
  } else {
    for (int i = 0; i < 3; ++i)
      piece::talisman(m, x - 30 + i * 30, y - H * 0.75 - (i == 1) * 12, 20, 56, (i - 1) * 0.3, i + 11);
  }
  cairo_rectangle(cr, x - W * 0.8, y - H * 0.5, W * 1.6, H);
  sideLit(cr, x - W * 0.8, x + W * 0.8, mix({0.45, 0.12, 0.1}, m.deep, 0.3));
  cairo_fill_preserve(cr);
  outline(cr);
  // The right-hand band starts 12, its own width, before the edge, so both bands lie flush with
  // the ends of the box.
  for (double cx2 : {x - W * 0.8, x + W * 0.8 - 12}) {
    cairo_rectangle(cr, cx2, y - H * 0.5, 12, H);
    source(cr, ink::kGold);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, 9, 0, 2 * kPi);
  source(cr, ink::kGold);
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  ink::blurred(cr, m.w, m.h, 4, [&](cairo_t* c) {
    ink::cloudPath(c, x - W * 0.4, y - 2, 7);
    ink::cloudPath(c, x + W * 0.4, y - 2, 7);
    source(c, ink::kGold, 0.8);
    cairo_fill(c);
  });
}

void pendant(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, y = m.cy - 4, r = m.size * 0.3;
  const Rgb jade = mix(m.tone, {1, 1, 1}, 0.3);
  glow(cr, x, y, r * 2, m.pale, 0.9, ink::kGlowFalloff);
  if (m.pose == 1) {  // a pebble of pale jade with blood-red marrow glowing through it
    // Plain fills and clips use up the path, so the outline is kept as a lambda and traced three
    // times: for the body, for the clip and for the final line.
    auto pebble = [&] {
      cairo_move_to(cr, x - r, y + r * 0.3);
      cairo_curve_to(cr, x - r * 1.1, y - r * 0.7, x - r * 0.2, y - r * 1.0, x + r * 0.4, y - r * 0.8);
      cairo_curve_to(cr, x + r * 1.2, y - r * 0.5, x + r * 1.1, y + r * 0.6, x + r * 0.3, y + r * 0.85);
      cairo_curve_to(cr, x - r * 0.3, y + r * 1.0, x - r * 0.9, y + r * 0.8, x - r, y + r * 0.3);
      cairo_close_path(cr);
    };
    pebble();
    sideLit(cr, x - r, x + r, {0.78, 0.86, 0.76});
    cairo_fill(cr);
    cairo_save(cr);
    pebble();
    // The clip keeps the red glow and the veins inside the stone. The veins aim for 1.1 r from the
    // marrow, so many would otherwise stick out past the edge.
    cairo_clip(cr);
    glow(cr, x + r * 0.1, y, r * 0.9, {0.85, 0.05, 0.1}, 0.95, ink::kGlowFalloff);
    cairo_set_line_width(cr, 2);
    source(cr, {0.7, 0.04, 0.08}, 0.8);
    for (int i = 0; i < 7; ++i) {  // veins running out from the marrow
      const double a = i * 0.9 + 0.2;
      cairo_move_to(cr, x + r * 0.1, y);
      cairo_curve_to(cr, x + std::cos(a) * r * 0.4 + 6, y + std::sin(a) * r * 0.4, x + std::cos(a + 0.3) * r * 0.7,
                     y + std::sin(a + 0.3) * r * 0.7, x + std::cos(a + 0.2) * r * 1.1, y + std::sin(a + 0.2) * r * 1.1);
    }
    cairo_stroke(cr);
    // The clip must be gone before the outline is drawn, or the outer half of the line would be
    // cut away.
    cairo_restore(cr);
    pebble();
    outline(cr);
    cairo_move_to(cr, x - r * 0.6, y - r * 0.5);
    cairo_curve_to(cr, x - r * 0.4, y - r * 0.75, x - r * 0.1, y - r * 0.8, x + r * 0.15, y - r * 0.72);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    return;
  }
  // a jade disc with a hole, hung on a cord with a tassel
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y - r);
  cairo_set_line_width(cr, 2.5);
  source(cr, ink::kCinnabar);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The inner circle runs the opposite way to the outer one. Under cairo's default winding rule
  // the two cancel inside it, which leaves the hole unfilled.
  cairo_arc_negative(cr, x, y, r * 0.35, 2 * kPi, 0);
  sideLit(cr, x - r, x + r, jade);
  cairo_fill_preserve(cr);
  outline(cr);
  cairo_set_line_width(cr, 1.2);
  source(cr, mix(jade, ink::kInk, 0.4), 0.8);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    // The twelve small rings sit at 0.68 r, about midway between the hole at 0.35 r and the rim.
    cairo_arc(cr, x + std::cos(a) * r * 0.68, y + std::sin(a) * r * 0.68, r * 0.1, 0, 2 * kPi);
    cairo_new_sub_path(cr);
  }
  cairo_stroke(cr);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, x, y + r);
    cairo_line_to(cr, x + i * 4, y + r + 40);
  }
  cairo_set_line_width(cr, 2);
  source(cr, ink::kCinnabar);
  cairo_stroke(cr);
  // frost off its rim
  for (int i = 0; i < 6; ++i) {
    // The frost crystals float at 1.3 r, clear of the disc. Each is three strokes through one
    // point, 60 degrees apart, which makes six arms.
    const double a = i * kPi / 3 + 0.4, fx = x + std::cos(a) * r * 1.3, fy = y + std::sin(a) * r * 1.3;
    for (int k = 0; k < 3; ++k) {
      const double b = k * kPi / 3;
      cairo_move_to(cr, fx - std::cos(b) * 5, fy - std::sin(b) * 5);
      cairo_line_to(cr, fx + std::cos(b) * 5, fy + std::sin(b) * 5);
    }
  }
  cairo_set_line_width(cr, 1.4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_stroke(cr);
}

void tassel(Motif& m) {
  cairo_t* cr = m.cr;
  // The spear stands 20 left of centre to leave room for the tassel, which streams to the right.
  const double x = m.cx - 20, top = m.cy - m.size * 0.42;
  // a spear head with a great red tassel streaming from it
  glow(cr, x + 20, m.cy, m.size * 0.6, m.tone, 0.7, ink::kGlowFalloff);
  for (int i = 0; i < 9; ++i) {
    const double sx = x + 2, sy = top + 56;
    // All nine strands leave the same point at the foot of the blade. Their ends drop 9 further
    // each time, from 46 to 118 below it, with a small random shift sideways. Shaft and blade are
    // painted over the roots.
    ink::brushPath(cr, {sx, sy}, {sx + 30 + i * 4, sy + 10}, {sx + 40 + i * 6, sy + 40 + i * 4},
                   {sx + 80 + i * 5 + m.rng.range(-4, 4), sy + 46 + i * 9}, 9, 1, 0);
    source(cr, mix(m.tone, ink::kCinnabar, 0.5), 0.8 + (i % 2) * 0.2);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x, top + 70);
  // The shaft leans slightly left and runs off the bottom edge of the canvas.
  cairo_line_to(cr, x - 10, m.h);
  cairo_set_line_width(cr, 7);
  source(cr, {0.4, 0.25, 0.12});
  cairo_stroke(cr);
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + 12, top + 20, x + 10, top + 40, x + 4, top + 56);
  cairo_line_to(cr, x - 4, top + 56);
  cairo_curve_to(cr, x - 10, top + 40, x - 12, top + 20, x, top);
  sideLit(cr, x - 12, x + 12, {0.8, 0.82, 0.85});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  roundedRect(cr, x - 8, top + 54, 16, 10, 3);
  source(cr, ink::kGold);
  cairo_fill(cr);
}

void wheel(Motif& m) {
  cairo_t* cr = m.cr;
  const double r = m.size * 0.32;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // The flames are placed just outside the rim, 10 lower than the exact circle, and painted
    // first so that the rim covers their inner parts.
    piece::flame(m, m.cx + std::cos(a) * r * 1.05, m.cy + std::sin(a) * r * 1.05 + 10, 30, 20);
  }
  cairo_arc(m.cr, m.cx, m.cy, r, 0, 2 * kPi);
  cairo_set_line_width(cr, 10);
  source(cr, ink::kInk);
  // The same circle is stroked twice: 10 wide in ink, then 6 wide in gold, which leaves a dark
  // border of 2 on each side. Preserving the path is what allows the second stroke.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  source(cr, ink::kGold);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.2;
    // The spokes start at 0.2 r, and the hub of radius 0.22 r painted afterwards covers their
    // inner ends.
    cairo_move_to(cr, m.cx + std::cos(a) * r * 0.2, m.cy + std::sin(a) * r * 0.2);
    cairo_line_to(cr, m.cx + std::cos(a) * r, m.cy + std::sin(a) * r);
  }
  cairo_set_line_width(cr, 3);
  source(cr, mix(ink::kGold, ink::kInk, 0.4));
  cairo_stroke(cr);
  cairo_arc(cr, m.cx, m.cy, r * 0.22, 0, 2 * kPi);
  source(cr, ink::kCinnabar);
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  // and the wind: arcs sweeping round
  for (int i = 0; i < 3; ++i) {
    // Each gust covers 1.4 radians and begins one radian after the last, on a larger circle, so
    // together they spiral outwards. Stroking each separately keeps them from being joined.
    cairo_arc(cr, m.cx, m.cy, r * (1.5 + i * 0.15), 2.2 + i, 3.6 + i);
    cairo_set_line_width(cr, 2.5);
    source(cr, m.pale, 0.9);
    cairo_stroke(cr);
  }
}

void lamp(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, base = m.cy + m.size * 0.42;
  glow(cr, x, m.cy - 24, m.size * 0.7, {1, 0.85, 0.45}, 0.9, ink::kGlowFalloff);
  cairo_move_to(cr, x - 34, base);
  cairo_line_to(cr, x + 34, base);
  cairo_line_to(cr, x + 12, base - 24);
  cairo_line_to(cr, x + 6, base - 70);
  cairo_line_to(cr, x - 6, base - 70);
  cairo_line_to(cr, x - 12, base - 24);
  cairo_close_path(cr);
  sideLit(cr, x - 34, x + 34, {0.8, 0.6, 0.28});
  cairo_fill_preserve(cr);
  outline(cr);
  // a glazed bowl with the flame in it
  cairo_move_to(cr, x - 46, base - 80);
  // The bowl sinks to about base - 62, which overlaps the top of the stem at base - 70, so the two
  // look joined.
  cairo_curve_to(cr, x - 40, base - 56, x + 40, base - 56, x + 46, base - 80);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - 46, 0, x + 46, 0);
  // The glaze has an opacity of 0.8, so the glow and the stem show faintly through it. The flame
  // is added last, from the level of the rim.
  cairo_pattern_add_color_stop_rgba(p, 0, m.tone.r, m.tone.g, m.tone.b, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, m.deep.r, m.deep.g, m.deep.b, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr);
  piece::flame(m, x, base - 80, 54, 28);
}

void pouch(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, base = m.cy + m.size * 0.42;
  piece::groundShadow(m, x, base, 60, 7);
  glow(cr, x, m.cy - 40, 50, m.pale, 0.9, ink::kGlowFalloff);
  // stars and a whole little sky spilling from its neck
  for (int i = 0; i < 9; ++i) {
    // Directions stay within 0.9 radians of straight up, and heights are squashed by 0.6 to form a
    // low cloud of stars. The pouch painted next covers those that fall behind its neck.
    const double a = -kPi / 2 + m.rng.range(-0.9, 0.9), d = m.rng.range(20, 70);
    const double sx = x + std::cos(a) * d, sy = m.cy - 40 + std::sin(a) * d * 0.6;
    glow(cr, sx, sy, 8, {1, 0.95, 0.7}, 0.9, ink::kGlowFalloff);
    cairo_arc(cr, sx, sy, 1.8, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 0.95);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x - 16, m.cy - 36);
  cairo_curve_to(cr, x - 70, m.cy - 10, x - 70, base, x, base);
  cairo_curve_to(cr, x + 70, base, x + 70, m.cy - 10, x + 16, m.cy - 36);
  cairo_close_path(cr);
  sideLit(cr, x - 64, x + 64, m.tone);
  cairo_fill_preserve(cr);
  outline(cr);
  // The dark opening starts and ends on the same two points as the neck, so it closes the top of
  // the pouch without a gap. It arches 12 above them.
  cairo_move_to(cr, x - 16, m.cy - 36);
  cairo_curve_to(cr, x - 30, m.cy - 52, x + 30, m.cy - 52, x + 16, m.cy - 36);
  source(cr, mix(m.tone, ink::kInk, 0.4));
  cairo_fill(cr);
  cairo_move_to(cr, x - 22, m.cy - 30);
  cairo_curve_to(cr, x - 8, m.cy - 26, x + 8, m.cy - 26, x + 22, m.cy - 30);
  cairo_set_line_width(cr, 4);
  source(cr, ink::kGold);
  cairo_stroke(cr);
  cairo_arc(cr, x, m.cy + 20, 14, 0, 2 * kPi);  // a taiji seal embroidered on it
  cairo_set_line_width(cr, 2);
  source(cr, ink::kGold);
  cairo_stroke(cr);
  cairo_move_to(cr, x, m.cy + 6);
  // The S-curve runs from the top of the ring at m.cy + 6 to its bottom at m.cy + 34 and reuses
  // the gold and the width set for the ring.
  cairo_curve_to(cr, x + 10, m.cy + 13, x - 10, m.cy + 27, x, m.cy + 34);
  cairo_stroke(cr);
}

void silkworm(Motif& m) {
  cairo_t* cr = m.cr;
  const double y = m.cy + 10;
  glow(cr, m.cx, y, m.size * 0.6, {1, 0.85, 0.3}, 0.8, ink::kGlowFalloff);
  for (int i = 0; i < 8; ++i) {  // gold segments, largest in the middle, rising like an arched back
    // t goes from 0 at the tail to 1 at the head. The sine is zero at both ends, so the end
    // segments have a radius of 14 and lie on y, while the middle ones swell to about 22 and rise
    // by almost 22.
    const double t = i / 7.0, x = m.cx - m.size * 0.5 + t * m.size, r = 14 + std::sin(t * kPi) * 8;
    const double yy = y - std::sin(t * kPi) * 22;
    cairo_arc(cr, x, yy, r, 0, 2 * kPi);
    // Each segment needs its own gradient, since the highlight is placed relative to that
    // segment's centre and radius.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, yy - r * 0.4, 1, x, yy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.65);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.48, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, 1.5);
  }
  // This is the centre of the last segment, where t = 1, so the eye and feelers follow the head if
  // the body's length changes. That segment is also painted last and overlaps the one behind it.
  const double hx = m.cx + m.size * 0.5, hy = y;
  cairo_arc(cr, hx + 4, hy - 4, 3, 0, 2 * kPi);
  source(cr, ink::kInk);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {  // feelers and a drop of venom
    // Both feelers leave the same point and part towards the tips, which end 8 apart. The ink
    // colour is still set from the eye.
    cairo_move_to(cr, hx + 8, hy - 10);
    cairo_curve_to(cr, hx + 16, hy - 24, hx + 20 + s * 6, hy - 26, hx + 26 + s * 4, hy - 34);
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, hx + 14, hy + 14, 4, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.4, 0.8, 0.25);
  cairo_fill(cr);
}

void array(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, y = m.cy + 10;
  glow(cr, x, y, m.size * 0.7, m.tone, 0.7, ink::kGlowFalloff);
  for (int ring = 0; ring < 3; ++ring) {
    // The rings shrink from 0.62 to 0.45 to 0.28 of m.size, and the factor 0.42 flattens them into
    // circles lying on the ground.
    const double rx = m.size * (0.62 - ring * 0.17), ry = rx * 0.42;
    ellipse(cr, x, y, rx, ry);
    cairo_set_line_width(cr, 2.5 - ring * 0.5);
    source(cr, mix(m.tone, {1, 1, 1}, 0.4));
    cairo_stroke(cr);
    for (int i = 0; i < 8 - ring * 2; ++i) {  // runes round each ring
      // The rings carry 8, 6 and 4 runes, evenly divided. Adding ring turns each set by a
      // different angle, so the runes do not line up from ring to ring.
      const double a = i * 2 * kPi / (8 - ring * 2) + ring;
      const double rx2 = x + std::cos(a) * rx * 0.9, ry2 = y + std::sin(a) * ry * 0.9;
      cairo_rectangle(cr, rx2 - 3, ry2 - 2, 6, 4);
      source(cr, ink::kGold);
      cairo_fill(cr);
    }
  }
  // spirit qi gathering: points of light streaming down to the centre
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 + 0.3, d = m.size * m.rng.range(0.5, 0.7);
    const double sx = x + std::cos(a) * d, sy = y - 40 + std::sin(a) * d * 0.5;
    cairo_move_to(cr, sx, sy);
    // The far end keeps 30 percent of the sideways distance and 20 percent of the height, measured
    // from just above the centre. A light at (x + 100, y - 40) is drawn in to (x + 30, y - 18), so
    // the streaks stop short of the pill.
    cairo_line_to(cr, x + (sx - x) * 0.3, y - 10 + (sy - y) * 0.2);
    cairo_set_line_width(cr, 1.5);
    source(cr, m.pale, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy, 2.5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    cairo_fill(cr);
  }
  glow(cr, x, y - 8, 24, {1, 1, 0.9}, 1, ink::kGlowFalloff);
  piece::pill(cr, x, y - 10, 10, {0.95, 0.75, 0.3});
}

void armour(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, top = m.cy - m.size * 0.4, H = m.size * 0.8;
  glow(cr, x, m.cy, m.size * 0.6, m.tone, 0.7, ink::kGlowFalloff);
  // a breastplate of overlapping scales with shoulder guards
  cairo_move_to(cr, x - H * 0.35, top + H * 0.08);
  cairo_line_to(cr, x + H * 0.35, top + H * 0.08);
  cairo_curve_to(cr, x + H * 0.38, top + H * 0.5, x + H * 0.32, top + H * 0.8, x, top + H);
  cairo_curve_to(cr, x - H * 0.32, top + H * 0.8, x - H * 0.38, top + H * 0.5, x - H * 0.35, top + H * 0.08);
  cairo_close_path(cr);
  cairo_save(cr);
  // Preserving the path lets the same outline serve as the clip and then as the filled backing.
  // The clip trims the scales that run past the edge of the plate.
  cairo_clip_preserve(cr);
  sideLit(cr, x - H * 0.4, x + H * 0.4, m.deep);
  cairo_fill(cr);
  for (int row = 0; row < 9; ++row)
    for (int col = -5; col <= 5; ++col) {
      // Odd rows shift by 7, half the spacing of 14, so each scale hangs below the gap between two
      // others. The spacing is in pixels while the plate follows H, so the numbers of rows and
      // columns decide how much of it they cover.
      const double sx = x + col * 14 + (row % 2) * 7, sy = top + H * 0.1 + row * 11;
      cairo_arc(cr, sx, sy, 8, 0, kPi);
      sideLit(cr, sx - 8, sx + 8, m.tone);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1);
      source(cr, ink::kInk, 0.7);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  // The fill used up the path and the restore removed the clip, so the edge is traced again and
  // stroked at full width over the ends of the scales.
  cairo_move_to(cr, x - H * 0.35, top + H * 0.08);
  cairo_line_to(cr, x + H * 0.35, top + H * 0.08);
  cairo_curve_to(cr, x + H * 0.38, top + H * 0.5, x + H * 0.32, top + H * 0.8, x, top + H);
  cairo_curve_to(cr, x - H * 0.32, top + H * 0.8, x - H * 0.38, top + H * 0.5, x - H * 0.35, top + H * 0.08);
  outline(cr, 2.5);
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, x + s * H * 0.45, top + H * 0.12, H * 0.16, H * 0.1);
    // Each guard is shaded over its own width, so both are lit from the left and do not share one
    // gradient across the chest.
    sideLit(cr, x + s * H * 0.45 - H * 0.16, x + s * H * 0.45 + H * 0.16, ink::kGold);
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
  }
  ellipse(cr, x, top + H * 0.42, H * 0.09, H * 0.09);  // a mirror boss on the chest
  source(cr, ink::kGold);
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
}

void vase(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, base = m.cy + m.size * 0.44, H = m.size * 0.78;
  piece::groundShadow(m, x, base, 40, 6);
  glow(cr, x, m.cy, m.size * 0.55, m.pale, 0.9, ink::kGlowFalloff);
  // a willow sprig in the neck: the vase that pours sweet dew
  for (int i = -1; i <= 1; ++i) {
    // The sprigs come before the vase. Their feet lie at the height of the mouth, whose dark
    // ellipse is painted last and covers them.
    cairo_move_to(cr, x + i * 3, base - H);
    cairo_curve_to(cr, x + i * 20, base - H - 30, x + i * 40 + 10, base - H - 20, x + i * 46 + 16, base - H + 10);
    cairo_set_line_width(cr, 1.6);
    source(cr, {0.25, 0.4, 0.2});
    cairo_stroke(cr);
    for (int k = 1; k <= 4; ++k) {
      // The leaves follow an approximation of the stem: at t = 1 it gives the stem's own end
      // point, and the sine lifts the middle. If the curve above is changed, this needs to change
      // with it.
      const double t = k / 5.0, lx = x + i * 46 * t + 16 * t, ly = base - H - 24 * std::sin(t * kPi) + t * 10;
      ellipse(cr, lx, ly + 5, 2.5, 6);
      source(cr, {0.4, 0.65, 0.3});
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, x - H * 0.07, base - H);
  // The profile goes from a narrow neck through a wide belly to a foot 0.14 H either side of the
  // axis, and the right side mirrors it in reverse order.
  cairo_curve_to(cr, x - H * 0.06, base - H * 0.8, x - H * 0.1, base - H * 0.7, x - H * 0.26, base - H * 0.45);
  cairo_curve_to(cr, x - H * 0.38, base - H * 0.25, x - H * 0.2, base, x - H * 0.14, base);
  cairo_line_to(cr, x + H * 0.14, base);
  cairo_curve_to(cr, x + H * 0.2, base, x + H * 0.38, base - H * 0.25, x + H * 0.26, base - H * 0.45);
  cairo_curve_to(cr, x + H * 0.1, base - H * 0.7, x + H * 0.06, base - H * 0.8, x + H * 0.07, base - H);
  cairo_close_path(cr);
  sideLit(cr, x - H * 0.32, x + H * 0.32, mix(m.tone, {1, 1, 1}, 0.5));
  cairo_fill_preserve(cr);
  outline(cr);
  ellipse(cr, x, base - H, H * 0.1, H * 0.03);
  source(cr, m.deep);
  cairo_fill(cr);
}

void pearl(Motif& m) {
  cairo_t* cr = m.cr;
  const double r = m.size * 0.2, x = m.cx, y = m.cy - 10;
  // calmed waves below it, rays round it
  for (int row = 0; row < 3; ++row) {
    const double yy = m.cy + m.size * 0.26 + row * 12;
    cairo_move_to(cr, 0, yy);
    // Each pass adds one crest 24 wide that starts where the last one ended. Running while wx <=
    // m.w carries the line to the right edge or a little beyond, so no gap shows there.
    for (double wx = 0; wx <= m.w; wx += 24) cairo_curve_to(cr, wx + 6, yy - 7, wx + 18, yy - 7, wx + 24, yy);
    cairo_set_line_width(cr, 2.5 - row * 0.6);
    source(cr, m.tone, 0.9 - row * 0.25);
    cairo_stroke(cr);
  }
  glow(cr, x, y, r * 3.2, m.pale, 1, ink::kGlowFalloff);
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    cairo_move_to(cr, x + std::cos(a) * r * 1.3, y + std::sin(a) * r * 1.3);
    // Even rays reach 2.4 r and odd ones 1.9 r, and all start at 1.3 r so that a clear ring
    // remains around the pearl.
    cairo_line_to(cr, x + std::cos(a) * r * (i % 2 ? 1.9 : 2.4), y + std::sin(a) * r * (i % 2 ? 1.9 : 2.4));
  }
  cairo_set_line_width(cr, 1.6);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.8);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The inner circle is set off towards the upper left, which moves the white highlight there and
  // lets m.tone gather at the opposite rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, 1, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.9, 0.92, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, m.tone.r, m.tone.g, m.tone.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void tally(Motif& m) {
  cairo_t* cr = m.cr;
  // a bronze tiger crouching, split down its spine into two halves that fit together
  const double x = m.cx - 6, y = m.cy + 12, s = m.size * 0.5;
  glow(cr, x, y, s * 1.3, m.tone, 0.6, ink::kGlowFalloff);
  // Body and tail are two closed shapes in one path, both traced clockwise, so the place where
  // they overlap stays filled. The path is a lambda because the fill consumes it and the outline
  // needs it again.
  auto tiger = [&] {
    cairo_move_to(cr, x - s * 0.95, y + s * 0.25);                                                       // rump
    cairo_curve_to(cr, x - s * 1.0, y - s * 0.2, x - s * 0.7, y - s * 0.35, x - s * 0.2, y - s * 0.32);  // back
    cairo_curve_to(cr, x + s * 0.3, y - s * 0.3, x + s * 0.5, y - s * 0.4, x + s * 0.62, y - s * 0.55);  // neck
    cairo_line_to(cr, x + s * 0.66, y - s * 0.72);                                                       // ear
    cairo_line_to(cr, x + s * 0.76, y - s * 0.6);
    cairo_curve_to(cr, x + s * 0.95, y - s * 0.6, x + s * 1.05, y - s * 0.45, x + s * 1.08, y - s * 0.3);  // brow
    cairo_line_to(cr, x + s * 1.1, y - s * 0.18);                                                          // snout
    cairo_line_to(cr, x + s * 0.85, y - s * 0.12);
    cairo_line_to(cr, x + s * 0.9, y + s * 0.25);  // fore paw
    cairo_line_to(cr, x + s * 0.55, y + s * 0.25);
    cairo_line_to(cr, x + s * 0.5, y + s * 0.05);
    cairo_line_to(cr, x - s * 0.4, y + s * 0.05);
    cairo_line_to(cr, x - s * 0.45, y + s * 0.25);  // hind paw
    cairo_close_path(cr);
    // the tail curling up over the back
    cairo_move_to(cr, x - s * 0.92, y - s * 0.05);
    cairo_curve_to(cr, x - s * 1.3, y - s * 0.2, x - s * 1.2, y - s * 0.7, x - s * 0.9, y - s * 0.62);
    cairo_curve_to(cr, x - s * 1.05, y - s * 0.5, x - s * 1.1, y - s * 0.25, x - s * 0.86, y - s * 0.18);
    cairo_close_path(cr);
  };
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    // The halves are pushed apart by the transform, the first up and left and the second down and
    // right. Stripes, inscription and eye are drawn at the same coordinates in both, so they would
    // match if the halves were brought together. The second is painted over the first.
    cairo_translate(cr, half ? 8 : -8, half ? 12 : -12);
    tiger();
    const Rgb bronze = half ? Rgb{0.7, 0.56, 0.28} : Rgb{0.42, 0.52, 0.4};  // one half gilt, one gone green
    sideLit(cr, x - s, x + s, bronze);
    cairo_fill(cr);
    tiger();
    outline(cr);
    cairo_set_line_width(cr, 2);
    source(cr, ink::kInk, 0.55);
    for (int i = 0; i < 5; ++i) {  // stripes
      const double sx = x - s * 0.7 + i * s * 0.26;
      cairo_move_to(cr, sx, y - s * 0.3);
      cairo_curve_to(cr, sx + 5, y - s * 0.2, sx - 3, y - s * 0.1, sx + 3, y);
    }
    cairo_stroke(cr);
    // Only the width changes here; the faint ink set for the stripes carries on into the
    // inscription.
    cairo_set_line_width(cr, 1.2);  // a line of inscription along the flank
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(cr, x - s * 0.5 + i * s * 0.16, y - s * 0.12);
      cairo_line_to(cr, x - s * 0.44 + i * s * 0.16, y - s * 0.06);
    }
    cairo_stroke(cr);
    cairo_arc(cr, x + s * 0.88, y - s * 0.38, 2.5, 0, 2 * kPi);
    source(cr, ink::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

MotifList treasureMotifs() {
  // Names map to the private functions above, and a new motif needs an entry here to be reachable.
  // The name "case" belongs to treasureCase because case is a reserved word and cannot name a
  // function.
  return {{"bell", bell},       {"mirror", mirror},     {"gourd", gourd},       {"pill", pill},     {"bottle", bottle},
          {"furnace", furnace}, {"case", treasureCase}, {"pendant", pendant},   {"tassel", tassel}, {"wheel", wheel},
          {"lamp", lamp},       {"pouch", pouch},       {"silkworm", silkworm}, {"array", array},   {"armour", armour},
          {"vase", vase},       {"pearl", pearl},       {"tally", tally}};
}

}  // namespace artgen
