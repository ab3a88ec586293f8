// Sprites of the battle effects: white or pale shapes with soft edges, so that the effect templates
// tint one picture many ways through the SpriteRenderer's colour (a jade slash, a red slash).
#include <cmath>

#include "effect_paint.h"
#include "paint_kit.h"
#include "recipes.h"

namespace artgen {

namespace {

using fx::Dice;

// A crescent sweep, thickest in its middle, opening to the left.
void arc(cairo_t* cr, int w, int h) {
  // The crescent is centred on angle 0, which is +x, and spans 0.62 of a half turn to each side,
  // about 112 degrees, so the gap faces left.
  const double cx = w / 2.0, cy = h / 2.0, radius = w * 0.36;
  fx::glowFill(
      cr,
      [&] {
        constexpr int kSteps = 64;
        const double from = -0.62 * kPi, to = 0.62 * kPi;
        cairo_new_path(cr);
        // Side 0 walks the outer edge forwards and side 1 walks the inner edge backwards, so the
        // two runs join into one closed outline. Walking both the same way would make the outline
        // cross itself.
        for (int side = 0; side < 2; ++side)
          for (int i = 0; i <= kSteps; ++i) {
            const double u = side == 0 ? static_cast<double>(i) / kSteps : 1 - static_cast<double>(i) / kSteps;
            const double a = from + (to - from) * u;
            // The sine is zero at both tips and one in the middle, so the thickness grows from
            // nothing to 0.13w, about 33 px on a 256 canvas. Keep u within 0..1: a negative sine
            // raised to 0.8 gives NaN.
            const double thick = w * 0.13 * std::pow(std::sin(kPi * u), 0.8);
            // About a third of the thickness goes outside the guiding radius and two thirds
            // inside. At the middle the edges lie at 0.4055w and 0.2755w, so the outer curve stays
            // rounder than the inner one.
            const double r = side == 0 ? radius + thick * 0.35 : radius - thick * 0.65;
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
          }
        cairo_close_path(cr);
      },
      w * 0.05, 0.95);
}

// An impact: a hot core with uneven spikes.
void burst(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  const double cx = w / 2.0, cy = h / 2.0;
  const int spikes = 13;
  fx::glowFill(
      cr,
      [&] {
        // A fresh Dice from the same seed makes the callback repeatable: it lays down the same
        // spikes however often it is run. Drawing from the outer dice here would also shift the
        // sparks below.
        Dice shape(p.seed());
        cairo_new_path(cr);
        for (int i = 0; i < spikes; ++i) {
          // Spikes sit 360/13, about 27.7 degrees, apart, and each moves by at most a quarter of
          // that, so neighbours stay at least half a step apart and cannot swap places.
          const double a = 2 * kPi * (i + shape(-0.25, 0.25)) / spikes;
          const double length = w * shape(0.28, 0.47), base = w * shape(0.03, 0.05);
          // The second vector is the first turned by a quarter turn. It gives the spike its width,
          // with the base straddling the centre and the point lying out along the first.
          const Pt along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
          cairo_move_to(cr, cx + across.x * base, cy + across.y * base);
          cairo_line_to(cr, cx + along.x * length, cy + along.y * length);
          cairo_line_to(cr, cx - across.x * base, cy - across.y * base);
          cairo_close_path(cr);
        }
      },
      w * 0.025, 0.8);
  // Painted after the spikes, so that the bright core covers the place where their bases cross at
  // the centre.
  fx::softSpot(cr, cx, cy, w * 0.3, 1);
  for (int i = 0; i < 7; ++i) {
    const double a = dice(0, 2 * kPi), r = w * dice(0.2, 0.42);
    fx::softSpot(cr, cx + r * std::cos(a), cy + r * std::sin(a), w * dice(0.02, 0.04), 0.9);
  }
}

// A thin shining circle: shock waves, wards, the howl.
void ring(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.49;
  // The gradient peaks at 0.86 of r, about 108 px from the centre on a 256 canvas. Beyond r cairo
  // repeats the last stop, so that stop must stay at alpha 0 or the paint below would fill the
  // corners.
  cairo_pattern_t* band = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  const double stops[][2] = {{0, 0}, {0.6, 0}, {0.78, 0.25}, {0.86, 1}, {0.9, 0.55}, {1, 0}};
  for (const auto& [at, alpha] : stops) cairo_pattern_add_color_stop_rgba(band, at, 1, 1, 1, alpha);
  cairo_set_source(cr, band);
  cairo_paint(cr);
  // cairo_set_source holds its own reference to the pattern, so this gives up just the one taken
  // at creation. The other gradients here are released in the same way.
  cairo_pattern_destroy(band);
}

// The radius is half the width, so on a square canvas the spot just touches the four sides.
void glow(cairo_t* cr, int w, int h) { fx::softSpot(cr, w / 2.0, h / 2.0, w / 2.0, 1); }

// A four-pointed glint.
void spark(cairo_t* cr, int w, int) {
  // The height is ignored and one centre value serves both axes, so this needs a square canvas.
  const double c = w / 2.0, r = w * 0.47, waist = w * 0.07;
  fx::glowFill(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, c, c - r);
        // Both control points are the same point near the centre, which pulls the side deeply
        // inwards. Halfway along, the curve is about 0.11w from the centre on each axis, against
        // 0.47w at the points.
        cairo_curve_to(cr, c + waist, c - waist, c + waist, c - waist, c + r, c);
        cairo_curve_to(cr, c + waist, c + waist, c + waist, c + waist, c, c + r);
        cairo_curve_to(cr, c - waist, c + waist, c - waist, c + waist, c - r, c);
        cairo_curve_to(cr, c - waist, c - waist, c - waist, c - waist, c, c - r);
        cairo_close_path(cr);
      },
      w * 0.04, 1);
  fx::softSpot(cr, c, c, w * 0.28, 1);
}

