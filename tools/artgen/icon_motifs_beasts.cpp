// The beast tamer's companions. Four-legged beasts share one body plan drawn from a table of
// proportions, facing right; birds, the snake and the tortoise have painters of their own.
// Every beast is drawn twice over the same shapes: an ink outline pass, then its colours.
#include <algorithm>
#include <cmath>
#include <functional>

#include "icon_motifs.h"
#include "icon_pieces.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// Only adds a closed triangle to the current path. The caller sets the source and fills, as the
// hawk does for its tail fan.
void poly3(cairo_t* cr, Pt a, Pt b, Pt c) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_close_path(cr);
}

// Each value picks a curve in the tail switch of shapes(). Brush, Whip and Curl rise behind the
// rump, Droop and Plume hang below it, and Stub is a plain disc.
enum class Tail { Brush, Droop, Whip, Stub, Plume, Curl };
enum class Ears { Pointed, Round, Leaf, None };

struct Build {
  double bodyH;    // half the body's height, as a part of its length
  double legLen;   // leg length, as a part of the body's length
  double legW;     // leg width, likewise
  double neckLen;  // neck length, likewise
  double neckUp;   // the neck's angle above the horizontal, radians
  double headR;    // the skull's radius, as a part of the body's length
  double snout;    // the muzzle's length, in skull radii
  double tilt;     // the body's tilt, radians, front up
  Ears ears;
  Tail tail;
  Rgb coat, belly, legs;
};

// The values index kBuilds directly, so the order here must match the order of its rows. A new
// species needs its row at the same position, and a case in markings() if it has marks of its own.
enum Species { Fox, Wolf, Tiger, Bear, Deer, Kirin, Horse };

// clang-format off
const Build kBuilds[] = {
    // body  legs  legW  neck  up    skull snout tilt  ears           tail         coat                 belly                legs
    {0.17, 0.34, 0.07, 0.26, 0.8,  0.14, 1.7,  0.0,  Ears::Pointed, Tail::Brush, {0.86, 0.42, 0.14}, {0.98, 0.93, 0.85}, {0.25, 0.14, 0.08}},  // fox
    {0.20, 0.38, 0.08, 0.24, 0.55, 0.13, 1.4,  0.0,  Ears::Pointed, Tail::Droop, {0.42, 0.44, 0.48}, {0.78, 0.78, 0.78}, {0.36, 0.37, 0.40}},  // wolf
    {0.21, 0.34, 0.11, 0.18, 0.35, 0.18, 1.45, 0.0,  Ears::Round,   Tail::Whip,  {0.93, 0.55, 0.15}, {0.98, 0.92, 0.82}, {0.88, 0.52, 0.15}},  // tiger
    {0.26, 0.36, 0.15, 0.17, 0.45, 0.16, 1.3,  0.05, Ears::Round,   Tail::Stub,  {0.24, 0.17, 0.12}, {0.40, 0.30, 0.22}, {0.20, 0.14, 0.10}},  // bear
    {0.17, 0.56, 0.06, 0.36, 1.1,  0.11, 1.6,  0.0,  Ears::Leaf,    Tail::Stub,  {0.74, 0.50, 0.28}, {0.96, 0.90, 0.80}, {0.62, 0.42, 0.24}},  // deer
    {0.18, 0.50, 0.07, 0.34, 1.0,  0.12, 1.4,  0.0,  Ears::Leaf,    Tail::Curl,  {0.28, 0.62, 0.52}, {0.95, 0.85, 0.50}, {0.88, 0.72, 0.36}},  // kirin
    {0.19, 0.55, 0.08, 0.34, 0.85, 0.11, 2.0,  0.0,  Ears::Pointed, Tail::Plume, {0.34, 0.20, 0.12}, {0.50, 0.34, 0.22}, {0.22, 0.13, 0.08}},  // horse
};
// clang-format on

struct Pose {
  // An angle in radians, measured from straight down. The near legs take it whole and the far legs
  // six tenths of it, so the two pairs don't move as one.
  double legSwing;  // 0 standing; positive: front legs reach forward and back legs push back
  // It also turns the muzzle upwards, in frameOf(), so a lifted head points at the sky rather than
  // at the ground.
  double headLift;  // extra neck angle, radians
  bool mouthOpen;
};

// Where the beast's parts lie, in pixels, for one body length and pose.
struct Frame {
  // The body's length in pixels, the unit that the Build proportions are multiplied by.
  double B;
  Pt neckBase, head, snoutTip;
  double skull;
};

// The origin is the body's centre and y grows downward, so going up means subtracting. The chain
// runs from neck base to head to snout, each point resting on the one before. Standing fox, B =
// 100: neck base (38, -7.7), head about (56.1, -26.3), snout tip about (76.4, -13.9). The body's
// tilt has no part in these points; it turns only the body ellipse.
Frame frameOf(const Build& b, double B, const Pose& p) {
  Frame f{B, {0.38 * B, -b.bodyH * 0.45 * B}, {}, {}, b.headR * B};
  const double a = b.neckUp + p.headLift;
  f.head = {f.neckBase.x + std::cos(a) * b.neckLen * B, f.neckBase.y - std::sin(a) * b.neckLen * B};
  // A positive angle points down here. The muzzle rises one and a half times as fast as the neck:
  // a lift of 0.6 gives 0.55 - 0.9 = -0.35, nose up. The floor of -0.6 takes over from a lift of
  // about 0.77 and keeps the head from tipping further back.
  const double muzzle = std::max(-0.6, 0.55 - p.headLift * 1.5);  // the muzzle points forward and a little down
  f.snoutTip = {f.head.x + std::cos(muzzle) * b.snout * f.skull, f.head.y + std::sin(muzzle) * b.snout * f.skull};
  return f;
}

enum class Part { FarLegs, NearLegs, Body };

