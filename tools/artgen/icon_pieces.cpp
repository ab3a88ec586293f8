/*
 * Draws the shared motifs with cairo, straight on to the caller's surface. Most pieces take a
 * Motif, whose cr, w and h also feed ink::blurred for soft glows and shadows, while the pill, the
 * seated figure and the demon's face need only a bare context. A piece builds a path, sets a
 * source and then fills or strokes it, working from back to front because later paint covers
 * earlier paint. Shapes are laid out as fractions of the size arguments, and many line widths have
 * a floor so that small pictures keep visible outlines. Several pieces leave their colour and line
 * width set on the context, so a caller should set its own before drawing on.
 */
#include "icon_pieces.h"

#include <cmath>
#include <vector>

#include "paint_kit.h"

namespace artgen::piece {

namespace {

// The blade's outline along +x, pommel end at -L/2, point at +L/2.
void bladePath(cairo_t* cr, double L) {
  // The base stops at -0.27 L because the guard, painted later, spans -0.30 L to -0.26 L and hides
  // it. For L = 200 the blade starts at x = -54 with a half width of 5.2, tapers to 4 at x = 80
  // and closes to the point at x = 100.
  cairo_move_to(cr, -0.27 * L, -0.026 * L);
  cairo_line_to(cr, 0.40 * L, -0.020 * L);
  cairo_line_to(cr, 0.50 * L, 0);
  cairo_line_to(cr, 0.40 * L, 0.020 * L);
  cairo_line_to(cr, -0.27 * L, 0.026 * L);
  cairo_close_path(cr);
}

}  // namespace

void jian(Motif& m, double x, double y, double angle, double L, double glow, bool tassel) {
  cairo_t* cr = m.cr;
  // The context is a parameter because the glow is drawn on the one ink::blurred hands to its
  // callback, and both drawings need the same placement. Translating before rotating makes the
  // sword turn about (x, y).
  auto place = [&](cairo_t* c) {
    cairo_translate(c, x, y);
    cairo_rotate(c, angle);
  };
  // A glow of zero or less skips the blur altogether. It has to come before the blade, which then
  // covers its middle and leaves only a halo.
  if (glow > 0) {
    ink::blurred(
        cr, m.w, m.h, L * 0.06,
        [&](cairo_t* c) {
          place(c);
          // Scaling after the rotation widens the shape across the blade whatever the angle. The
          // half width becomes 0.026 × 1.04 × 2.4, about 0.065 L against the blade's own 0.026 L.
          cairo_scale(c, 1, 2.4);
          bladePath(c, L * 1.04);
          source(c, m.tone, 1);
          cairo_fill(c);
        },
        glow);
  }
  cairo_save(cr);
  place(cr);
  // The floor keeps outlines from vanishing on small swords: L = 100 would give 0.8 and is raised
  // to 1, while L = 200 gives 1.6.
  const double lw = std::max(1.0, L * 0.008);
  // blade: bright steel on the upper edge, shadowed below, a ridge down the middle
  bladePath(cr, L);
  // The gradient is set in the rotated frame and runs across the blade, so it turns with the
  // sword. The stops at 0.48 and 0.52 almost touch, which makes the change from light to dark look
  // like a hard ridge.
  cairo_pattern_t* steel = cairo_pattern_create_linear(0, -0.026 * L, 0, 0.026 * L);
  const Rgb hi = mix({0.96, 0.97, 0.98}, m.pale, 0.25), lo = mix({0.42, 0.48, 0.55}, m.deep, 0.3);
  cairo_pattern_add_color_stop_rgb(steel, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(steel, 0.48, hi.r * 0.9, hi.g * 0.92, hi.b * 0.95);
  cairo_pattern_add_color_stop_rgb(steel, 0.52, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(steel, 1, lo.r * 0.8, lo.g * 0.8, lo.b * 0.8);
  cairo_set_source(cr, steel);
  // Preserving the path lets the stroke below follow the same outline. The pattern can be released
  // at once because the context holds its own reference to it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(steel);
  cairo_set_line_width(cr, lw);
  source(cr, ink::kInk, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.26 * L, 0);
  cairo_line_to(cr, 0.47 * L, 0);
  cairo_set_line_width(cr, lw * 0.7);
  source(cr, ink::kInk, 0.35);
  cairo_stroke(cr);
  // grip, wrapped
  roundedRect(cr, -0.47 * L, -0.017 * L, 0.18 * L, 0.034 * L, 0.01 * L);
  source(cr, mix(ink::kInk, m.deep, 0.5));
  cairo_fill(cr);
  cairo_set_line_width(cr, lw * 0.8);
  source(cr, mix(m.tone, {1, 1, 1}, 0.3), 0.7);
  // Slanted wraps start at -0.45 L and repeat every 0.025 L while short of the guard's tips at
  // -0.30 L. They gather in one path and are stroked together after the loop.
  for (double gx = -0.45 * L; gx < -0.30 * L; gx += 0.025 * L) {
    cairo_move_to(cr, gx, -0.017 * L);
    cairo_line_to(cr, gx + 0.015 * L, 0.017 * L);
  }
  cairo_stroke(cr);
  // guard: a gold bar with swept ends
  cairo_move_to(cr, -0.30 * L, -0.075 * L);
  // Two curves bow forward to -0.26 L and the third comes back along a flatter line, leaving a
  // crescent. Drawn after blade and grip, it hides the joint where they meet.
  cairo_curve_to(cr, -0.27 * L, -0.06 * L, -0.265 * L, -0.03 * L, -0.26 * L, 0);
  cairo_curve_to(cr, -0.265 * L, 0.03 * L, -0.27 * L, 0.06 * L, -0.30 * L, 0.075 * L);
  cairo_curve_to(cr, -0.29 * L, 0.03 * L, -0.29 * L, -0.03 * L, -0.30 * L, -0.075 * L);
  cairo_close_path(cr);
  source(cr, ink::kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, lw);
  source(cr, ink::kInk, 0.9);
  cairo_stroke(cr);
  // The pommel overlaps the end of the grip at -0.47 L and reaches a little past -0.5 L. Its
  // outline reuses the line width set for the guard.
  cairo_arc(cr, -0.485 * L, 0, 0.022 * L, 0, 2 * kPi);
  source(cr, ink::kGold);
  cairo_fill_preserve(cr);
  source(cr, ink::kInk, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (tassel) {
    // The tassel is drawn after the restore, in unrotated coordinates, so that it hangs straight
    // down at any angle. The pommel's place must therefore be worked out by hand: with (x, y) =
    // (100, 100), angle 0 and L = 200 it is (0, 100).
    const double px = x - std::cos(angle) * 0.5 * L, py = y - std::sin(angle) * 0.5 * L;
    // The tassel drifts away from the point: a sword pointing right has its pommel on the left, so
    // the sway is to the left.
    const double sway = std::cos(angle) > 0 ? -1 : 1;
    cairo_move_to(cr, px, py);
    cairo_curve_to(cr, px + sway * L * 0.05, py + L * 0.08, px + sway * L * 0.02, py + L * 0.12, px + sway * L * 0.08,
                   py + L * 0.17);
    cairo_set_line_width(cr, std::max(1.5, L * 0.014));
    source(cr, ink::kCinnabar, 0.9);
    cairo_stroke(cr);
    // Three threads fan out from the cord's lower end, finishing 0.065, 0.085 and 0.105 L to the
    // side and 0.24 L below the pommel.
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, px + sway * L * 0.08, py + L * 0.17);
      cairo_line_to(cr, px + sway * L * (0.085 + 0.02 * i), py + L * 0.24);
    }
    cairo_set_line_width(cr, std::max(1.0, L * 0.008));
    cairo_stroke(cr);
  }
}

void talisman(Motif& m, double x, double y, double tw, double th, double angle, int script) {
  cairo_t* cr = m.cr;
  cairo_save(cr);
  // From here the origin is the middle of the strip, so x runs from -tw/2 to tw/2 and y from -th/2
  // to th/2. The shadow's offset of 2 and 3 units is fixed and turns with the paper.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // a faint shadow, then the paper
  cairo_rectangle(cr, -tw / 2 + 2, -th / 2 + 3, tw, th);
  source(cr, ink::kInk, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, -tw / 2, -th / 2, tw, th);
  cairo_pattern_t* paper = cairo_pattern_create_linear(-tw / 2, 0, tw / 2, 0);
  cairo_pattern_add_color_stop_rgb(paper, 0, 0.96, 0.84, 0.42);
  cairo_pattern_add_color_stop_rgb(paper, 1, 0.86, 0.68, 0.26);
  cairo_set_source(cr, paper);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  // One unit of line sets the border and the script alike. For tw = 100 it is 7: the border sits
  // 8.4 inside the edge and is 4.2 wide, and the script is 9.1 wide.
  const double lw = std::max(1.0, tw * 0.07);
  cairo_rectangle(cr, -tw / 2 + lw * 1.2, -th / 2 + lw * 1.2, tw - lw * 2.4, th - lw * 2.4);
  cairo_set_line_width(cr, lw * 0.6);
  source(cr, ink::kCinnabar, 0.85);
  cairo_stroke(cr);
  // the script: a head, a spine and a foot, each one of three forms, picked by `script`
  const double top = -th / 2 + th * 0.15, bottom = th / 2 - th * 0.12, half = tw * 0.30;
  cairo_set_line_width(cr, lw * 1.3);
  source(cr, ink::kCinnabar);
  // The number is read as three base-3 digits, lowest first: head, spine, foot. Script 14 gives 14
  // % 3 = 2, a sun; 14 / 3 % 3 = 1, a zigzag; and 14 / 9 % 3 = 1, a mountain. There are 27
  // combinations, after which they repeat, and a negative remainder falls to the default form.
  switch (script % 3) {
    case 0:  // a crowning arc over three ticks
      cairo_move_to(cr, -half, top);
      cairo_curve_to(cr, -half * 0.3, top - th * 0.04, half * 0.3, top - th * 0.04, half, top);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * half * 0.6, top + th * 0.02);
        cairo_line_to(cr, i * half * 0.6, top + th * 0.08);
      }
      break;
    case 1:  // three bars
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -half * (1 - i * 0.2), top - th * 0.02 + i * th * 0.045);
        cairo_line_to(cr, half * (1 - i * 0.2), top - th * 0.02 + i * th * 0.045);
      }
      break;
    default:  // a sun
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, top + th * 0.02, half * 0.45, 0, 2 * kPi);
      cairo_move_to(cr, -half, top + th * 0.02);
      cairo_line_to(cr, half, top + th * 0.02);
      break;
  }
  cairo_stroke(cr);
  // yy is the pen's height, handed from spine to foot. For th = 200, top is -70 and bottom 76, so
  // yy starts at -46 and the spine is 82 long, leaving 40 for the foot. Each spine form must end
  // with yy moved down by exactly `spine`, or the foot will be misplaced.
  double yy = top + th * 0.12;
  const double spine = bottom - yy - th * 0.2;
  cairo_move_to(cr, 0, yy);
  switch (script / 3 % 3) {
    case 0: {  // a spine with hooks off alternate sides
      const int hooks = 3;
      for (int i = 0; i < hooks; ++i) {
        const double side = i % 2 ? 1 : -1, step = spine / hooks;
        cairo_line_to(cr, 0, yy + step * 0.5);
        cairo_rel_line_to(cr, side * half, step * 0.15);
        cairo_rel_line_to(cr, -side * half * 0.4, step * 0.35);
        // Returning to the root of the hook lets the spine carry on straight down instead of from
        // the hook's tip.
        cairo_move_to(cr, 0, yy + step * 0.5);
        yy += step;
        cairo_line_to(cr, 0, yy);
      }
      break;
    }
    case 1:  // a zigzag like a bolt
      // Odd points go right and even ones left. The fifth is already at full depth, so the line
      // after the loop runs level back to the centre, where the foot begins.
      for (int i = 1; i <= 5; ++i) cairo_line_to(cr, (i % 2 ? half : -half) * 0.45, yy + spine * i / 5);
      yy += spine;
      cairo_line_to(cr, 0, yy);
      break;
    default:  // a square spiral
      cairo_line_to(cr, 0, yy + spine * 0.15);
      for (int i = 0; i < 2; ++i) {
        // These are two separate closed squares about one centre, with half sides of 0.9 and 0.45
        // of `half`. Their size follows the paper's width while their centre follows its height.
        const double r = half * (0.9 - i * 0.45);
        const double c = yy + spine * 0.55;
        cairo_move_to(cr, -r, c - r);
        cairo_line_to(cr, r, c - r);
        cairo_line_to(cr, r, c + r);
        cairo_line_to(cr, -r, c + r);
        cairo_close_path(cr);
      }
      // The spine resumes at the lower edge of the outer square, which keeps the inside clear. The
      // 0.9 here must match the one in r.
      cairo_move_to(cr, 0, yy + spine * 0.55 + half * 0.9);
      yy += spine;
      cairo_line_to(cr, 0, yy);
      break;
  }
  cairo_stroke(cr);
  switch (script / 9 % 3) {
    case 0:  // a ring and a flourish
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, yy + th * 0.06, half * 0.55, 0, 2 * kPi);
      cairo_move_to(cr, 0, yy + th * 0.06 + half * 0.55);
      cairo_curve_to(cr, half * 0.8, bottom - th * 0.04, -half * 0.8, bottom - th * 0.02, half * 0.6, bottom);
      break;
    case 1:  // three prongs like a mountain
      // The side prongs start 0.02 th lower than the middle one, so the middle stands tallest.
      cairo_move_to(cr, -half, yy + th * 0.02);
      cairo_line_to(cr, -half, bottom);
      cairo_line_to(cr, half, bottom);
      cairo_line_to(cr, half, yy + th * 0.02);
      cairo_move_to(cr, 0, yy);
      cairo_line_to(cr, 0, bottom);
      break;
    default:  // two rings, one in the other
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, yy + th * 0.08, half * 0.7, 0, 2 * kPi);
      // Without a new sub-path, cairo_arc would join the end of the first ring to the start of
      // this one with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, yy + th * 0.08, half * 0.3, 0, 2 * kPi);
      break;
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void flame(Motif& m, double x, double baseY, double height, double width) {
  cairo_t* cr = m.cr;
  glow(cr, x, baseY - height * 0.4, height * 0.8, {1.0, 0.5, 0.15}, 0.45, ink::kGlowFalloff);
  const Rgb layers[] = {{0.78, 0.12, 0.06}, {0.96, 0.45, 0.10}, {1.0, 0.85, 0.45}};
  // One draw is shared by the three layers so that their tips lean the same way. It advances
  // m.rng, so adding or dropping a draw here changes what later users of that generator get.
  const double lean = m.rng.range(-0.15, 0.15);
  for (int i = 0; i < 3; ++i) {
    // The layers are scaled by 1, 0.72 and 0.44 and share one base point. A flame 100 high and 60
    // wide has heights 100, 72 and 44 and ww values 30, 21.6 and 13.2.
    const double s = 1 - i * 0.28, hh = height * s, ww = width * s * 0.5;
    const double tipX = x + lean * height * s, tipY = baseY - hh;
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x - ww * 1.3, baseY, x - ww * 1.2, baseY - hh * 0.45, x - ww * 0.5, baseY - hh * 0.62);
    if (i == 0) {  // side tongues on the outer layer
      cairo_curve_to(cr, x - ww * 0.8, baseY - hh * 0.8, x - ww * 0.9, baseY - hh * 0.85, x - ww * 1.0,
                     baseY - hh * 0.92);
      cairo_curve_to(cr, x - ww * 0.2, baseY - hh * 0.75, x - ww * 0.1, baseY - hh * 0.8, tipX, tipY);
      cairo_curve_to(cr, x + ww * 0.3, baseY - hh * 0.75, x + ww * 0.5, baseY - hh * 0.72, x + ww * 0.9,
                     baseY - hh * 0.78);
      cairo_curve_to(cr, x + ww * 0.7, baseY - hh * 0.6, x + ww * 1.3, baseY - hh * 0.35, x, baseY);
    } else {
      // The inner layers run straight to a single tip, without the side tongues.
      cairo_curve_to(cr, x - ww * 0.1, baseY - hh * 0.8, tipX, tipY + hh * 0.1, tipX, tipY);
      cairo_curve_to(cr, tipX + ww * 0.2, baseY - hh * 0.7, x + ww * 1.3, baseY - hh * 0.35, x, baseY);
    }
    cairo_close_path(cr);
    source(cr, layers[i], i == 0 ? 0.95 : 1);
    cairo_fill(cr);
  }
}