// A flying sword pointing along +x, its light trailing behind it.
void sword(cairo_t* cr, int w, int h) {
  const double cy = h / 2.0;
  // The trail goes down first, so that the blade and hilt cover its wide, bright end. It grows
  // from alpha 0 at the left edge to 0.55 at 0.3w, just past the point where the blade starts.
  cairo_pattern_t* trail = cairo_pattern_create_linear(0, 0, w * 0.3, 0);
  cairo_pattern_add_color_stop_rgba(trail, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(trail, 1, 1, 1, 1, 0.55);
  cairo_move_to(cr, 0, cy - h * 0.04);
  cairo_line_to(cr, w * 0.3, cy - h * 0.22);
  cairo_line_to(cr, w * 0.3, cy + h * 0.22);
  cairo_line_to(cr, 0, cy + h * 0.04);
  cairo_close_path(cr);
  cairo_set_source(cr, trail);
  cairo_fill(cr);
  cairo_pattern_destroy(trail);
  fx::glowFill(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.28, cy - h * 0.11);
        cairo_line_to(cr, w * 0.86, cy - h * 0.11);
        cairo_line_to(cr, w * 0.97, cy);
        cairo_line_to(cr, w * 0.86, cy + h * 0.11);
        cairo_line_to(cr, w * 0.28, cy + h * 0.11);
        cairo_close_path(cr);
      },
      h * 0.12, 0.97);
  // A grey line, drawn over the finished blade so that it shows against the paler metal.
  cairo_set_source_rgba(cr, 0.72, 0.76, 0.78, 0.9);  // the ridge of the blade
  cairo_set_line_width(cr, h * 0.03);
  cairo_move_to(cr, w * 0.3, cy);
  cairo_line_to(cr, w * 0.9, cy);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 0.86, 0.84, 0.78, 1);  // guard, grip, pommel
  // The guard covers 0.25w to 0.285w and so hides the blunt start of the blade at 0.28w. The grip
  // ends exactly where the guard begins, and the pommel caps the grip's other end.
  roundedRect(cr, w * 0.25, cy - h * 0.3, w * 0.035, h * 0.6, 2);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.12, cy - h * 0.06, w * 0.13, h * 0.12);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.11, cy, h * 0.09, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.55, 0.5, 0.42, 0.9);
  cairo_set_line_width(cr, 1.5);
  // Slanted wrappings on the grip, collected into one path and stroked together after the loop.
  // Their line width is fixed in pixels, while their spacing follows the canvas width.
  for (double x = w * 0.135; x < w * 0.245; x += w * 0.022) {
    cairo_move_to(cr, x, cy - h * 0.06);
    cairo_line_to(cr, x + w * 0.012, cy + h * 0.06);
  }
  cairo_stroke(cr);
}