// One part of the beast, in the current source; `grow` widens each shape (the outline pass).
void shapes(cairo_t* cr, const Build& b, const Frame& f, const Pose& p, double grow, Part part) {
  // No source is set anywhere in this function: the caller chooses the paint, which is what lets
  // the halo, the outline and the colours share the same geometry. Each shape is filled before the
  // next is begun, and filling empties the path, so shapes never run into one another.
  const double B = f.B, h = b.bodyH * B;
  const bool far = part == Part::FarLegs;
  if (part != Part::Body) {
    // legs: the near pair, or the far pair a little behind
    const double shift = far ? 0.07 * B : 0;
    for (int end = 0; end < 2; ++end) {
      const bool front = end == 1;
      const double hx = (front ? 0.3 : -0.32) * B + shift, hy = h * 0.2;
      // Front and back legs swing opposite ways. With a swing of 0.55 and a leg of 34 pixels, the
      // near front foot lands 17.8 forward and 29.0 below the hip; the far one swings 0.33 and
      // lands only 11.0 forward.
      const double swing = p.legSwing * (front ? 1 : -1) * (far ? 0.6 : 1);
      const double len = b.legLen * B;
      const Pt foot{hx + std::sin(swing) * len, hy + std::cos(swing) * len};
      const double knee = front ? 0.12 : -0.12;  // front knees bend back, hocks forward
      // The joint sits halfway down the leg, moved sideways by 0.12 * 0.6 = 0.072 of its length:
      // back for a front leg, forward for a hind leg.
      const Pt mid{(hx + foot.x) / 2 - knee * len * 0.6, (hy + foot.y) / 2};
      // The leg starts above the hip point, well inside the body ellipse, so that the coat painted
      // later hides its top.
      ink::brushPath(cr, {hx, hy - h * 0.3}, mid, mid, foot, b.legW * B * (front ? 1 : 1.35) + grow, 1, 0.65);
      cairo_fill(cr);
      // The paw, set slightly ahead of the leg's end. Radii take half of `grow` where brush widths
      // take all of it, since a width is shared between two edges; this keeps the ink line even
      // around the beast.
      cairo_arc(cr, foot.x + b.legW * B * 0.15, foot.y, b.legW * B * 0.42 + grow / 2, 0, 2 * kPi);
      cairo_fill(cr);
    }
    return;
  }
  // body
  cairo_save(cr);
  // Positive angles turn clockwise on screen, so the minus sign is what lifts the front of a beast
  // that faces right.
  cairo_rotate(cr, -b.tilt);
  cairo_scale(cr, 0.5 * B + grow / 2, h + grow / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path outlives the restore, so the ellipse keeps its shape while the tilt and the stretch
  // are gone before the neck and head are placed.
  cairo_restore(cr);
  cairo_fill(cr);
  // neck and head
  ink::brushPath(cr, {0.2 * B, -h * 0.1}, f.neckBase, f.neckBase, f.head, h * 1.3 + grow, 1, 0.8);
  cairo_fill(cr);
  cairo_arc(cr, f.head.x, f.head.y, f.skull + grow / 2, 0, 2 * kPi);
  cairo_fill(cr);
  ink::brushPath(cr, f.head, f.head, f.snoutTip, f.snoutTip, f.skull * 1.5 + grow, 1, 0.35);
  cairo_fill(cr);
  if (p.mouthOpen) {  // the jaw dropped open
    // The jaw is a second, thinner muzzle from the same head centre. Its tip lies 0.9 of a skull
    // radius below the snout's and a little behind it, and the wedge between them reads as the
    // open mouth.
    const Pt jaw{f.snoutTip.x - f.skull * 0.2, f.snoutTip.y + f.skull * 0.9};
    ink::brushPath(cr, f.head, f.head, jaw, jaw, f.skull * 0.9 + grow, 1, 0.3);
    cairo_fill(cr);
  }
  // ears
  const double er = f.skull;
  for (int i = 0; i < 2; ++i) {
    // The second ear sits 0.4 of a skull radius behind the first, so both show in profile.
    const double ex = f.head.x - er * (0.3 + 0.4 * i), ey = f.head.y - er * 0.6;
    switch (b.ears) {
      case Ears::Pointed:
        cairo_move_to(cr, ex - er * 0.35 - grow / 2, ey + grow / 3);
        // The tip rises by all of `grow` while the base corners move by less, because a sharp
        // point needs more room than a flat edge to keep a visible ink border.
        cairo_line_to(cr, ex - er * 0.2, ey - er * 1.2 - grow);
        cairo_line_to(cr, ex + er * 0.4 + grow / 2, ey + grow / 3);
        cairo_close_path(cr);
        break;
      case Ears::Round:
        cairo_arc(cr, ex, ey, er * 0.38 + grow / 2, 0, 2 * kPi);
        break;
      case Ears::Leaf:
        cairo_save(cr);
        cairo_translate(cr, ex - er * 0.2, ey);
        // Turns the ear's long axis up and back. The circle is centred one unit along that axis,
        // not on the origin, so the ear grows out of its root and widening it leaves the root in
        // place.
        cairo_rotate(cr, -2.4);
        cairo_scale(cr, er * 0.8 + grow / 2, er * 0.3 + grow / 2);
        cairo_arc(cr, 1, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        break;
      case Ears::None:
        break;
    }
    cairo_fill(cr);
  }
  // tail
  const Pt root{-0.46 * B, -h * 0.35};
  switch (b.tail) {
    case Tail::Brush:
      ink::brushPath(cr, root, {-0.75 * B, -h * 0.2}, {-0.95 * B, -h * 1.6}, {-0.72 * B, -h * 2.6}, 0.28 * B + grow,
                     0.3, 0.1);
      break;
    case Tail::Droop:
      ink::brushPath(cr, root, {-0.62 * B, -h * 0.2}, {-0.72 * B, h * 0.6}, {-0.76 * B, h * 1.5}, 0.16 * B + grow, 0.4,
                     0.1);
      break;
    case Tail::Whip:
      ink::brushPath(cr, root, {-0.8 * B, -h * 0.2}, {-0.95 * B, -h * 1.6}, {-0.7 * B, -h * 2.2}, 0.07 * B + grow, 1,
                     0.7);
      break;
    case Tail::Plume:
      ink::brushPath(cr, root, {-0.7 * B, -h * 0.5}, {-0.85 * B, h * 0.6}, {-0.82 * B, h * 1.8}, 0.16 * B + grow, 0.5,
                     0.2);
      break;
    case Tail::Curl:
      ink::brushPath(cr, root, {-0.75 * B, -h * 0.6}, {-0.85 * B, -h * 2.0}, {-0.58 * B, -h * 1.8}, 0.12 * B + grow,
                     0.6, 0.3);
      break;
    case Tail::Stub:
      cairo_arc(cr, root.x, root.y, 0.05 * B + grow / 2, 0, 2 * kPi);
      break;
  }
  cairo_fill(cr);
}

// The marks on top of the coat: a tiger's stripes, a deer's antlers and spots, a kirin's horn and
// scales, a horse's mane, a fox's white tail tip; and an eye.
void markings(Motif& m, Species s, const Build& b, const Frame& f) {
  // Coordinates are the beast's own, with the origin at the body's centre, so the caller must have
  // moved the context there. The tiger's stripes are filled with whatever source is current on
  // entry; the other marks and the eye set their own.
  cairo_t* cr = m.cr;
  ink::Rng& rng = m.rng;
  const double B = f.B, h = b.bodyH * B;
  switch (s) {
    case Tiger:
      for (int i = 0; i < 6; ++i) {
        const double x = -0.35 * B + i * 0.13 * B;
        ink::brushPath(cr, {x, -h * 0.95}, {x + 4, -h * 0.5}, {x - 3, -h * 0.1}, {x + 5, h * 0.2}, 0.04 * B);
        cairo_fill(cr);
      }
      for (int i = 0; i < 3; ++i) {
        // The three bars step back and up along the Whip tail, at (-0.58 B, -0.5 h), (-0.70 B,
        // -1.1 h) and (-0.82 B, -1.7 h). They know nothing of that curve, so a change to it must
        // be carried over here.
        const double tx = -0.58 * B - i * 0.12 * B, ty = -h * (0.5 + i * 0.6);
        ink::brushPath(cr, {tx - 6, ty - 3}, {tx - 2, ty}, {tx + 2, ty + 1}, {tx + 6, ty + 3}, 0.03 * B);
        cairo_fill(cr);
      }
      break;
    case Deer:
    case Kirin:
      // Shared by the deer's antlers and the kirin's horn, both of which are stroked rather than
      // filled.
      cairo_set_line_width(cr, 0.025 * B);
      if (s == Deer) {
        for (int side = 0; side < 2; ++side) {  // antlers branching back
          const double bx = f.head.x - f.skull * (0.1 + 0.4 * side), by = f.head.y - f.skull * 0.8;
          cairo_move_to(cr, bx, by);
          cairo_curve_to(cr, bx - 4, by - 20, bx - 14, by - 30, bx - 22, by - 42);
          cairo_move_to(cr, bx - 5, by - 18);
          cairo_line_to(cr, bx + 6, by - 32);
          cairo_move_to(cr, bx - 12, by - 30);
          cairo_line_to(cr, bx - 4, by - 46);
        }
        cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
        cairo_stroke(cr);
        for (int i = 0; i < 7; ++i) {
          // Spots are scattered over the upper flank only, clear of the back's edge and the belly.
          // They come from the motif's generator, so changing how many there are shifts whatever
          // is drawn from it afterwards.
          cairo_arc(cr, rng.range(-0.35, 0.3) * B, rng.range(-0.8, -0.1) * h, 0.018 * B, 0, 2 * kPi);
          cairo_set_source_rgba(cr, 1, 0.97, 0.9, 0.9);
          cairo_fill(cr);
        }
      } else {
        const double bx = f.head.x - f.skull * 0.2, by = f.head.y - f.skull * 0.8;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + 2, by - 14, bx - 6, by - 24, bx - 14, by - 30);
        cairo_set_source_rgb(cr, 0.95, 0.8, 0.4);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {  // a mane of flame along the neck
          const double t = i / 4.0;
          // Walks in five steps from the shoulder to the head. The last term raises the whole line
          // by half of h, so the flames stand on top of the neck and not along its middle.
          const double x = 0.2 * B + (f.head.x - 0.2 * B) * t, y = -h * 0.6 + (f.head.y + h * 0.6) * t - h * 0.5;
          piece::flame(m, x, y, 16, 8);
        }
        cairo_set_line_width(cr, 1);
        for (int r = 0; r < 3; ++r)
          for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, -0.3 * B + i * 0.11 * B + r * 0.05 * B, -h * 0.5 + r * h * 0.35, 0.035 * B, 0, kPi);
            // Without a new sub-path, cairo would join each arc to the next with a straight line.
            // All eighteen scales can then go into one stroke. Each row is shifted 0.05 B, about
            // half the 0.11 B spacing, so the scales overlap like tiles.
            cairo_new_sub_path(cr);
          }
        cairo_set_source_rgba(cr, 0.95, 0.85, 0.5, 0.9);
        cairo_stroke(cr);
      }
      break;
    case Horse:
      for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        // Six locks from the withers to the head's centre. Since they are measured from the head,
        // they follow the neck when a pose lifts it.
        const double x = 0.3 * B + (f.head.x - 0.3 * B) * t, y = -h * 0.9 + (f.head.y + h * 0.9) * t;
        ink::brushPath(cr, {x, y}, {x - 8, y + 2}, {x - 14, y + 6}, {x - 22, y + 4}, 0.05 * B, 0.8, 0);
        cairo_set_source_rgb(cr, 0.12, 0.08, 0.05);
        cairo_fill(cr);
      }
      break;
    case Bear: {  // a tan muzzle and the pale crescent on the chest of a moon bear
      // Measured from the head and snout, so the tan patch and the nose stay on the face when the
      // bear roars. The crescent uses fixed body coordinates and stays on the chest.
      const Pt mid{(f.head.x + f.snoutTip.x) / 2 + f.skull * 0.2, (f.head.y + f.snoutTip.y) / 2};
      cairo_arc(cr, mid.x, mid.y + f.skull * 0.1, f.skull * 0.5, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 0.62, 0.46, 0.3);
      cairo_fill(cr);
      cairo_arc(cr, f.snoutTip.x, f.snoutTip.y, f.skull * 0.2, 0, 2 * kPi);
      source(cr, ink::kInk);
      cairo_fill(cr);
      ink::brushPath(cr, {0.28 * B, -h * 0.55}, {0.36 * B, -h * 0.1}, {0.4 * B, h * 0.0}, {0.46 * B, -h * 0.7},
                     0.05 * B);
      cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
      cairo_fill(cr);
      break;
    }
    case Fox:
      // Must sit on the end of the Brush curve in shapes(), which stops at (-0.72 B, -2.6 h). The
      // disc's centre is slightly short of that end, so it covers the tip.
      cairo_arc(cr, -0.72 * B, -h * 2.45, 0.07 * B, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 0.98, 0.95, 0.9);
      cairo_fill(cr);
      break;
    default:
      break;
  }
  // Every species gets this eye. The floor of 1.6 pixels keeps it visible on small beasts: for the
  // fox, 0.16 of the skull is less than that once B falls below about 71.
  cairo_arc(cr, f.head.x + f.skull * 0.25, f.head.y - f.skull * 0.15, std::max(1.6, f.skull * 0.16), 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 0.95, 0.6);
  cairo_fill(cr);
}

