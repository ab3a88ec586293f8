// The scenery kit's smaller things: swords, bones, treasure, smoke and clouds, birds, small ink figures.
#include <algorithm>
#include <cmath>

#include "paint_kit.h"
#include "scenery_kit.h"

namespace artgen::scenery {

// The sword stands point down at (x, base), and the hilt rises towards negative y. At length 100
// the blade is 72 long and 6.5 wide, the grip runs to 92, and the pommel is centred at 93. A
// positive tilt swings the hilt to the right while the tip stays put.
void sword(cairo_t* cr, double x, double base, double length, double tilt, Rgb steel, std::optional<Rgb> tassel,
           double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, base);
  cairo_rotate(cr, tilt);
  const double blade = length * 0.72, bw = length * 0.065;
  cairo_move_to(cr, -bw / 2, 0);
  cairo_line_to(cr, -bw * 0.5, -blade);
  cairo_line_to(cr, bw * 0.5, -blade);
  cairo_line_to(cr, bw / 2, 0);
  cairo_close_path(cr);
  source(cr, steel, alpha);
  // Preserving the path lets the ink stroke follow the outline just filled. The stroke comes
  // second so that its inner half isn't covered by the steel.
  cairo_fill_preserve(cr);
  // The floor keeps the outline visible on small swords; it takes over below a length of about 77,
  // where bw * 0.16 drops under 0.8.
  cairo_set_line_width(cr, std::max(0.8, bw * 0.16));
  source(cr, kInk, alpha * 0.85);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -bw * 0.5);
  cairo_line_to(cr, 0, -blade);
  cairo_set_line_width(cr, std::max(0.6, bw * 0.2));
  source(cr, mix(steel, {1, 1, 1}, 0.6), alpha * 0.85);
  cairo_stroke(cr);
  // guard, grip and pommel
  cairo_move_to(cr, -bw * 1.9, -blade + bw * 0.1);
  cairo_curve_to(cr, -bw, -blade - bw * 0.2, bw, -blade - bw * 0.2, bw * 1.9, -blade + bw * 0.1);
  cairo_line_to(cr, bw * 1.7, -blade - bw * 0.6);
  cairo_curve_to(cr, bw, -blade - bw * 0.8, -bw, -blade - bw * 0.8, -bw * 1.7, -blade - bw * 0.6);
  cairo_close_path(cr);
  cairo_rectangle(cr, -bw * 0.36, -blade - length * 0.2, bw * 0.72, length * 0.2);
  // Without a new sub-path, cairo would draw a line from the grip's corner to the start of the
  // pommel's arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -blade - length * 0.21, bw * 0.55, 0, 2 * kPi);
  source(cr, kInk, alpha);
  cairo_fill(cr);
  if (tassel) {  // the cord hangs straight down, whatever the sword's lean
    const double py = -blade - length * 0.21;
    // Move first, turn back second: the translation still runs in the tilted frame, so the cord
    // starts at the leaning pommel, and only then are the axes set upright. At length 100 the cord
    // ends 20 below the pommel.
    cairo_translate(cr, 0, py);
    cairo_rotate(cr, -tilt);
    brush(cr, curve({0, 0}, {bw * 1.2, length * 0.04}, {bw * 0.6, length * 0.1}, {bw * 1.2, length * 0.2}), bw * 0.35,
          bw * 1.2, *tassel, alpha);
  }
  cairo_restore(cr);
}

// Here y is the centre of the cranium, not the ground: the head reaches from y - 0.5 * size down
// to y + 0.6 * size, where the jaw ends.
void skull(cairo_t* cr, double x, double y, double size, Rgb bone, double alpha) {
  // An arc joins itself to any current point, so a path left by earlier drawing must be dropped
  // first.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, size * 0.5, 0, 2 * kPi);
  roundedRect(cr, x - size * 0.28, y + size * 0.2, size * 0.56, size * 0.4, size * 0.1);
  source(cr, bone, alpha);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(0.8, size * 0.05));
  source(cr, kInk, alpha * 0.8);
  cairo_stroke(cr);
  ellipse(cr, x - size * 0.19, y + size * 0.08, size * 0.13, size * 0.15);
  ellipse(cr, x + size * 0.19, y + size * 0.08, size * 0.13, size * 0.15);
  cairo_move_to(cr, x, y + size * 0.25);
  cairo_line_to(cr, x - size * 0.06, y + size * 0.36);
  cairo_line_to(cr, x + size * 0.06, y + size * 0.36);
  cairo_close_path(cr);
  source(cr, kInk, alpha);
  cairo_fill(cr);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, x + k * size * 0.12, y + size * 0.45);
    cairo_line_to(cr, x + k * size * 0.12, y + size * 0.6);
  }
  // No new source is set for the teeth: they use the ink chosen for the eyes and nose.
  cairo_set_line_width(cr, std::max(0.6, size * 0.04));
  cairo_stroke(cr);
}