// Three torn strokes falling from the upper right.
void claw(cairo_t* cr, int w, int h) {
  for (int i = -1; i <= 1; ++i) {
    // The three strokes share one curve, shifted right and down as i grows. The width shrinks
    // along with it: 0.095w, 0.085w, then 0.075w, so the upper left stroke is the broadest.
    const double dx = i * w * 0.15, dy = i * h * 0.12;
    fx::glowFill(
        cr,
        [&] {
          fx::swellingStroke(cr, {w * 0.82 + dx, h * 0.1 + dy}, {w * 0.62 + dx, h * 0.3 + dy},
                             {w * 0.4 + dx, h * 0.55 + dy}, {w * 0.2 + dx, h * 0.88 + dy}, w * (0.085 - 0.01 * i),
                             1.6);
        },
        w * 0.03, 0.95);
  }
}

// An upper jaw of fangs; the templates flip it for the lower one.
void fang(cairo_t* cr, int w, int h) {
  const double xs[] = {0.1, 0.27, 0.5, 0.73, 0.9};
  const double lengths[] = {0.45, 0.85, 0.4, 0.85, 0.45};
  fx::glowFill(
      cr,
      [&] {
        cairo_new_path(cr);
        // The gum is a band between two sagging curves, about 0.14h to 0.25h deep at the centre.
        // It is traced in the same direction as the fangs, so overlaps stay filled under cairo's
        // default winding rule.
        cairo_move_to(cr, w * 0.02, h * 0.1);
        cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.7, h * 0.3, w * 0.98, h * 0.1);
        cairo_line_to(cr, w * 0.98, h * 0.02);
        cairo_curve_to(cr, w * 0.7, h * 0.18, w * 0.3, h * 0.18, w * 0.02, h * 0.02);
        cairo_close_path(cr);
        for (int i = 0; i < 5; ++i) {
          // Lengths above 0.6 pick the two long fangs, which get the wider root. The tip lands
          // slightly right of the root's middle, at x + half * 0.2, which gives each fang a small
          // hook.
          const double x = w * xs[i], half = w * (lengths[i] > 0.6 ? 0.06 : 0.045), top = h * 0.2;
          cairo_move_to(cr, x - half, top);
          cairo_curve_to(cr, x - half * 0.6, top + h * lengths[i] * 0.5, x, top + h * lengths[i] * 0.8, x + half * 0.2,
                         top + h * lengths[i]);
          cairo_curve_to(cr, x + half * 0.5, top + h * lengths[i] * 0.6, x + half, top + h * 0.2, x + half, top);
          cairo_close_path(cr);
        }
      },
      w * 0.02, 0.97);
}