void bolt(Motif& m, Pt from, Pt to, double width, const Rgb& colour) {
  cairo_t* cr = m.cr;
  std::vector<Pt> points{from};
  const int steps = 6;
  const double dx = (to.x - from.x) / steps, dy = (to.y - from.y) / steps;
  // (nx, ny) is the unit normal to the bolt and len the length of one step. The ends must differ,
  // since equal ones make len zero and the division gives NaN.
  const double len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
  for (int i = 1; i < steps; ++i) {
    // Corners alternate sides, pushed out by 0.25 to 0.6 of a step. From (0, 0) to (0, 120) a step
    // is 20 long and the normal is (-1, 0), so the first corner lies at y = 20, between 5 and 12
    // to the left.
    const double off = (i % 2 ? 1 : -1) * len * m.rng.range(0.25, 0.6);
    points.push_back({from.x + dx * i + nx * off, from.y + dy * i + ny * off});
  }
  points.push_back(to);
  // The random corners are fixed before this, so the glow and the sharp bolt trace the same path.
  auto trace = [&](cairo_t* c) {
    cairo_move_to(c, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(c, points[i].x, points[i].y);
    // one fork off the middle
    const Pt& f = points[points.size() / 2];
    // Of the seven points this is index 3, a corner pushed towards the positive normal. The fork
    // leaves on that same side, away from the main line, which turns back.
    cairo_move_to(c, f.x, f.y);
    cairo_rel_line_to(c, dx * 0.9 + nx * len * 0.7, dy * 0.9 + ny * len * 0.7);
    cairo_rel_line_to(c, dx * 0.6 - nx * len * 0.2, dy * 0.6 - ny * len * 0.2);
  };
  ink::blurred(
      cr, m.w, m.h, width * 2.5,
      [&](cairo_t* c) {
        trace(c);
        cairo_set_line_width(c, width * 3);
        source(c, colour, 1);
        cairo_stroke(c);
      },
      0.8);
  cairo_save(cr);
  // Mitred joins keep the corners sharp. The save and restore around them stop the setting from
  // reaching later drawing.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  trace(cr);
  cairo_set_line_width(cr, width);
  source(cr, mix(colour, {1, 1, 1}, 0.3));
  // The path is kept so that a near-white core, 0.4 as wide, can be stroked along the middle of
  // the coloured line.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * 0.4);
  cairo_set_source_rgb(cr, 1, 1, 0.96);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void pill(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  // The small inner circle sits up and to the left, about 0.53 r from the centre, so it stays
  // inside the outer one and the gradient covers the whole disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
  const Rgb hi = mix(c, {1, 1, 1}, 0.6), lo = mix(c, ink::kInk, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  // cairo_arc joins on to an open path, so the context must arrive without one.
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, std::max(0.8, r * 0.06));
  source(cr, ink::kInk, 0.6);
  cairo_stroke(cr);
  cairo_arc(cr, x - r * 0.38, y - r * 0.42, r * 0.16, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_fill(cr);
}

void seatedFigure(cairo_t* cr, double x, double baseY, double H, const Rgb& fill) {
  // One colour serves all the body parts, which overlap so that they merge into a single
  // silhouette. Heights are measured up from baseY: with H = 100 and baseY = 200 the head is
  // centred at y = 122 and the topknot ends at 105.5.
  source(cr, fill);
  // crossed legs: a broad low mound
  cairo_move_to(cr, x - H * 0.48, baseY);
  cairo_curve_to(cr, x - H * 0.5, baseY - H * 0.16, x - H * 0.25, baseY - H * 0.24, x, baseY - H * 0.2);
  cairo_curve_to(cr, x + H * 0.25, baseY - H * 0.24, x + H * 0.5, baseY - H * 0.16, x + H * 0.48, baseY);
  cairo_close_path(cr);
  cairo_fill(cr);
  // robed body narrowing to the shoulders
  cairo_move_to(cr, x - H * 0.3, baseY - H * 0.12);
  // The robe starts 0.12 H up, below the top of the legs, so no gap opens between them.
  cairo_curve_to(cr, x - H * 0.3, baseY - H * 0.4, x - H * 0.26, baseY - H * 0.58, x - H * 0.16, baseY - H * 0.64);
  cairo_line_to(cr, x + H * 0.16, baseY - H * 0.64);
  cairo_curve_to(cr, x + H * 0.26, baseY - H * 0.58, x + H * 0.3, baseY - H * 0.4, x + H * 0.3, baseY - H * 0.12);
  cairo_close_path(cr);
  cairo_fill(cr);
  // neck, head and topknot
  cairo_rectangle(cr, x - H * 0.04, baseY - H * 0.7, H * 0.08, H * 0.08);
  cairo_fill(cr);
  // The head spans 0.68 H to 0.88 H, overlapping both the neck, which ends at 0.70 H, and the
  // topknot, which starts at 0.855 H.
  cairo_arc(cr, x, baseY - H * 0.78, H * 0.1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, x, baseY - H * 0.9, H * 0.045, 0, 2 * kPi);
  cairo_fill(cr);
  // the hands folded in the lap and the robe's fold lines, lighter
  source(cr, mix(fill, {1, 1, 1}, 0.35));
  cairo_set_line_width(cr, std::max(1.0, H * 0.018));
  cairo_move_to(cr, x - H * 0.12, baseY - H * 0.26);
  cairo_curve_to(cr, x - H * 0.06, baseY - H * 0.2, x + H * 0.06, baseY - H * 0.2, x + H * 0.12, baseY - H * 0.26);
  cairo_move_to(cr, x - H * 0.16, baseY - H * 0.62);
  cairo_curve_to(cr, x - H * 0.02, baseY - H * 0.5, x - H * 0.02, baseY - H * 0.4, x - H * 0.1, baseY - H * 0.28);
  cairo_stroke(cr);
}

void demonFace(cairo_t* cr, double x, double y, double r, const Rgb& skin, const Rgb& eyes) {
  // horns
  for (int s = -1; s <= 1; s += 2) {
    // s mirrors the shape to either side. The horns come first so that the skin laps over their
    // inner roots, and they rise to 1.55 r above the centre, which the caller must leave room for.
    cairo_move_to(cr, x + s * r * 0.45, y - r * 0.55);
    cairo_curve_to(cr, x + s * r * 0.8, y - r * 0.9, x + s * r * 1.0, y - r * 1.2, x + s * r * 0.8, y - r * 1.55);
    cairo_curve_to(cr, x + s * r * 1.25, y - r * 1.1, x + s * r * 1.05, y - r * 0.6, x + s * r * 0.8, y - r * 0.35);
    cairo_close_path(cr);
    source(cr, mix(skin, {0.9, 0.85, 0.75}, 0.5));
    cairo_fill(cr);
  }
  // a jaw-heavy face
  cairo_move_to(cr, x, y - r * 0.8);
  cairo_curve_to(cr, x + r * 0.9, y - r * 0.8, x + r * 1.0, y + r * 0.1, x + r * 0.7, y + r * 0.6);
  cairo_curve_to(cr, x + r * 0.4, y + r * 1.0, x - r * 0.4, y + r * 1.0, x - r * 0.7, y + r * 0.6);
  // This side repeats the right side's control points with x negated, so a change to one needs the
  // same change to the other.
  cairo_curve_to(cr, x - r * 1.0, y + r * 0.1, x - r * 0.9, y - r * 0.8, x, y - r * 0.8);
  source(cr, skin);
  cairo_fill(cr);
  // slanted eyes and a fanged mouth
  for (int s = -1; s <= 1; s += 2) {
    // The inner corner is lower than the outer one, which gives the scowl. Both eyes share a path
    // and one fill.
    cairo_move_to(cr, x + s * r * 0.12, y - r * 0.12);
    cairo_line_to(cr, x + s * r * 0.6, y - r * 0.34);
    cairo_line_to(cr, x + s * r * 0.5, y - r * 0.05);
    cairo_close_path(cr);
  }
  source(cr, eyes);
  cairo_fill(cr);
  cairo_move_to(cr, x - r * 0.45, y + r * 0.35);
  cairo_curve_to(cr, x - r * 0.2, y + r * 0.55, x + r * 0.2, y + r * 0.55, x + r * 0.45, y + r * 0.35);
  cairo_line_to(cr, x + r * 0.3, y + r * 0.62);
  cairo_curve_to(cr, x + r * 0.1, y + r * 0.7, x - r * 0.1, y + r * 0.7, x - r * 0.3, y + r * 0.62);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.05, 0.0, 0.02, 0.95);
  cairo_fill(cr);
  for (int s = -1; s <= 1; s += 2) {
    // The fangs hang from near the upper lip and are painted after the dark mouth so that they
    // stand out against it.
    cairo_move_to(cr, x + s * r * 0.3, y + r * 0.42);
    cairo_line_to(cr, x + s * r * 0.22, y + r * 0.62);
    cairo_line_to(cr, x + s * r * 0.16, y + r * 0.45);
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
  cairo_fill(cr);
}

void cloud(Motif& m, double x, double y, double r) {
  // The blurred body uses the full r and the crisp cloud 0.9 r, so a soft margin shows round the
  // edge.
  ink::blurred(m.cr, m.w, m.h, r * 0.3, [&](cairo_t* c) {
    ink::cloudPath(c, x, y, r);
    source(c, mix(m.pale, {1, 1, 1}, 0.3), 1);
    cairo_fill(c);
  });
  // the edge drawn under a fill, so that only the outer rim of the lobes shows
  ink::cloudPath(m.cr, x, y, r * 0.9);
  cairo_set_line_width(m.cr, 2.5);
  source(m.cr, mix(m.tone, ink::kInk, 0.2), 0.8);
  // A stroke straddles its path, so the fill that follows hides the inner half and about 1.25 of
  // the 2.5 units remain as the rim. Filling first would leave lines across the lobes.
  cairo_stroke_preserve(m.cr);
  source(m.cr, mix(m.pale, {1, 1, 1}, 0.55));
  cairo_fill(m.cr);
}

// The blur follows ry, the height, rather than the width, so a wide flat shadow is not smeared
// away. The ellipse is drawn in full ink and alpha is handed to ink::blurred.
void groundShadow(Motif& m, double x, double y, double rx, double ry, double alpha) {
  ink::blurred(
      m.cr, m.w, m.h, ry * 0.8,
      [&](cairo_t* c) {
        ellipse(c, x, y, rx, ry);
        source(c, ink::kInk, 1);
        cairo_fill(c);
      },
      alpha);
}

}  // namespace artgen::piece