// Scatters crossing long bones around (x, y) and lays a skull on top. Each choice comes from rng
// in a fixed order, so adding or moving a draw changes the pile and whatever the caller draws from
// the same rng later.
void bones(cairo_t* cr, double x, double y, double size, Rgb bone, double alpha, Rng& rng) {
  // The cast drops the fraction: a draw of 2.7 gives 5 bones.
  const int n = 3 + static_cast<int>(rng.in(0, 3));
  for (int k = 0; k < n; ++k) {
    // Odd bones are turned a further 0.4 * 90 = 36 degrees, so that neighbours tend to cross
    // rather than lie parallel.
    const double a = rng.in(-0.5, 0.5) + (k % 2 ? kPi / 2 : 0) * 0.4, len = size * rng.in(0.6, 1.0);
    const double cx = x + rng.in(-0.6, 0.6) * size, cy = y + rng.in(-0.1, 0.15) * size;
    const double dx = std::cos(a) * len / 2, dy = std::sin(a) * len / 2, knob = size * 0.07;
    cairo_new_path(cr);
    for (const double e : {-1.0, 1.0})
      for (const double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        // Two knobs sit at each end: e picks the end along the shaft, and side shifts the knob
        // across it by 0.7 of its radius, along the perpendicular (-sin a, cos a).
        cairo_arc(cr, cx + e * dx - side * std::sin(a) * knob * 0.7, cy + e * dy + side * std::cos(a) * knob * 0.7,
                  knob, 0, 2 * kPi);
      }
    source(cr, bone, alpha);
    cairo_fill(cr);
    brush(cr, {{cx - dx, cy - dy}, {cx + dx, cy + dy}}, knob * 1.3, knob * 1.3, bone, alpha);
  }
  skull(cr, x + size * rng.in(0.5, 0.8), y - size * 0.15, size * 0.45, bone, alpha);
}

void chest(cairo_t* cr, double x, double base, double width, Rgb wood, Rgb metal) {
  const double h = width * 0.55, lid = width * 0.22;
  cairo_rectangle(cr, x - width / 2, base - h, width, h);
  cairo_move_to(cr, x - width / 2, base - h);
  // Both control points lie a full lid above the body, but such a curve crests at only three
  // quarters of that. At width 100 the body is 55 high and the lid crests 16.5 above it, which is
  // the height the straps rise to.
  cairo_curve_to(cr, x - width / 2, base - h - lid, x + width / 2, base - h - lid, x + width / 2, base - h);
  cairo_close_path(cr);
  source(cr, wood);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(1.0, width * 0.03));
  source(cr, kInk);
  cairo_stroke(cr);
  for (const double bx : {-0.32, 0.32}) cairo_rectangle(cr, x + bx * width - width * 0.05, base - h - lid * 0.75, width * 0.1, h + lid * 0.75);
  cairo_rectangle(cr, x - width / 2, base - h - width * 0.02, width, width * 0.05);
  source(cr, metal);
  cairo_fill(cr);
  // The lock plate is painted apart from the straps and rim, since it has their colour and only
  // its own ink outline sets it off.
  roundedRect(cr, x - width * 0.08, base - h - width * 0.04, width * 0.16, width * 0.18, width * 0.03);
  source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(0.8, width * 0.015));
  source(cr, kInk);
  cairo_stroke(cr);
}