// Here x and y are the centre of the body, not the feet. The order is the halo, the far legs
// complete with their ink, the ink of the near legs and body, and last their colours and marks. A
// glow of zero skips the halo.
void drawBeast(Motif& m, Species s, double x, double y, double B, const Pose& p, double glow) {
  const Build& b = kBuilds[s];
  const Frame f = frameOf(b, B, p);
  cairo_t* cr = m.cr;
  auto place = [&](cairo_t* c) { cairo_translate(c, x, y); };
  if (glow > 0)
    ink::blurred(
        cr, m.w, m.h, B * 0.08,
        [&](cairo_t* c) {
          // The halo is painted into the context that blurred() hands over, so the beast's offset
          // has to be applied there as well as on the main one.
          place(c);
          source(c, m.pale, 1);
          for (const Part part : {Part::FarLegs, Part::NearLegs, Part::Body}) shapes(c, b, f, p, B * 0.08, part);
        },
        glow);
  cairo_save(cr);
  place(cr);
  // Five hundredths of the body's length, but never under 3 pixels; the two are equal at B = 60,
  // and smaller beasts keep the 3.
  const double outline = std::max(3.0, B * 0.05);
  source(cr, ink::kInk);
  shapes(cr, b, f, p, outline, Part::FarLegs);
  // Mixing the far legs with ink sets them back behind the near pair. They are finished here,
  // before any near outline, so that the near legs and the body cut cleanly across them.
  source(cr, mix(b.legs, ink::kInk, 0.35));
  shapes(cr, b, f, p, 0, Part::FarLegs);
  source(cr, ink::kInk);
  shapes(cr, b, f, p, outline, Part::NearLegs);
  shapes(cr, b, f, p, outline, Part::Body);
  // The near legs are coloured after the body's ink and before its coat. The leg colour covers the
  // ink line where they meet, then the coat covers the leg's top, so no outline crosses the joint.
  source(cr, b.legs);
  shapes(cr, b, f, p, 0, Part::NearLegs);
  // The gradient runs from 2 h above the centre to 1.5 h below it, 3.5 h in all. The stop at 0.7
  // falls at 0.45 h below the centre, where the coat starts to turn pale. At the underside, y = h,
  // the place is 3 / 3.5 = 0.86, about halfway to the belly colour.
  cairo_pattern_t* coat = cairo_pattern_create_linear(0, -b.bodyH * B * 2, 0, b.bodyH * B * 1.5);
  cairo_pattern_add_color_stop_rgb(coat, 0, b.coat.r, b.coat.g, b.coat.b);
  cairo_pattern_add_color_stop_rgb(coat, 0.7, b.coat.r * 0.85, b.coat.g * 0.85, b.coat.b * 0.85);
  cairo_pattern_add_color_stop_rgb(coat, 1, b.belly.r, b.belly.g, b.belly.b);
  cairo_set_source(cr, coat);
  shapes(cr, b, f, p, 0, Part::Body);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(coat);
  // This source is the tiger's stripe colour, so it has to be set just before markings().
  source(cr, mix(ink::kInk, b.coat, 0.15));
  markings(m, s, b, f);
  cairo_restore(cr);
}