void bubble(cairo_t* cr, int w, int) {
  const double c = w / 2.0, r = w * 0.4;
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  // Preserving the path lets the rim below stroke the same circle that was just filled. A plain
  // fill would clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, w * 0.05);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, c - r * 0.38, c - r * 0.42);
  // The squash applies while the arc is being added, and cairo keeps the points already
  // transformed. Restoring before the fill therefore leaves the highlight an ellipse. The drop and
  // the ghost's face use the same trick.
  cairo_scale(cr, 1, 0.6);
  cairo_arc(cr, 0, 0, r * 0.28, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
}

// A drop pointing up: spit, mud, venom.
void drop(cairo_t* cr, int w, int h) {
  // The round end is placed up from the bottom, leaving 0.12w below it for the glow. On a 64 by 96
  // canvas r is 21.76 and cy 66.56, so the drop ends at about 88.3.
  const double cx = w / 2.0, r = w * 0.34, cy = h - r - w * 0.12;
  fx::glowFill(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.06);
        cairo_curve_to(cr, cx + r * 0.3, cy - r * 1.1, cx + r, cy - r * 0.6, cx + r, cy);
        // With y pointing down, the arc from 0 to pi runs through the bottom. It starts where the
        // previous curve ended, so cairo adds no visible joining line.
        cairo_arc(cr, cx, cy, r, 0, kPi);
        cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.3, cy - r * 1.1, cx, h * 0.06);
        cairo_close_path(cr);
      },
      w * 0.06, 0.85);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.2);
  cairo_scale(cr, 0.6, 1);
  cairo_arc(cr, 0, 0, r * 0.3, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

// A billow of smoke in ink-wash puffs.
void smoke(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  for (int i = 0; i < 11; ++i) {
    // A puff's centre is at most 0.2w out and its radius at most 0.3w, so together they reach
    // 0.5w, the edge of a square canvas. Raising either limit would cut puffs off at the border.
    const double a = dice(0, 2 * kPi), d = w * dice(0, 0.2);
    fx::softSpot(cr, w / 2.0 + d * std::cos(a), h / 2.0 + d * std::sin(a), w * dice(0.2, 0.3), dice(0.35, 0.6));
  }
  fx::dryBrush(cr, dice, w * 0.1, h * 0.1, w * 0.8, h * 0.8, 90, 0.25);
}

// A spider's web: spokes and sagging rounds.
void web(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  const double cx = w / 2.0, cy = h / 2.0, reach = w * 0.47;
  constexpr int kSpokes = 9;
  double angles[kSpokes];
  // The angles are drawn before the callback, so it traces the same web on each run. Spokes are 40
  // degrees apart with up to 8 degrees of play each, so gaps range from 24 to 56 degrees and their
  // order holds.
  for (int i = 0; i < kSpokes; ++i) angles[i] = 2 * kPi * (i + dice(-0.2, 0.2)) / kSpokes;
  fx::glowStroke(
      cr,
      [&] {
        cairo_new_path(cr);
        for (const double a : angles) {
          cairo_move_to(cr, cx, cy);
          cairo_line_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
        }
        for (int round = 1; round <= 6; ++round) {
          const double r = reach * (0.14 + 0.15 * round);
          for (int i = 0; i < kSpokes; ++i) {
            // The last spoke pairs with the first, whose angle needs a full turn added. Without
            // it, spokes at 320 and 0 degrees would have their middle at 160 instead of 340, and
            // the thread would sag across the web.
            const double a0 = angles[i], a1 = angles[(i + 1) % kSpokes] + (i + 1 == kSpokes ? 2 * kPi : 0);
            // The control points sit at 0.82 of the radius, close to the middle angle, so each
            // thread dips towards the centre between its spokes. Across a 40 degree gap it falls
            // to about 0.85r.
            const double mid = (a0 + a1) / 2, sag = r * 0.82;
            cairo_move_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
            cairo_curve_to(cr, cx + sag * std::cos(mid - 0.1), cy + sag * std::sin(mid - 0.1), cx + sag * std::cos(mid + 0.1),
                           cy + sag * std::sin(mid + 0.1), cx + r * std::cos(a1), cy + r * std::sin(a1));
          }
        }
      },
      w * 0.009, w * 0.012, 0.9);
}

// Fire: a tall tongue licking up to a leaning, flickering tip between two smaller ones, pale
// around a white heart.
void flame(cairo_t* cr, int w, int h) {
  // One tongue: a round foot of radius r at (cx, foot) drawn up in an S to its tip.
  auto tongue = [&](double cx, double foot, double r, Pt tip) {
    // The tongue adds a closed piece to the current path without clearing it, so that several can
    // share one glow. The caller must start the new path.
    cairo_move_to(cr, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + r * 0.1, tip.y + (foot - tip.y) * 0.35, cx + r * 1.3, foot - r * 1.4, cx + r, foot);
    cairo_arc(cr, cx, foot, r, 0, kPi);
    cairo_curve_to(cr, cx - r * 1.1, foot - r * 1.6, tip.x - r * 0.9, tip.y + (foot - tip.y) * 0.45, tip.x, tip.y);
    cairo_close_path(cr);
  };
  const double cx = w / 2.0, foot = h * 0.72;
  fx::glowFill(
      cr,
      [&] {
        // The three tongues are traced in the same direction, so where they overlap they merge
        // into one silhouette under the default winding rule.
        cairo_new_path(cr);
        tongue(cx, foot, w * 0.34, {cx + w * 0.1, h * 0.04});
        tongue(cx - w * 0.14, foot + h * 0.02, w * 0.2, {cx - w * 0.36, h * 0.34});
        tongue(cx + w * 0.15, foot + h * 0.03, w * 0.18, {cx + w * 0.38, h * 0.42});
      },
      w * 0.08, 0.5);
  fx::glowFill(
      cr,
      [&] {
        cairo_new_path(cr);
        // The heart is much narrower and its foot stays inside the large tongue: on a 128 by 192
        // canvas it ends near y 169, against about 182 for the outer one.
        tongue(cx, foot + h * 0.06, w * 0.15, {cx + w * 0.05, h * 0.26});
      },
      w * 0.05, 1);
}

// A paper talisman: yellow slip, vermilion frame and brush marks of a warding charm.
void talisman(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  fx::softSpot(cr, w / 2.0, h / 2.0, h * 0.55, 0.55);
  // This leaves the slip's outline as the current path, which the fill two lines down uses. Unlike
  // the white shapes, this sprite carries its own yellow and red.
  roundedRect(cr, w * 0.14, h * 0.04, w * 0.72, h * 0.92, 3);
  verticalGradient(cr, h, 0.99, 0.92, 0.62, 0.93, 0.8, 0.45);
  cairo_fill(cr);
  fx::dryBrush(cr, dice, w * 0.14, h * 0.04, w * 0.72, h * 0.92, 90, 0.25);
  cairo_set_source_rgb(cr, 0.76, 0.15, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, w * 0.21, h * 0.075, w * 0.58, h * 0.85);
  cairo_stroke(cr);
  // The round cap stays in force for the strokes that follow and gives them soft, brush-like ends.
  // The frame above is a closed rectangle and has no ends to cap.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double cx = w / 2.0;
  cairo_set_line_width(cr, w * 0.06);
  cairo_move_to(cr, cx - w * 0.18, h * 0.15);  // the cap mark
  cairo_curve_to(cr, cx - w * 0.05, h * 0.12, cx + w * 0.05, h * 0.18, cx + w * 0.18, h * 0.14);
  cairo_stroke(cr);
  cairo_arc(cr, cx, h * 0.27, w * 0.1, 0, 2 * kPi);  // the eye of the charm
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.07);
  cairo_move_to(cr, cx, h * 0.36);  // the spine, hooked at its foot
  cairo_curve_to(cr, cx + w * 0.04, h * 0.55, cx - w * 0.04, h * 0.7, cx, h * 0.84);
  cairo_curve_to(cr, cx + w * 0.05, h * 0.87, cx + w * 0.12, h * 0.85, cx + w * 0.16, h * 0.8);
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.045);
  for (int i = 0; i < 3; ++i) {  // the three bars across it
    // The bars lie at 0.45h, 0.56h and 0.67h, and each rises by 0.04w from left to right, like a
    // hand-drawn stroke.
    const double y = h * (0.45 + 0.11 * i);
    cairo_move_to(cr, cx - w * 0.2, y + w * 0.02);
    cairo_line_to(cr, cx + w * 0.2, y - w * 0.02);
  }
  cairo_stroke(cr);
}