void stones(cairo_t* cr, double x, double base, double size, int count, Rgb c, Rng& rng) {
  std::vector<Pt> at;
  for (int i = 0; i < count; ++i) {
    // The heap's profile is a parabola, highest in the middle and flat at both ends. With size 100
    // and u = 0.5 the height is 37.5, so that stone's centre lies between 8 and 45.5 above the
    // base.
    const double u = rng.in(-1, 1), height = (1 - u * u) * size * 0.5;
    at.push_back({x + u * size, base - rng.in(0, height) - size * 0.08});
  }
  // Smaller y is higher on screen, so the upper stones are painted first and the lower ones
  // overlap them as if nearer.
  std::sort(at.begin(), at.end(), [](Pt a, Pt b) { return a.y < b.y; });
  const double r = size * 0.14;
  for (const Pt& p : at) {
    const double a0 = rng.in(0, 1);
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      // Six corners 60 degrees apart, each with its own radius, make a rough gem; at size 100 they
      // lie 11.2 to 15.4 from the centre before the vertical squash. The first line_to after the
      // new path acts as a move_to.
      const double a = a0 + k * kPi / 3, rr = r * rng.in(0.8, 1.1);
      cairo_line_to(cr, p.x + std::cos(a) * rr, p.y + std::sin(a) * rr * 0.8);
    }
    cairo_close_path(cr);
    source(cr, c, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.7, r * 0.12));
    source(cr, mix(c, kInk, 0.7), 0.9);
    cairo_stroke(cr);
    ellipse(cr, p.x - r * 0.25, p.y - r * 0.25, r * 0.3, r * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
  }
}

// Draws three wavering strands from the same foot, each as a chain of five brush strokes, because
// one stroke has a single colour and alpha and could not fade on the way up.
void smoke(cairo_t* cr, double x, double base, double height, double drift, Rgb c, double alpha, Rng& rng) {
  for (int strand = 0; strand < 3; ++strand) {
    const double phase = rng.in(0, 6), freq = rng.in(4, 7), sway = height * rng.in(0.05, 0.09);
    std::vector<Pt> path;
    for (int i = 0; i <= 30; ++i) {
      const double t = i / 30.0;
      // Drift grows with t squared, so the smoke leaves almost upright and bends later: with
      // height 100 and drift 0.5 it has moved 12.5 halfway up and 50 at the top. The sway widens
      // with height too, and the last term fans the strands apart.
      path.push_back({x + drift * height * t * t + std::sin(t * freq + phase) * sway * (0.3 + t) +
                          (strand - 1) * height * 0.04 * t,
                      base - height * t});
    }
    for (int piece = 0; piece < 5; ++piece) {  // widening and thinning out as it climbs
      // Each piece takes seven points and shares its last with the next piece's first (0 to 6, 6
      // to 12, up to 24 to 30), so no gap opens. The 31 points, five pieces and step of six must
      // change together.
      const std::vector<Pt> part(path.begin() + piece * 6, path.begin() + piece * 6 + 7);
      const double width = height * (0.015 + 0.012 * piece);
      // Dividing by 5.5 rather than 5 leaves the top piece at about 0.27 of alpha, while its width
      // has grown from 0.015 to 0.063 of the height.
      brush(cr, part, width, width * 1.25, c, alpha * (1 - piece / 5.5));
    }
  }
}