// Each instance is an ordinary function taking a Motif, so it can stand in the list beside the
// hand-made painters. Sound rings and the effects named by `detail` are painted first and so lie
// behind the beasts.
template <Species S>
void beast(Motif& m) {
  const int n = std::max(1, m.count);
  const Pose poses[] = {{0, 0, false}, {0.55, 0.1, false}, {0.1, 0.6, true}};
  // Standing, running, roaring. A pose out of range takes the nearest of the three, so the array
  // is never read past its ends.
  const Pose& p = poses[std::clamp(m.pose, 0, 2)];
  if (m.pose == 2)  // a roar: rings of sound out of the open mouth
    for (int i = 1; i <= 3; ++i) {
      // The arcs open to the right, the way the beast faces. From ring to ring the radius grows
      // 18, 36, 54 while the line thins 3.5, 2.5, 1.5 and fades, so the sound dies away with
      // distance.
      cairo_arc(m.cr, m.cx + m.size * 0.45, m.cy - m.size * 0.25, 18.0 * i, -1.2, 0.9);
      cairo_set_line_width(m.cr, 4.5 - i);
      source(m.cr, m.tone, 1 - i * 0.2);
      cairo_stroke(m.cr);
    }
  if (m.detail == "clouds" || m.detail == "dust") {
    const bool dust = m.detail == "dust";
    ink::blurred(m.cr, m.w, m.h, dust ? 10 : 5, [&](cairo_t* c) {
      for (int i = 0; i < 4; ++i)
        ink::cloudPath(c, m.w * (0.18 + 0.22 * i), m.cy + m.size * 0.4 + (i % 2) * 6, dust ? 20 : 13);
      if (dust)
        cairo_set_source_rgba(c, 0.6, 0.5, 0.38, 0.75);
      else
        cairo_set_source_rgba(c, 1, 0.97, 0.9, 1);
      cairo_fill(c);
    });
  }
  if (m.detail == "might") {  // strength boiling up off it in red
    glow(m.cr, m.cx, m.cy, m.size * 0.6, {0.95, 0.3, 0.1}, 0.6, ink::kGlowFalloff);
    ink::blurred(m.cr, m.w, m.h, 5, [&](cairo_t* c) {
      for (int i = 0; i < 7; ++i) {
        // Seven tongues from 0.2 to 0.8 of the width. They are gathered in one path and filled
        // together; every second one ends 16 pixels lower, so the tops are uneven.
        const double x = m.w * (0.2 + 0.1 * i), y = m.cy + m.size * 0.2;
        ink::brushPath(c, {x, y}, {x + 14, y - 30}, {x - 14, y - 60}, {x + 6, y - 90 + (i % 2) * 16}, 12, 0.3, 0);
      }
      cairo_set_source_rgba(c, 0.9, 0.25, 0.1, 0.8);
      cairo_fill(c);
    });
  }
  if (m.detail == "wisps")
    for (int i = 0; i < 5; ++i) {
      // Five steps of 1.25 radians come to 6.25, nearly a full turn, so the wisps are spread
      // evenly around a flattened ring.
      const double a = i * 1.25 + 0.4, x = m.cx + std::cos(a) * m.size * 0.55,
                   y = m.cy - 10 + std::sin(a) * m.size * 0.32;
      glow(m.cr, x, y, 14, {0.6, 0.85, 1}, 0.9, ink::kGlowFalloff);
      cairo_arc(m.cr, x, y, 3.5, 0, 2 * kPi);
      cairo_set_source_rgb(m.cr, 0.92, 0.97, 1);
      cairo_fill(m.cr);
    }
  const double B = n == 1 ? m.size * (S == Bear ? 0.68 : 0.62) : m.size * 0.42;
  for (int i = 0; i < n; ++i) {
    // The single beast has its own branch because n - 1 would be zero. Otherwise the group is
    // spread from 0.2 to 0.75 of the width: three beasts stand at 0.2, 0.475 and 0.75, each moved
    // on by 0.2 B.
    const double x = n == 1 ? m.cx + B * 0.12 : m.w * (0.2 + 0.55 * i / (n - 1)) + B * 0.2;
    const double y = (n == 1 ? m.cy + m.size * 0.06 : m.cy + m.size * (0.14 - 0.12 * (i % 2)));
    // The shadow lies at the height of a standing foot: the hip, 0.2 of h below the centre as in
    // shapes(), plus the leg's length. For a fox at B = 100 that is 3.4 + 34 = 37.4 pixels.
    piece::groundShadow(m, x, y + kBuilds[S].legLen * B + kBuilds[S].bodyH * B * 0.2, B * 0.5, 5, 0.3);
    drawBeast(m, S, x, y, B, p, n == 1 ? 0.9 : 0.5);
  }
}