// A ward: a double octagon with broken and whole bars along its sides.
void shield(cairo_t* cr, int w, int) {
  const double c = w / 2.0;
  auto octagon = [&](double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
      // The eighth-turn offset of pi/8 puts the corners between the main directions, so the
      // middles of the sides fall on multiples of 45 degrees. The bar loop below relies on this to
      // centre its bars on the sides.
      const double a = kPi / 8 + i * kPi / 4;
      cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
    }
    cairo_close_path(cr);
  };
  cairo_pattern_t* dome = cairo_pattern_create_radial(c, c, 0, c, c, w * 0.42);
  cairo_pattern_add_color_stop_rgba(dome, 0, 1, 1, 1, 0.06);
  cairo_pattern_add_color_stop_rgba(dome, 1, 1, 1, 1, 0.35);
  octagon(w * 0.42);
  cairo_set_source(cr, dome);
  cairo_fill(cr);
  cairo_pattern_destroy(dome);
  fx::glowStroke(cr, [&] { octagon(w * 0.43); }, w * 0.025, w * 0.035, 0.95);
  fx::glowStroke(cr, [&] { octagon(w * 0.32); }, w * 0.008, 0, 0.8);
  cairo_set_line_width(cr, w * 0.018);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  for (int side = 0; side < 8; ++side) {
    const double a = side * kPi / 4, across = a + kPi / 2;
    for (int bar = 0; bar < 3; ++bar) {
      const double r = w * (0.345 + 0.025 * bar), half = w * 0.055;
      const Pt m{c + r * std::cos(a), c + r * std::sin(a)}, d{std::cos(across) * half, std::sin(across) * half};
      // The three bars of a side give three consecutive sums, so exactly one is broken: bar 0 on
      // side 0, bar 2 on side 1, bar 1 on side 2. The gap is a quarter of the bar's full length.
      if ((side + bar) % 3 == 0) {  // a broken bar
        cairo_move_to(cr, m.x - d.x, m.y - d.y);
        cairo_line_to(cr, m.x - d.x * 0.25, m.y - d.y * 0.25);
        cairo_move_to(cr, m.x + d.x * 0.25, m.y + d.y * 0.25);
        cairo_line_to(cr, m.x + d.x, m.y + d.y);
      } else {
        cairo_move_to(cr, m.x - d.x, m.y - d.y);
        cairo_line_to(cr, m.x + d.x, m.y + d.y);
      }
    }
  }
  cairo_stroke(cr);
}