void gourd(cairo_t* cr, double x, double base, double size, Rgb c) {
  cairo_new_path(cr);
  cairo_arc(cr, x, base - size * 0.3, size * 0.3, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, base - size * 0.72, size * 0.19, 0, 2 * kPi);
  source(cr, c);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(0.8, size * 0.04));
  source(cr, kInk, 0.9);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - size * 0.05, base - size, size * 0.1, size * 0.12);
  source(cr, kInk);
  cairo_fill(cr);
  // The two bulbs overlap between 0.53 and 0.6 of the size above the base; the red cord is tied
  // there, over the outlines that cross at the waist.
  brush(cr, {{x - size * 0.14, base - size * 0.56}, {x + size * 0.14, base - size * 0.56}}, size * 0.06, size * 0.06,
        {0.75, 0.15, 0.1}, 1);
  ellipse(cr, x - size * 0.1, base - size * 0.38, size * 0.08, size * 0.12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

void bird(cairo_t* cr, double x, double y, double span, Rgb ink, double alpha) {
  // Each wing reaches two units from the body, so the tips are exactly span apart.
  const double s = span / 4;
  cairo_move_to(cr, x - 2 * s, y - s * 0.6);
  cairo_curve_to(cr, x - s, y - s, x - s * 0.4, y - s * 0.2, x, y);
  cairo_curve_to(cr, x + s * 0.4, y - s * 0.2, x + s, y - s, x + 2 * s, y - s * 0.6);
  cairo_set_line_width(cr, std::max(1.2, span * 0.06));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  source(cr, ink, alpha);
  cairo_stroke(cr);
}

void cloudCurl(cairo_t* cr, double x, double y, double size, Rgb fill, Rgb line) {
  const double bumps[][3] = {{-0.55, 0.05, 0.3}, {-0.2, -0.15, 0.38}, {0.22, -0.1, 0.34}, {0.55, 0.08, 0.25}};
  cairo_new_path(cr);
  for (const auto& b : bumps) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + b[0] * size, y + b[1] * size, b[2] * size, 0, 2 * kPi);
  }
  ellipseArc(cr, x, y + size * 0.15, size * 0.8, size * 0.16);  // the base, open like the bumps
  cairo_set_line_width(cr, std::max(2.0, size * 0.07));
  source(cr, line);
  // Stroke first, fill second: the fill hides the inner half of every line, including those where
  // bumps overlap, and leaves one outer contour. At size 100 the line is 7 wide and 3.5 of it
  // stays visible.
  cairo_stroke_preserve(cr);
  source(cr, fill);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(1.0, size * 0.03));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  source(cr, line);
  for (const auto& b : bumps) {  // a curl in each bump, spiralling in
    const double cx = x + b[0] * size, cy = y + b[1] * size;
    for (int i = 0; i <= 24; ++i) {
      // The curl makes 1.1 turns, from -36 to 360 degrees, while its radius shrinks from 0.75 to
      // 0.2 of the bump's: 22.5 down to 6 for a bump of radius 30.
      const double t = i / 24.0, a = -kPi * 0.2 + t * kPi * 2.2, r = b[2] * size * (0.75 - 0.55 * t);
      if (i == 0)
        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
      else
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_stroke(cr);
  }
}