// A fox asleep, curled nose to tail, under the moon. Each part is outlined on its own, so that
// the head and the wrapped tail stand out from the body.
void sleepingFox(Motif& m) {
  cairo_t* cr = m.cr;
  // Only the coat colour is taken from the table; the pose is too far from the standing body plan
  // for shapes(), so every part is measured from r instead.
  const Build& b = kBuilds[Fox];
  cairo_arc(cr, m.cx + 70, m.cy - 45, 16, 0, 2 * kPi);
  source(cr, {1, 0.97, 0.85}, 0.9);
  cairo_fill(cr);
  const double x = m.cx - 6, y = m.cy + 16, r = m.size * 0.28;
  piece::groundShadow(m, x, y + r * 0.6, r * 1.4, 8);
  // Calls a shape twice, widened in ink and then at its own size in colour. A shape must therefore
  // do its own filling and must not set a source, or both passes would come out alike. Each part
  // is finished before the next, so a later part's ink falls across the earlier one.
  auto outlined = [&](const std::function<void(double)>& shape, const Rgb& fill) {
    source(cr, ink::kInk);
    shape(4);
    source(cr, fill);
    shape(0);
  };
  outlined(
      [&](double g) {  // the curled back
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r * 1.2 + g / 2, r * 0.72 + g / 2);
        // With y downward, this half turn is the upper half of the ellipse. The scale is undone
        // before the lines that follow, which close the back with a flat base in plain pixels.
        cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(cr);
        cairo_line_to(cr, x + r * 1.2 + g / 2, y + r * 0.45);
        cairo_line_to(cr, x - r * 1.2 - g / 2, y + r * 0.45);
        cairo_close_path(cr);
        cairo_fill(cr);
      },
      b.coat);
  outlined(
      [&](double g) {  // the head laid on the paws, ears up, muzzle out
        const double hx = x + r * 0.72, hy = y + r * 0.02;
        cairo_arc(cr, hx, hy, r * 0.34 + g / 2, 0, 2 * kPi);
        cairo_fill(cr);
        ink::brushPath(cr, {hx, hy}, {hx + r * 0.3, hy + r * 0.1}, {hx + r * 0.5, hy + r * 0.15},
                       {hx + r * 0.68, hy + r * 0.2}, r * 0.42 + g, 1, 0.3);
        cairo_fill(cr);
        for (int e = 0; e < 2; ++e) {
          const double ex = hx - r * (0.12 + e * 0.2), ey = hy - r * 0.22;
          cairo_move_to(cr, ex - r * 0.14 - g / 2, ey + g / 3);
          cairo_line_to(cr, ex - r * 0.06, ey - r * 0.42 - g);
          cairo_line_to(cr, ex + r * 0.16 + g / 2, ey + g / 3);
          cairo_close_path(cr);
          cairo_fill(cr);
        }
      },
      mix(b.coat, {1, 1, 1}, 0.08));
  outlined(
      [&](double g) {  // the brush wrapped round the front, over the paws
        // The curve goes under the body from the rump on the left to the muzzle on the right. The
        // white tip below is placed at its end and must move with it.
        ink::brushPath(cr, {x - r * 1.15, y + r * 0.1}, {x - r * 1.35, y + r * 0.75}, {x + r * 0.2, y + r * 0.85},
                       {x + r * 1.05, y + r * 0.5}, r * 0.5 + g, 0.6, 0.25);
        cairo_fill(cr);
      },
      mix(b.coat, {1, 1, 1}, 0.15));
  cairo_arc(cr, x + r * 1.02, y + r * 0.52, r * 0.13, 0, 2 * kPi);  // its white tip
  cairo_set_source_rgb(cr, 0.98, 0.95, 0.9);
  cairo_fill(cr);
  // The same head centre as inside the head's shape above; change both together, or the eye and
  // nose will leave the face.
  const double hx = x + r * 0.72, hy = y + r * 0.02;
  // Leaving out 0.3 radians at each end of the lower half circle gives a shallow downward curve, a
  // lowered lid.
  cairo_arc(cr, hx + r * 0.12, hy - r * 0.02, r * 0.09, 0.3, kPi - 0.3);  // a closed eye
  cairo_set_line_width(cr, 1.6);
  source(cr, ink::kInk);
  cairo_stroke(cr);
  cairo_arc(cr, hx + r * 0.68, hy + r * 0.2, r * 0.05, 0, 2 * kPi);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {  // and the breath of sleep
    cairo_arc(cr, m.cx + 64 + i * 8, m.cy - 4 - i * 14, 3 + i, 0, 2 * kPi);
    source(cr, m.tone, 0.7);
    cairo_fill(cr);
  }
}