// Roots breaking up out of the ground, thorned, curling at their tips.
void vine(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.12 + 0.19 * i + dice(-0.03, 0.03)), top = h * dice(0.06, 0.3);
    const double bend = w * dice(0.02, 0.05);
    // The root starts at 1.05h, below the canvas, so its lower end is out of sight. The inner
    // control points lean to opposite sides, which gives the S shape.
    const Pt p0{x, h * 1.05}, p1{x + bend, h * 0.72}, p2{x - bend, h * 0.42}, p3{x + bend * 1.5, top};
    fx::glowFill(cr, [&] { fx::swellingStroke(cr, p0, p1, p2, p3, w * 0.1, 3); }, w * 0.012, 0.95);
    // Set after glowFill on each pass, so that the thorns do not depend on the source that call
    // leaves behind.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    for (const double u : {0.3, 0.5, 0.68}) {  // thorns, alternating sides
      const auto [px, py] = cubicAt(p0, p1, p2, p3, u);
      // On even roots the middle thorn points right and the outer two left; odd roots are
      // mirrored. The exact comparison works because 0.5 is the same literal in the list, so
      // change both together.
      const double side = (u == 0.5) == (i % 2 == 0) ? 1 : -1;
      cairo_move_to(cr, px, py + h * 0.03);
      cairo_line_to(cr, px + side * w * 0.055, py - h * 0.06);
      cairo_line_to(cr, px, py - h * 0.04);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
}

// A wailing ghost: a round head, hollow eyes and mouth, a tail curling away.
void wisp(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, head = h * 0.3, r = w * 0.3;
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, head, 0, h);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.05);
  auto body = [&] {
    cairo_new_path(cr);
    // From pi to 2 pi the arc passes over the top of the head, from its left side to its right.
    // The curves then run down to the tail and back up to the arc's start.
    cairo_arc(cr, cx, head, r, kPi, 2 * kPi);
    cairo_curve_to(cr, cx + r * 1.1, head + h * 0.25, cx + r * 0.2, head + h * 0.4, cx + r * 0.9, h * 0.97);
    cairo_curve_to(cr, cx - r * 0.2, head + h * 0.5, cx - r * 0.6, head + h * 0.4, cx - r * 1.05, head + h * 0.3);
    cairo_curve_to(cr, cx - r * 1.2, head + h * 0.2, cx - r, head + h * 0.1, cx - r, head);
    cairo_close_path(cr);
  };
  // The glow is laid with a final argument of 0, and the body is then traced again and filled with
  // the fading gradient. The second trace is needed because a fill consumes the path.
  fx::glowFill(cr, body, w * 0.06, 0);
  body();
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  cairo_save(cr);
  // This operator erases what is already painted, so the face must come after the body. Its source
  // colour has no effect, just its alpha: 0.85 leaves 15 percent of the body. The outer restore
  // brings back normal painting.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.4, head - r * 0.05);
    cairo_scale(cr, 0.7, 1);
    cairo_arc(cr, 0, 0, r * 0.2, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, head + r * 0.5);
  cairo_scale(cr, 0.6, 1);
  cairo_arc(cr, 0, 0, r * 0.22, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A summoning circle: rings, ticks and an eight-pointed star of two squares.
void circle(cairo_t* cr, int w, int) {
  const double c = w / 2.0;
  auto rings = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, w * 0.46, 0, 2 * kPi);
    // Without a new sub-path, cairo would draw a straight line from the end of one circle to the
    // start of the next. The squares need the same break before their first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, w * 0.4, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, w * 0.15, 0, 2 * kPi);
    for (int square = 0; square < 2; ++square) {
      cairo_new_sub_path(cr);
      for (int i = 0; i < 4; ++i) {
        // The second square is turned by 45 degrees, so the two together have a corner at each
        // multiple of 45 degrees on the 0.4w ring. The bright spots at the end are placed on those
        // eight points.
        const double a = square * kPi / 4 + i * kPi / 2;
        cairo_line_to(cr, c + w * 0.4 * std::cos(a), c + w * 0.4 * std::sin(a));
      }
      cairo_close_path(cr);
    }
    for (int i = 0; i < 36; ++i) {
      // Ticks come every 10 degrees, and each third one is longer, reaching in to the 0.4w ring.
      // On a 256 canvas that makes about 15 px against 9.
      const double a = i * kPi / 18, inner = i % 3 == 0 ? 0.4 : 0.425;
      cairo_move_to(cr, c + w * inner * std::cos(a), c + w * inner * std::sin(a));
      cairo_line_to(cr, c + w * 0.46 * std::cos(a), c + w * 0.46 * std::sin(a));
    }
  };
  fx::glowStroke(cr, rings, w * 0.01, w * 0.02, 0.9);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    fx::softSpot(cr, c + w * 0.4 * std::cos(a), c + w * 0.4 * std::sin(a), w * 0.035, 1);
  }
}