// Poses are drawn in units of the figure's height, with the ground at y = 0 and up negative. Each
// pose fills its body and sets head, from which the head, hat and topknot are then placed.
void figure(cairo_t* cr, const Figure& f) {
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  // A negative x scale mirrors the whole figure, gear included. Line widths below are scaled too:
  // 0.022 is 2.2 pixels at height 100. The height must not be zero, as cairo puts the context into
  // an error state for a scale it can't invert.
  cairo_scale(cr, f.faceLeft ? -f.height : f.height, f.height);
  // every part is filled opaque on a group of its own, and the group laid on at the figure's
  // alpha: overlapping parts neither darken nor cut holes in each other
  cairo_push_group(cr);
  source(cr, f.ink);
  cairo_new_path(cr);
  Pt head{0, -0.9};
  switch (f.pose) {
    case Pose::Walk:
    case Pose::Stand: {  // a robe from rounded shoulders to a flared hem, the near sleeve hanging wide
      // Walking shifts shoulders, sleeve and head forward by 0.07 and the robe's middle by half
      // that, while the hem stays on the ground.
      const double lean = f.pose == Pose::Walk ? 0.07 : 0;
      cairo_move_to(cr, -0.03 + lean, -0.83);
      cairo_curve_to(cr, -0.08 + lean, -0.82, -0.12 + lean, -0.8, -0.12 + lean, -0.76);
      cairo_curve_to(cr, -0.14 + lean * 0.5, -0.5, -0.17, -0.2, -0.2, 0);
      if (f.pose == Pose::Walk) {  // a stride shows under the hem
        cairo_line_to(cr, -0.08, 0);
        cairo_line_to(cr, -0.02, -0.12);
        cairo_line_to(cr, 0.06, 0);
      }
      cairo_line_to(cr, 0.18, 0);
      cairo_curve_to(cr, 0.15, -0.2, 0.13 + lean * 0.5, -0.5, 0.12 + lean, -0.76);
      cairo_curve_to(cr, 0.12 + lean, -0.8, 0.08 + lean, -0.82, 0.03 + lean, -0.83);
      // Filling clears the path, so the sleeve that follows is a shape of its own.
      cairo_fill(cr);
      cairo_move_to(cr, 0.08 + lean, -0.78);
      cairo_curve_to(cr, 0.19 + lean, -0.68, 0.22 + lean, -0.52, 0.19 + lean, -0.4);
      cairo_line_to(cr, 0.08 + lean, -0.44);
      cairo_fill(cr);
      head = {lean, -0.91};
      break;
    }
    case Pose::Kneel:  // kneeling upright, hands raised together before him
      ellipse(cr, -0.02, -0.08, 0.2, 0.08);
      cairo_fill(cr);
      cairo_move_to(cr, -0.13, -0.1);
      cairo_curve_to(cr, -0.12, -0.3, -0.08, -0.44, -0.05, -0.48);
      cairo_curve_to(cr, -0.02, -0.51, 0.08, -0.51, 0.11, -0.46);
      cairo_curve_to(cr, 0.13, -0.36, 0.14, -0.2, 0.15, -0.1);
      cairo_fill(cr);
      cairo_move_to(cr, 0.08, -0.46);
      cairo_line_to(cr, 0.22, -0.52);
      cairo_line_to(cr, 0.23, -0.45);
      cairo_line_to(cr, 0.1, -0.34);
      cairo_fill(cr);
      head = {0.05, -0.6};
      break;
    case Pose::Sit:  // cross-legged, hands in the lap
      ellipse(cr, 0, -0.07, 0.28, 0.08);
      cairo_fill(cr);
      cairo_move_to(cr, -0.17, -0.1);
      cairo_curve_to(cr, -0.16, -0.3, -0.13, -0.42, -0.11, -0.46);
      cairo_curve_to(cr, -0.09, -0.5, -0.05, -0.51, 0, -0.51);
      cairo_curve_to(cr, 0.05, -0.51, 0.09, -0.5, 0.11, -0.46);
      cairo_curve_to(cr, 0.13, -0.42, 0.16, -0.3, 0.17, -0.1);
      cairo_fill(cr);
      head = {0, -0.6};
      break;
    case Pose::Lie:  // on his back, one knee drawn up, an arm flung out
      ellipse(cr, 0, -0.08, 0.38, 0.075);
      cairo_fill(cr);
      cairo_move_to(cr, -0.04, -0.11);
      cairo_line_to(cr, -0.19, -0.24);
      cairo_line_to(cr, -0.37, -0.05);
      cairo_line_to(cr, -0.31, -0.02);
      cairo_line_to(cr, -0.19, -0.15);
      cairo_line_to(cr, -0.08, -0.05);
      cairo_fill(cr);
      ellipse(cr, 0.24, -0.02, 0.13, 0.028);
      cairo_fill(cr);
      head = {0.47, -0.1};
      break;
  }
  cairo_arc(cr, head.x, head.y, 0.07, 0, 2 * kPi);
  cairo_fill(cr);
  // A hat takes the place of the topknot, even if both are asked for. Lying down drops only the
  // topknot.
  if (f.hat) {
    cairo_move_to(cr, head.x - 0.18, head.y);
    cairo_line_to(cr, head.x, head.y - 0.12);
    cairo_line_to(cr, head.x + 0.18, head.y);
    cairo_fill(cr);
  } else if (f.topknot && f.pose != Pose::Lie) {
    cairo_arc(cr, head.x - 0.01, head.y - 0.085, 0.035, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Basket, staff and sword have fixed coordinates, which follow neither the pose nor the walking
  // lean.
  if (f.basket) {  // a basket on his back, herbs over its rim
    roundedRect(cr, -0.23, -0.8, 0.13, 0.3, 0.03);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, -0.2 + k * 0.025, -0.8);
      // The stalks fan out from -0.2 to -0.125 at the rim to -0.24 to -0.12 at the tips, ending by
      // turns at -0.92 and -0.88.
      cairo_line_to(cr, -0.24 + k * 0.04, -0.92 + (k % 2) * 0.04);
    }
    cairo_set_line_width(cr, 0.018);
    cairo_stroke(cr);
  }
  if (f.staff) {
    cairo_move_to(cr, 0.24, 0.0);
    cairo_line_to(cr, 0.27, -1.06);
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
  }
  if (f.sword) {  // slung across the back, the hilt over the shoulder
    cairo_move_to(cr, -0.13, -0.35);
    cairo_line_to(cr, 0.09, -1.02);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.0, -0.86);
    cairo_line_to(cr, 0.1, -0.82);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
  }
  // Popping must match the push above on every path through the poses. It also brings back the
  // state from before the push, with the finished group as the source.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, f.alpha);
  cairo_restore(cr);
}

}  // namespace artgen::scenery