// A crane in flight, wings spread wide, neck raised in its cry.
void crane(Motif& m) {
  cairo_t* cr = m.cr;
  const Rgb body{0.97, 0.96, 0.93};
  glow(cr, m.cx, m.cy, m.size * 0.55, m.pale, 0.8, ink::kGlowFalloff);
  cairo_save(cr);
  cairo_translate(cr, m.cx + 6, m.cy + 10);
  const double s = m.size * 0.46;
  const Pt head{s * 0.75, -s * 0.75};
  // Unlike the sleeping fox, all the parts get their ink before any gets its colour, so the colour
  // pass covers the inner lines and the bird reads as a single silhouette.
  for (int pass = 0; pass < 2; ++pass) {
    const double g = pass ? 0 : 4;
    source(cr, pass ? body : ink::kInk);
    for (int side = -1; side <= 1; side += 2) {
      // The wings mirror each other except at the tips, which are both raised by 0.3 s. They end
      // at -1.0 s and +0.4 s, so the wings look tilted rather than flat.
      ink::brushPath(cr, {0, 0}, {-s * 0.3, side * s * 0.4}, {-s * 0.7, side * s * 0.8},
                     {-s * 1.1, side * s * 0.7 - s * 0.3}, s * 0.5 + g, 1, 0.1);
      cairo_fill(cr);
    }
    ink::brushPath(cr, {-s * 0.55, 0}, {-s * 0.2, -s * 0.05}, {s * 0.2, -s * 0.05}, {s * 0.45, 0}, s * 0.32 + g, 0.4,
                   0.8);
    cairo_fill(cr);
    ink::brushPath(cr, {s * 0.3, 0}, {s * 0.6, -s * 0.05}, {head.x - s * 0.1, head.y + s * 0.25}, head, s * 0.14 + g, 1,
                   1);
    cairo_fill(cr);
    cairo_arc(cr, head.x, head.y, s * 0.09 + g / 2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, -s * 0.4, s * 0.08);  // legs trailing behind
    cairo_line_to(cr, -s * 1.2, s * 0.3);
    // The legs are strokes, so the outline widens the line itself: 6.5 pixels of ink under 2.5 of
    // colour leave 2 on each side.
    cairo_set_line_width(cr, 2.5 + g);
    cairo_stroke(cr);
  }
  // Painted after both passes, so the body's colour can't cover them. They end on the same points
  // as the wing tips above and have to follow them.
  for (int side = -1; side <= 1; side += 2) {  // black flight feathers
    ink::brushPath(cr, {-s * 0.75, side * s * 0.8 - s * 0.1}, {-s * 0.85, side * s * 0.78}, {-s * 1.0, side * s * 0.74},
                   {-s * 1.1, side * s * 0.7 - s * 0.3}, s * 0.28, 1, 0.1);
    source(cr, ink::kInk);
    cairo_fill(cr);
  }
  cairo_move_to(cr, head.x + s * 0.05, head.y - s * 0.04);
  cairo_line_to(cr, head.x + s * 0.42, head.y - s * 0.02);
  cairo_line_to(cr, head.x + s * 0.05, head.y + s * 0.06);
  cairo_close_path(cr);
  source(cr, {0.3, 0.3, 0.28});
  cairo_fill(cr);
  cairo_arc(cr, head.x - s * 0.02, head.y - s * 0.08, s * 0.05, 0, 2 * kPi);  // the red crown
  source(cr, ink::kCinnabar);
  cairo_fill(cr);
  cairo_arc(cr, head.x + s * 0.03, head.y - s * 0.02, 1.8, 0, 2 * kPi);
  source(cr, ink::kInk);
  cairo_fill(cr);
  for (int i = 1; i <= 3; ++i) {  // the cry
    cairo_arc(cr, head.x + s * 0.42, head.y, s * 0.15 * i, -0.8, 0.6);
    cairo_set_line_width(cr, 3 - i * 0.6);
    source(cr, m.tone, 1 - i * 0.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A hawk stooping on its prey: wings swept back, talons reaching forward.
void hawk(Motif& m) {
  cairo_t* cr = m.cr;
  const Rgb back{0.42, 0.27, 0.15}, chest{0.86, 0.76, 0.6};
  for (int i = 0; i < 5; ++i) {  // the air it tears through
    const double x = m.cx - 90 + i * 16, y = m.cy - 70 + i * 6;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 40, y + 36);
    cairo_set_line_width(cr, 2);
    source(cr, m.pale, 0.9);
    cairo_stroke(cr);
  }
  glow(cr, m.cx, m.cy, m.size * 0.5, m.pale, 0.8, ink::kGlowFalloff);
  cairo_save(cr);
  cairo_translate(cr, m.cx + 10, m.cy + 4);
  // The hawk is laid out level, beak towards positive x, and this turn tips it head down into its
  // dive. Everything up to the restore is in the bird's own directions, talons included.
  cairo_rotate(cr, 0.6);
  const double s = m.size * 0.5;
  for (int pass = 0; pass < 2; ++pass) {
    const double g = pass ? 0 : 4;
    source(cr, pass ? mix(back, ink::kInk, 0.35) : ink::kInk);  // the far wing, lower
    // The far wing goes first within each pass, so the body covers its root. Its darker brown
    // needs a source of its own, and the next line puts the main colour back.
    ink::brushPath(cr, {s * 0.1, s * 0.05}, {-s * 0.3, s * 0.25}, {-s * 0.6, s * 0.35}, {-s * 0.95, s * 0.38},
                   s * 0.3 + g, 1, 0);
    cairo_fill(cr);
    source(cr, pass ? back : ink::kInk);
    poly3(cr, {-s * 0.55, 0}, {-s * 0.95, -s * 0.16 - g / 2}, {-s * 0.95, s * 0.16 + g / 2});  // tail fan
    cairo_fill(cr);
    ink::brushPath(cr, {-s * 0.6, 0}, {-s * 0.2, -s * 0.02}, {s * 0.2, -s * 0.02}, {s * 0.5, 0}, s * 0.34 + g, 0.5,
                   0.7);
    cairo_fill(cr);
    cairo_arc(cr, s * 0.52, -s * 0.02, s * 0.14 + g / 2, 0, 2 * kPi);
    cairo_fill(cr);
    ink::brushPath(cr, {s * 0.15, -s * 0.06}, {-s * 0.2, -s * 0.55}, {-s * 0.6, -s * 0.62}, {-s * 1.05, -s * 0.48},
                   s * 0.44 + g, 1, 0);  // the near wing, raised
    cairo_fill(cr);
  }
  for (int i = 0; i < 4; ++i) {  // bars on the chest and dark flight feathers
    cairo_move_to(cr, s * (0.35 - i * 0.13), s * 0.06);
    cairo_line_to(cr, s * (0.28 - i * 0.13), s * 0.14);
    cairo_set_line_width(cr, 2.5);
    source(cr, chest);
    cairo_stroke(cr);
    ink::brushPath(cr, {-s * (0.55 + i * 0.06), -s * (0.55 - i * 0.02)},
                   {-s * (0.7 + i * 0.06), -s * (0.56 - i * 0.03)}, {-s * (0.85 + i * 0.05), -s * (0.52 - i * 0.04)},
                   {-s * (1.0 + i * 0.02), -s * (0.44 - i * 0.05)}, 4, 1, 0);
    source(cr, ink::kInk, 0.8);
    cairo_fill(cr);
  }
  cairo_move_to(cr, s * 0.62, -s * 0.1);  // hooked beak
  cairo_curve_to(cr, s * 0.78, -s * 0.08, s * 0.8, s * 0.02, s * 0.72, s * 0.08);
  cairo_line_to(cr, s * 0.62, s * 0.04);
  cairo_close_path(cr);
  source(cr, {0.95, 0.78, 0.3});
  cairo_fill(cr);
  // A yellow disc with a smaller ink pupil over it. Both are sized in pixels, unlike the head,
  // which follows s.
  cairo_arc(cr, s * 0.55, -s * 0.06, 3, 0, 2 * kPi);
  source(cr, {1, 0.85, 0.2});
  cairo_fill(cr);
  cairo_arc(cr, s * 0.56, -s * 0.06, 1.4, 0, 2 * kPi);
  source(cr, ink::kInk);
  cairo_fill(cr);
  for (int t = 0; t < 2; ++t) {  // talons out for the strike
    cairo_move_to(cr, s * 0.15, s * (0.12 + t * 0.04));
    cairo_line_to(cr, s * 0.42, s * (0.28 + t * 0.06));
    cairo_set_line_width(cr, 3);
    source(cr, {0.95, 0.78, 0.3});
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A gibbon swinging from a branch by one long arm, calling to the moon.
void gibbon(Motif& m) {
  cairo_t* cr = m.cr;
  const Rgb fur{0.22, 0.18, 0.15}, face{0.9, 0.82, 0.7};
  cairo_arc(cr, m.cx + 62, m.cy - 22, 26, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 0.97, 0.86, 0.9);
  cairo_fill(cr);
  // The branch height is the only thing here that hangs from the motif's size; the ape itself is
  // measured in pixels from the centre.
  const double by = m.cy - m.size * 0.4;
  ink::brushPath(cr, {m.w * 0.02, by + 16}, {m.w * 0.3, by + 4}, {m.w * 0.6, by - 6}, {m.w * 0.95, by - 14}, 9, 1, 0.3);
  source(cr, ink::kInk);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    // The leaves climb 6 pixels at each step to the right, following the slope of the branch.
    const double lx = m.w * (0.1 + 0.2 * i), ly = by + 12 - i * 6;
    ink::brushPath(cr, {lx, ly}, {lx + 4, ly + 8}, {lx + 10, ly + 12}, {lx + 16, ly + 14}, 7);
    source(cr, {0.2, 0.32, 0.2}, 0.9);
    cairo_fill(cr);
  }
  // The hand is tied to the branch and the shoulder to the centre, so the arm stretches with the
  // motif. At a size of 200 the hand is 76 above the centre and the shoulder 8, an arm of 68
  // pixels in height.
  const Pt hand{m.cx - 26, by + 4}, shoulder{m.cx - 12, m.cy - 8}, head{m.cx - 2, m.cy - 20};
  const Pt hip{m.cx + 2, m.cy + 30};
  for (int pass = 0; pass < 2; ++pass) {
    const double g = pass ? 0 : 4;
    source(cr, pass ? fur : ink::kInk);
    ink::brushPath(cr, hand, {hand.x - 4, hand.y + 20}, {shoulder.x - 6, shoulder.y - 20}, shoulder, 8 + g, 1, 1);
    cairo_fill(cr);
    ink::brushPath(cr, {shoulder.x + 14, shoulder.y + 2}, {m.cx + 30, m.cy - 6}, {m.cx + 46, m.cy + 6},
                   {m.cx + 62, m.cy + 2}, 7 + g, 1, 0.8);  // the free arm reaching out
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, m.cx, m.cy + 10);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 16 + g / 2, 26 + g / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    for (int leg = -1; leg <= 1; leg += 2) {
      ink::brushPath(cr, hip, {hip.x + 20 + leg * 4, hip.y + 4}, {hip.x + 22 + leg * 6, hip.y + 20},
                     {hip.x + 8 + leg * 12, hip.y + 26}, 9 + g, 1, 0.7);
      cairo_fill(cr);
    }
    cairo_arc(cr, head.x, head.y, 13 + g / 2, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The face waits until both passes are done, since the fur of the head would otherwise cover it.
  cairo_save(cr);  // the pale face, looking up, mouth open in its call
  cairo_translate(cr, head.x + 4, head.y - 1);
  cairo_rotate(cr, -0.4);
  cairo_scale(cr, 8, 9);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  source(cr, face);
  cairo_fill(cr);
  for (int e = 0; e < 2; ++e) {
    cairo_arc(cr, head.x + 1 + e * 7, head.y - 5 - e * 2, 1.6, 0, 2 * kPi);
    source(cr, ink::kInk);
    cairo_fill(cr);
  }
  cairo_arc(cr, head.x + 8, head.y + 3, 2.6, 0, 2 * kPi);
  source(cr, ink::kInk);
  cairo_fill(cr);
  for (int i = 1; i <= 3; ++i) {
    // These angles lie between straight up and right, so the call goes up and out from the mouth.
    cairo_arc(cr, head.x + 10, head.y + 2, 10.0 * i + 4, -1.4, -0.2);
    cairo_set_line_width(cr, 3 - i * 0.6);
    source(cr, m.tone, 1 - i * 0.2);
    cairo_stroke(cr);
  }
}

void snake(Motif& m) {
  cairo_t* cr = m.cr;
  const double s = m.size;
  // Control points of two curves that share pts[3]: the tail half uses 0 to 3 and the front half 3
  // to 6. The head and the venom are placed from pts[6], so moving that point carries them along.
  const Pt pts[] = {{m.cx - s * 0.62, m.cy + s * 0.38}, {m.cx - s * 0.1, m.cy + s * 0.55},
                    {m.cx - s * 0.05, m.cy + s * 0.05}, {m.cx - s * 0.4, m.cy - s * 0.05},
                    {m.cx - s * 0.55, m.cy - s * 0.4},  {m.cx - s * 0.05, m.cy - s * 0.45},
                    {m.cx + s * 0.25, m.cy - s * 0.25}};
  const Rgb scales{0.32, 0.55, 0.2};
  for (int pass = 0; pass < 2; ++pass) {
    source(cr, pass ? scales : ink::kInk);
    ink::brushPath(cr, pts[0], pts[1], pts[2], pts[3], s * 0.14 + (pass ? 0 : 4), 0.1, 1);
    cairo_fill(cr);
    ink::brushPath(cr, pts[3], pts[4], pts[5], pts[6], s * 0.15 + (pass ? 0 : 4), 1, 0.9);
    cairo_fill(cr);
    // head, lunging with jaws open
    cairo_save(cr);
    // The head is drawn around its own origin at the neck's end and turned downward for the lunge.
    cairo_translate(cr, pts[6].x + s * 0.05, pts[6].y + s * 0.02);
    cairo_rotate(cr, 0.5);
    const double g = pass ? 0 : 3;
    cairo_move_to(cr, -s * 0.06 - g, -s * 0.08 - g);
    cairo_curve_to(cr, s * 0.08, -s * 0.14 - g, s * 0.2 + g, -s * 0.08, s * 0.22 + g, -s * 0.02);
    cairo_line_to(cr, s * 0.02, 0);
    cairo_line_to(cr, s * 0.2 + g, s * 0.06);
    cairo_curve_to(cr, s * 0.12, s * 0.12 + g, 0, s * 0.1 + g, -s * 0.06 - g, s * 0.08 + g);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Eye and fangs belong to the colour pass alone, but stay inside this block because they need
    // the head's turned coordinates.
    if (pass) {
      cairo_arc(cr, s * 0.06, -s * 0.07, 2.5, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 1, 0.85, 0.2);
      cairo_fill(cr);
      for (int f = 0; f < 2; ++f) {
        cairo_move_to(cr, s * (0.15 + f * 0.04), -s * 0.02);
        cairo_line_to(cr, s * (0.16 + f * 0.04), s * 0.02);
        cairo_line_to(cr, s * (0.17 + f * 0.04), -s * 0.02);
      }
      cairo_set_source_rgb(cr, 1, 1, 0.95);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // bands down the back
  for (int i = 1; i < 10; ++i) {
    const double t = i / 10.0;
    const Pt& a = pts[t < 0.5 ? 0 : 3];
    const Pt& d = pts[t < 0.5 ? 3 : 6];
    // Turns t into a position within one half of the body: t = 0.3 gives 0.6 of the way from
    // pts[0] to pts[3], and t = 0.7 gives 0.4 of the way from pts[3] to pts[6]. The sine then
    // sways each dot by up to 6 pixels.
    const double u = t < 0.5 ? t * 2 : t * 2 - 1;
    cairo_arc(cr, a.x + (d.x - a.x) * u + std::sin(u * 5) * 6, a.y + (d.y - a.y) * u, 3, 0, 2 * kPi);
    source(cr, {0.15, 0.3, 0.08}, 0.8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {  // venom off the fangs
    cairo_arc(cr, pts[6].x + s * 0.2 + i * 6, pts[6].y + s * 0.16 + i * 12, 3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.5, 0.85, 0.25, 0.9);
    cairo_fill(cr);
  }
}

void tortoise(Motif& m) {
  cairo_t* cr = m.cr;
  const double x = m.cx, y = m.cy + 18, r = m.size * 0.34;
  glow(cr, x, y - r * 0.3, r * 2, m.pale, 0.8, ink::kGlowFalloff);
  piece::groundShadow(m, x, y + r * 0.5, r * 1.5, 8);
  // Legs, neck and head come before the shell in both passes, so the dome covers the places where
  // they join it.
  for (int pass = 0; pass < 2; ++pass) {
    const double g = pass ? 0 : 3;
    source(cr, pass ? Rgb{0.24, 0.32, 0.3} : ink::kInk);
    for (int leg = -1; leg <= 1; leg += 2) {
      cairo_arc(cr, x + leg * r * 0.8, y + r * 0.35, r * 0.22 + g, 0, 2 * kPi);
      cairo_fill(cr);
    }
    ink::brushPath(cr, {x + r * 0.8, y}, {x + r * 1.1, y - r * 0.1}, {x + r * 1.3, y - r * 0.3},
                   {x + r * 1.45, y - r * 0.35}, r * 0.36 + g, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, x + r * 1.45, y - r * 0.35, r * 0.2 + g, 0, 2 * kPi);
    cairo_fill(cr);
    // the shell: a dome over a flat rim
    cairo_move_to(cr, x - r * 1.15 - g, y + r * 0.2);
    // A cubic curve doesn't reach its control points: with them at -1.2 r and the ends at +0.2 r,
    // the dome peaks at about -0.85 r. The plates below are placed to fit under that height.
    cairo_curve_to(cr, x - r * 1.1, y - r * 1.2 - g, x + r * 1.1, y - r * 1.2 - g, x + r * 1.15 + g, y + r * 0.2);
    cairo_close_path(cr);
    if (pass) {
      // The light centre is up and to the left of the shell's middle, which rounds the dome. The
      // fill must come before the pattern is replaced as the source.
      cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.6, r * 0.1, x, y, r * 1.2);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.42, 0.4);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.12, 0.12);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    } else {
      cairo_fill(cr);
    }
  }
  // plates on the shell
  cairo_set_line_width(cr, 1.6);
  source(cr, m.tone, 0.8);
  for (int i = -1; i <= 1; ++i) {
    const double px = x + i * r * 0.6, py = y - r * (i == 0 ? 0.55 : 0.3), pr = r * 0.3;
    // Seven points for six sides: the last falls on the first and closes the plate. The 0.7 on y
    // flattens the hexagon to suit the curve of the shell.
    for (int k = 0; k <= 6; ++k) {
      const double a = k * kPi / 3;
      k ? cairo_line_to(cr, px + std::cos(a) * pr, py + std::sin(a) * pr * 0.7) : cairo_move_to(cr, px + pr, py);
    }
  }
  cairo_stroke(cr);
  cairo_arc(cr, x + r * 1.52, y - r * 0.4, 2.2, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 0.9, 0.5);
  cairo_fill(cr);
  // waves at its feet: it is the guardian of the north and the waters
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, m.w * 0.08, y + r * 0.75 + i * 9);
    // Each step adds one crest 18 pixels wide, starting where the last one ended. The controls are
    // 6 pixels up, so the crest rises 4.5. The final crest may run past 0.92 of the width, by less
    // than 18 pixels.
    for (double wx = m.w * 0.08; wx < m.w * 0.92; wx += 18)
      cairo_curve_to(cr, wx + 4, y + r * 0.75 + i * 9 - 6, wx + 14, y + r * 0.75 + i * 9 - 6, wx + 18,
                     y + r * 0.75 + i * 9);
    cairo_set_line_width(cr, 1.8);
    source(cr, m.tone, 0.7 - 0.25 * i);
    cairo_stroke(cr);
  }
}

}  // namespace

// Ties each motif name to its painter. Only the beast<> entries heed the motif's pose, count and
// detail; the other painters draw one fixed scene from its centre, size and colours.
MotifList beastMotifs() {
  return {{"fox", beast<Fox>},         {"wolf", beast<Wolf>},   {"tiger", beast<Tiger>}, {"bear", beast<Bear>},
          {"deer", beast<Deer>},       {"kirin", beast<Kirin>}, {"ape", gibbon},         {"horse", beast<Horse>},
          {"fox_asleep", sleepingFox}, {"crane", crane},        {"hawk", hawk},          {"snake", snake},
          {"tortoise", tortoise}};
}

}  // namespace artgen