// A long bank of mist, fading out at every edge.
void mist(cairo_t* cr, int w, int h, const Params& p) {
  Dice dice(p.seed());
  for (int i = 0; i < 28; ++i) {
    const double ry = h * dice(0.2, 0.36), rx = ry * dice(1.5, 2.6);
    // The centre is drawn after the radii because its range depends on them: the whole ellipse
    // stays inside the canvas, so no puff is cut at an edge. As rx can reach 0.936h, the canvas
    // must be at least 1.872 times as wide as high; 512 by 192 is.
    const double x = dice(rx, w - rx), y = dice(ry, h - ry);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Stretching x by rx / ry turns the round spot of radius ry into an ellipse rx wide to each
    // side of its centre.
    cairo_scale(cr, rx / ry, 1);
    fx::softSpot(cr, 0, 0, ry, dice(0.1, 0.24));
    cairo_restore(cr);
  }
  fx::dryBrush(cr, dice, 0, 0, w, h, 160, 0.15);
}

}  // namespace

std::vector<Recipe> effectRecipes() {
  // Each row gives the sprite's name, width and height and ends with its painter. Painters that
  // take Params use its seed for their random details. Keep spark, bubble, shield and circle
  // square, since they ignore the height.
  std::vector<Recipe> all = {
      {"fx_arc", 256, 256, 0, arc},        {"fx_burst", 256, 256, 0, burst},     {"fx_ring", 256, 256, 0, ring},
      {"fx_glow", 128, 128, 0, glow},      {"fx_spark", 64, 64, 0, spark},       {"fx_sword", 256, 64, 0, sword},
      {"fx_claw", 256, 256, 0, claw},      {"fx_fang", 256, 128, 0, fang},       {"fx_bubble", 64, 64, 0, bubble},
      {"fx_drop", 64, 96, 0, drop},        {"fx_smoke", 256, 256, 0, smoke},     {"fx_web", 256, 256, 0, web},
      {"fx_flame", 128, 192, 0, flame},    {"fx_talisman", 96, 192, 0, talisman}, {"fx_shield", 256, 256, 0, shield},
      {"fx_vine", 256, 160, 0, vine},      {"fx_wisp", 128, 192, 0, wisp},       {"fx_circle", 256, 256, 0, circle},
      {"fx_mist", 512, 192, 0, mist},
  };
  // The marks are kept in a named variable so that begin and end below refer to the same vector.
  // They follow the effect sprites in the returned list.
  auto marks = fx::intentMarkRecipes();
  all.insert(all.end(), marks.begin(), marks.end());
  return all;
}

}  // namespace artgen
