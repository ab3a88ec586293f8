// Motifs of the Daoist arts: talismans, thunder, fire, venom, meditation, lotus, scrolls and eyes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "icon_motifs.h"
#include "icon_pieces.h"
#include "paint_kit.h"

namespace artgen {

namespace {

// Corners sit at 30, 90, 150 degrees and so on, which puts a point at the top and bottom and
// upright sides left and right. It only adds a closed outline to the path, so several can be
// gathered and stroked together.
void hexagon(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 6; ++k) {
    const double a = k * kPi / 3 + kPi / 6;
    k ? cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r)
      : cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

// Lines of writing in columns, as on a page: `columns` columns inside the box.
void writing(cairo_t* cr, double x, double y, double w, double h, int columns, ink::Rng& rng) {
  // The colour is left to the caller, who must set a source first. All the dashes go into one path
  // that is stroked once at the end.
  cairo_set_line_width(cr, 1.6);
  for (int c = 0; c < columns; ++c) {
    // The half step centres each column in its share of the box: four columns in a width of 80
    // stand at 10, 30, 50 and 70.
    const double cx = x + w * (c + 0.5) / columns;
    // Rows are 6 to 10 apart, drawn afresh each time so the columns do not line up. Stopping 4
    // short of the bottom leaves room for a dash that slopes down by up to 3.
    for (double yy = y; yy < y + h - 4; yy += rng.range(6, 10)) {
      cairo_move_to(cr, cx - rng.range(1, 3.5), yy);
      cairo_line_to(cr, cx + rng.range(1, 3.5), yy + rng.range(1, 3));
    }
  }
  cairo_stroke(cr);
}

// Thin waves along the bottom of the picture.
void waves(Motif& m, double y, const Rgb& c) {
  for (int row = 0; row < 3; ++row) {
    const double yy = y + row * 10;
    cairo_move_to(m.cr, 0, yy);
    // Each curve starts where the last one ended and rises about 6 above the line, three quarters
    // of its control height. The last one ends at or past the right edge, so the wave has no gap
    // there.
    for (double x = 0; x <= m.w; x += 20) cairo_curve_to(m.cr, x + 5, yy - 8, x + 15, yy - 8, x + 20, yy);
    cairo_set_line_width(m.cr, 2.2 - row * 0.5);
    source(m.cr, c, 0.8 - row * 0.2);
    cairo_stroke(m.cr);
  }
}

// The pose chooses the arrangement, and detail is read only by poses 0, 2 and 5. Within a pose the
// drawing order is the depth order: what comes before piece::talisman lies behind the paper, what
// comes after lies over it.
void talisman(Motif& m) {
  cairo_t* cr = m.cr;
  // A count of zero or less is treated as one, which also keeps the divisions by n below from
  // meeting zero.
  const int n = std::max(1, m.count);
  // One number is drawn here whatever the pose. Groups pass script + i, so each paper gets a
  // different value, while the torn pose passes the same value for both halves because they are
  // one paper.
  const int script = static_cast<int>(m.rng.unit() * 1000);
  const double tw = m.size * 0.3, th = m.size * 0.8;
  switch (m.pose) {
    case 0: {  // one talisman, upright, doing its work
      const std::string& d = m.detail;
      const Rgb glowColour = d == "flame" ? Rgb{1, 0.45, 0.1} : d == "diamond" ? Rgb{1, 0.85, 0.35} : m.tone;
      if (d == "ward") {
        // The three outlines, at 0.3, 0.4 and 0.5 of the size, share one path and one stroke.
        for (int i = 0; i < 3; ++i) hexagon(cr, m.cx, m.cy, m.size * (0.3 + 0.1 * i));
        cairo_set_line_width(cr, 2.5);
        source(cr, m.tone, 0.7);
        cairo_stroke(cr);
      }
      if (d == "last") {
        // The whole picture is darkened before the glow and the paper are laid down, so those two
        // stand out against the gloom.
        cairo_rectangle(cr, 0, 0, m.w, m.h);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.06, 0.55);
        cairo_fill(cr);
      }
      if (d == "recall") {
        // The stroke rises from the lower right and hooks back over the top of the paper, and the
        // small triangle after it is the arrowhead pointing down. The fill uses up the path but
        // not the source, so the triangle takes the same colour.
        ink::brushPath(cr, {m.cx + 60, m.cy + 50}, {m.cx + 110, m.cy - 20}, {m.cx + 30, m.cy - 80},
                       {m.cx + 10, m.cy - 60}, 8, 0.3, 0.6);
        source(cr, m.tone, 0.85);
        cairo_fill(cr);
        cairo_move_to(cr, m.cx - 2, m.cy - 70);
        cairo_line_to(cr, m.cx + 22, m.cy - 70);
        cairo_line_to(cr, m.cx + 12, m.cy - 48);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      glow(cr, m.cx, m.cy, m.size * 0.55, glowColour, d == "last" ? 0.7 : 0.6, ink::kGlowFalloff);
      piece::talisman(m, m.cx, m.cy, tw, th, d == "recall" ? -0.1 : 0, script);
      // The sign s mirrors the bolt, one to each side, starting near the paper's upper edge and
      // spreading outwards as it falls.
      if (d == "thunder")
        for (int s = -1; s <= 1; s += 2)
          piece::bolt(m, {m.cx + s * tw * 0.6, m.cy - th * 0.4}, {m.cx + s * tw * 1.9, m.cy + th * 0.3}, 3,
                      {0.7, 0.7, 1});
      // Painted after the paper, so the fire licks in front of it. The right flame is a little
      // taller and wider, which keeps the pair from looking mirrored.
      if (d == "flame") {
        piece::flame(m, m.cx - tw * 0.9, m.cy + th * 0.55, th * 0.5, tw * 0.9);
        piece::flame(m, m.cx + tw * 0.9, m.cy + th * 0.55, th * 0.6, tw * 1.0);
      }
      if (d == "hidden") {
        // The mist goes over the paper to veil it. All four clouds are gathered in one path before
        // the single fill, so the 0.88 opacity is not doubled where neighbours overlap. The
        // drawing must go to c, the scratch layer, and not to cr.
        ink::blurred(cr, m.w, m.h, 8, [&](cairo_t* c) {
          for (int i = 0; i < 4; ++i) ink::cloudPath(c, m.w * (0.12 + 0.26 * i), m.cy + 10 + (i % 2) * 18, 22);
          source(c, mix(m.deep, ink::kInk, 0.2), 0.88);
          cairo_fill(c);
        });
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, m.w * 0.1, m.cy + 24 + i * 16);
          cairo_curve_to(cr, m.w * 0.35, m.cy + 10 + i * 16, m.w * 0.6, m.cy + 38 + i * 16, m.w * 0.9,
                         m.cy + 22 + i * 16);
          cairo_set_line_width(cr, 1.5);
          source(cr, m.pale, 0.6);
          cairo_stroke(cr);
        }
      }
      if (d == "diamond") {
        cairo_move_to(cr, m.cx, m.cy - 24);
        cairo_line_to(cr, m.cx + 16, m.cy);
        cairo_line_to(cr, m.cx, m.cy + 24);
        cairo_line_to(cr, m.cx - 16, m.cy);
        cairo_close_path(cr);
        source(cr, {1, 0.92, 0.6});
        // The path is kept after the fill so that the same diamond can be outlined.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        source(cr, ink::kCinnabar);
        cairo_stroke(cr);
      }
      if (d == "burst")
        for (int i = 0; i < 16; ++i) {
          // Sixteen rays stand 22.5 degrees apart. They start at a fixed distance and differ only
          // in length, and the 0.8 on the height flattens the ring into an oval.
          const double a = i * kPi / 8, r0 = m.size * 0.42, r1 = r0 + m.rng.range(10, 28);
          cairo_move_to(cr, m.cx + std::cos(a) * r0, m.cy + std::sin(a) * r0 * 0.8);
          cairo_line_to(cr, m.cx + std::cos(a) * r1, m.cy + std::sin(a) * r1 * 0.8);
          cairo_set_line_width(cr, 3);
          cairo_set_source_rgba(cr, 1, 0.6, 0.2, 0.9);
          cairo_stroke(cr);
        }
      break;
    }
    case 1:  // a fan of talismans, held like cards
      // Angles are spread evenly about zero, 0.32 apart: three papers lean by -0.32, 0 and 0.32.
      // The sum in y comes to m.cy + 0.55 * th * (1 - cos a), so an upright paper sits at the
      // centre and the others sink as they lean, all turning about a point 0.55 * th below.
      for (int i = 0; i < n; ++i) {
        const double a = (i - (n - 1) / 2.0) * 0.32;
        const double x = m.cx + std::sin(a) * th * 0.55, y = m.cy + th * 0.2 - std::cos(a) * th * 0.55 + th * 0.35;
        piece::talisman(m, x, y, tw, th, a, script + i);
      }
      break;
    case 2:  // flung talismans flying every way (over waves, for a sea of them)
    {
      // one to a cell of a loose grid, so that none leaves the picture
      const bool sea = m.detail == "waves";
      if (sea) waves(m, m.h * 0.8, m.tone);
      // The 1.6 makes the grid wider than it is tall, and the division rounds rows up so that
      // every paper has a cell. Five papers give ceil(2.83) = 3 columns and 2 rows; a single one
      // gives 2 columns and 1 row.
      const int cols = static_cast<int>(std::ceil(std::sqrt(n * 1.6))), rows = (n + cols - 1) / cols;
      // More rows mean smaller papers: two rows give 1 / 2.5 = 0.4, while one row is held at 0.62.
      // With waves the grid is shorter, which keeps the papers mostly clear of the water.
      const double scale = std::min(0.62, 1.0 / (rows + 0.5)), top = m.h * 0.1, height = m.h * (sea ? 0.62 : 0.8);
      for (int i = 0; i < n; ++i) {
        // A last row that is not full is centred by its own number. With five papers in three
        // columns the second row holds two, placed half a column left and right of the middle.
        const int row = i / cols, col = i % cols, inRow = std::min(cols, n - row * cols);
        const double x = m.w * 0.5 + (col - (inRow - 1) / 2.0) * (m.w * 0.8 / cols) + m.rng.range(-8, 8);
        const double y = top + height * (row + 0.5) / rows + m.rng.range(-6, 6);
        const double a = m.rng.range(-0.9, 0.9);
        // The trail comes from the lower left whatever the paper's tilt, and swells to a blunt end
        // at the paper's centre, where the paper then covers it.
        ink::brushPath(cr, {x - 110 * scale, y + 50 * scale}, {x - 70 * scale, y + 34 * scale},
                       {x - 35 * scale, y + 16 * scale}, {x, y}, 10 * scale + 2, 0, 0.8);
        source(cr, m.pale, 0.75);
        cairo_fill(cr);
        piece::talisman(m, x, y, tw * scale, th * scale, a, script + i);
      }
      break;
    }
    case 3: {  // talismans standing in a ring round an array
      // Two flat ovals, one inside the other, make the array on the ground. The second stroke
      // reuses the width and colour set for the first.
      ellipse(cr, m.cx, m.cy + 10, m.size * 0.55, m.size * 0.25);
      cairo_set_line_width(cr, 2);
      source(cr, m.tone, 0.9);
      cairo_stroke(cr);
      ellipse(cr, m.cx, m.cy + 10, m.size * 0.4, m.size * 0.18);
      cairo_stroke(cr);
      glow(cr, m.cx, m.cy + 10, m.size * 0.4, m.pale, 0.9, ink::kGlowFalloff);
      // the far side first and smaller, so that the ring stands in depth
      std::vector<int> order(n);
      for (int i = 0; i < n; ++i) order[i] = i;
      // The half step of kPi / n leaves a gap at the very front of the ring. Four papers stand at
      // 135, 225, 315 and 45 degrees, with none at 90, which is straight down in cairo's axes and
      // so nearest the viewer.
      auto angle = [n](int i) { return 2 * kPi * i / n + kPi / 2 + kPi / n; };
      // A smaller sine is higher in the picture and so farther away. Sorting by it paints the near
      // papers over the far ones.
      std::sort(order.begin(), order.end(), [&](int a, int b) { return std::sin(angle(a)) < std::sin(angle(b)); });
      for (const int i : order) {
        // Depth runs from 0.6 at the back to 1 at the front. The extra th * 0.2 in y lifts each
        // paper so that it stands on the ring rather than being centred on it.
        const double a = angle(i), depth = 0.8 + 0.2 * std::sin(a);
        const double x = m.cx + std::cos(a) * m.size * 0.58, y = m.cy + 10 + std::sin(a) * m.size * 0.24 - th * 0.2;
        piece::talisman(m, x, y, tw * 0.5 * depth, th * 0.5 * depth, 0, script + i);
      }
      break;
    }
    case 4: {  // torn across, light bursting out of the tear
      glow(cr, m.cx, m.cy, m.size * 0.6, {1, 0.8, 0.4}, 0.9, ink::kGlowFalloff);
      for (int half = 0; half < 2; ++half) {
        // A clip can only be narrowed, so each half needs its own save and restore; without them
        // the second half would be cut down to where both regions meet, which is next to nothing.
        cairo_save(cr);
        const double s = half ? 1 : -1;
        cairo_move_to(cr, m.cx - m.w, m.cy + s * m.h);
        cairo_line_to(cr, m.cx - m.w, m.cy);
        // The jagged edge does not depend on s, so both halves are cut along the same line. It
        // zigzags by 6 and climbs to the right by 2 for each step.
        for (int k = -4; k <= 4; ++k) cairo_line_to(cr, m.cx + k * tw * 0.15, m.cy + (k % 2 ? 6 : -6) - k * 2);
        cairo_line_to(cr, m.cx + m.w, m.cy);
        cairo_line_to(cr, m.cx + m.w, m.cy + s * m.h);
        cairo_close_path(cr);
        cairo_clip(cr);
        // The clip was set in picture coordinates and stays put. Only the paper moves, which
        // pushes the halves apart and tilts them opposite ways.
        cairo_translate(cr, m.cx + s * 12, m.cy + s * 16);
        cairo_rotate(cr, s * 0.22);
        piece::talisman(m, 0, 0, tw, th, 0, script);
        cairo_restore(cr);
      }
      for (int i = 0; i < 10; ++i) {
        // Even rays go left and odd ones right, each within half a radian of level, roughly along
        // the tear. They come last, so the light spills over the paper.
        const double a = m.rng.range(-0.5, 0.5) + (i % 2 ? 0 : kPi), l = m.rng.range(40, 90);
        cairo_move_to(cr, m.cx, m.cy);
        cairo_line_to(cr, m.cx + std::cos(a) * l, m.cy + std::sin(a) * l);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
        cairo_stroke(cr);
      }
      break;
    }
    case 5: {  // stuck on a demon's brow, sealing it (or binding it with rope)
      piece::demonFace(cr, m.cx, m.cy + 14, m.size * 0.3, {0.32, 0.16, 0.3}, {0.9, 0.3, 0.4});
      if (m.detail == "rope")
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, m.cx - m.size * 0.45, m.cy - 10 + i * 24);
          cairo_curve_to(cr, m.cx - 20, m.cy + i * 24, m.cx + 20, m.cy - 20 + i * 24, m.cx + m.size * 0.45,
                         m.cy - 6 + i * 24);
          cairo_set_line_width(cr, 6);
          source(cr, {0.72, 0.55, 0.3});
          // The rope is one path stroked twice: broad for the fibre, then thin and dark along its
          // middle. Keeping the path here is what makes the second stroke possible.
          cairo_stroke_preserve(cr);
          cairo_set_line_width(cr, 1);
          source(cr, ink::kInk, 0.6);
          cairo_stroke(cr);
        }
      else
        for (int i = 0; i < 12; ++i) {
          const double a = i * kPi / 6;
          cairo_move_to(cr, m.cx + std::cos(a) * 30, m.cy + std::sin(a) * 30);
          cairo_line_to(cr, m.cx + std::cos(a) * 80, m.cy + std::sin(a) * 80);
          cairo_set_line_width(cr, 2);
          cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.7);
          cairo_stroke(cr);
        }
      piece::talisman(m, m.cx, m.cy - 4, tw * 0.8, th * 0.75, 0.08, script);
      break;
    }
    case 6:  // let fall, drifting down like leaves
      for (int i = 0; i < n; ++i) {
        // Papers spread from 0.2 to 0.8 of the width: four stand at 0.2, 0.4, 0.6 and 0.8. The max
        // guards against dividing by zero for a single paper, which then lies at 0.2. Only the
        // tilt is random.
        const double x = m.w * (0.2 + 0.6 * i / std::max(1, n - 1)), y = m.h * (0.34 + 0.2 * (i % 2));
        ink::brushPath(cr, {x, y - 40}, {x + 20, y - 30}, {x - 20, y - 15}, {x, y}, 3, 0.5, 0.5);
        source(cr, m.pale, 0.8);
        cairo_fill(cr);
        piece::talisman(m, x, y, tw * 0.45, th * 0.45, m.rng.range(-1.3, 1.3), script + i);
      }
      break;
    default: {  // a cinnabar brush writing a fresh talisman
      piece::talisman(m, m.cx - 20, m.cy + 8, tw * 1.1, th * 0.95, -0.15, script);
      cairo_save(cr);
      // From here to the restore the brush is drawn upright about its own origin, handle above and
      // hair below. After the turn of 0.6 its tip at (0, 34) lands near (m.cx + 11, m.cy + 10), on
      // the paper; changing the shift or the angle lifts it off.
      cairo_translate(cr, m.cx + 30, m.cy - 18);
      cairo_rotate(cr, 0.6);
      roundedRect(cr, -6, -80, 12, 74, 4);
      verticalGradient(cr, 0, 0.5, 0.32, 0.16, 0.3, 0.18, 0.08);
      cairo_fill(cr);
      cairo_move_to(cr, -7, -8);
      cairo_curve_to(cr, -10, 10, -2, 26, 0, 34);
      cairo_curve_to(cr, 2, 26, 10, 10, 7, -8);
      cairo_close_path(cr);
      source(cr, ink::kInk);
      cairo_fill(cr);
      // The red end shares the tip point of the black hair, so the brush looks dipped. The outline
      // is left open because cairo closes it for the fill.
      cairo_move_to(cr, -3, 20);
      cairo_curve_to(cr, -2, 28, 0, 32, 0, 34);
      cairo_curve_to(cr, 1, 30, 3, 26, 3, 20);
      source(cr, ink::kCinnabar);
      cairo_fill(cr);
      cairo_restore(cr);
      // A dish of cinnabar: the smaller red oval sits 2 higher than the dark one, so more of the
      // rim shows at the front.
      ellipse(cr, m.cx + 70, m.cy + 56, 22, 9);
      source(cr, ink::kInk, 0.9);
      cairo_fill(cr);
      ellipse(cr, m.cx + 70, m.cy + 54, 16, 5);
      source(cr, ink::kCinnabar);
      cairo_fill(cr);
      break;
    }
  }
}

void thunderCloud(Motif& m, double y) {
  // Every other cloud is 8 lower, which breaks up the straight underside. One fill covers them
  // all, so overlaps do not show as darker patches.
  ink::blurred(m.cr, m.w, m.h, 7, [&](cairo_t* c) {
    for (int i = 0; i < 4; ++i) ink::cloudPath(c, m.w * (0.15 + 0.24 * i), y + (i % 2) * 8, 20);
    source(c, mix(ink::kInk, m.deep, 0.5), 0.95);
    cairo_fill(c);
  });
  for (int i = 0; i < 3; ++i) {  // curls picked out in the storm's colour
    // Each curl runs over the top and on past the right side, 1.4 * kPi or 252 degrees in all. The
    // stroke in each turn clears the path, so no line joins one curl to the next.
    cairo_arc(m.cr, m.w * (0.27 + 0.24 * i), y + 6 + (i % 2) * 6, 9, kPi, 2.4 * kPi);
    cairo_set_line_width(m.cr, 2);
    source(m.cr, m.pale, 0.6);
    cairo_stroke(m.cr);
  }
}

// Pose 0 is the storm; every other pose is the struck wood. In the storm the cloud is painted
// first and the bolts start a tenth of the size below its centre line, so they seem to leave its
// underside.
void thunder(Motif& m) {
  if (m.pose == 0) {  // bolts out of a dark cloud
    const int n = std::max(1, m.count);
    thunderCloud(m, m.cy - m.size * 0.36);
    for (int i = 0; i < n; ++i) {
      // A single bolt is handled apart because n - 1 would be zero. Three bolts start at 0.18, 0.5
      // and 0.82 of the width.
      const double x = n == 1 ? m.cx : m.w * (0.18 + 0.64 * i / (n - 1));
      piece::bolt(m, {x, m.cy - m.size * 0.26}, {x + m.rng.range(-30, 30), m.cy + m.size * 0.45}, n == 1 ? 7 : 4,
                  mix(m.tone, {0.8, 0.8, 1}, 0.5));
    }
    return;
  }
  // a length of wood, split and scorched, still crackling
  cairo_t* cr = m.cr;
  cairo_save(cr);
  cairo_translate(cr, m.cx, m.cy + 10);
  cairo_rotate(cr, -0.3);
  // Multiplying heights by half mirrors the two pieces about the grain, so one outline serves
  // both.
  for (int half = -1; half <= 1; half += 2) {
    cairo_move_to(cr, -m.size * 0.6, half * 2);
    // The inner edge steps between 2 and 7 from the middle line, leaving a ragged split 4 to 14
    // wide between the pieces.
    for (int k = 0; k <= 8; ++k) cairo_line_to(cr, -m.size * 0.6 + k * m.size * 0.15, half * (2 + (k % 2) * 5));
    cairo_line_to(cr, m.size * 0.6, half * 18);
    cairo_curve_to(cr, m.size * 0.2, half * 24, -m.size * 0.2, half * 22, -m.size * 0.6, half * 16);
    cairo_close_path(cr);
    // The gradient runs from the split outwards, so the charred colour lies along the break and
    // the brown on the outside.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, half * 22);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.3, 0.18);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The tilt must end here, since the bolt and the glow are placed in picture coordinates. The
  // glow sits on the point where the bolt strikes.
  cairo_restore(cr);
  piece::bolt(m, {m.cx - 50, m.cy - m.size * 0.5}, {m.cx + 10, m.cy + 8}, 4, mix(m.tone, {0.8, 0.8, 1}, 0.5));
  glow(cr, m.cx + 10, m.cy + 8, 30, {0.8, 0.85, 1}, 0.9, ink::kGlowFalloff);
}

void flame(Motif& m) {
  if (m.pose == 0) {  // a blaze standing on nothing
    piece::flame(m, m.cx, m.cy + m.size * 0.42, m.size * 0.85, m.size * 0.55);
    return;
  }
  // fire eating a stack of scrolls
  cairo_t* cr = m.cr;
  for (int i = 0; i < 3; ++i) {
    // Each scroll lies 12 above the last but is 14 tall, so the stack has no gaps. The lengths
    // shrink from 120 to 108 and 96, centred on the same line.
    const double y = m.cy + m.size * 0.3 - i * 12;
    roundedRect(cr, m.cx - 60 + i * 6, y, 120 - i * 12, 14, 6);
    source(cr, mix({0.85, 0.78, 0.62}, ink::kInk, 0.2 * i));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    source(cr, ink::kInk);
    cairo_stroke(cr);
  }
  for (int i = -1; i <= 1; ++i)
    piece::flame(m, m.cx + i * 34, m.cy + m.size * 0.18, m.size * (0.5 + (i == 0) * 0.2), 40);
  for (int i = 0; i < 8; ++i) {
    // Sparks are scattered 30 to 70 above the centre and come last, over the flames.
    const double x = m.cx + m.rng.range(-60, 60), y = m.cy - m.rng.range(30, 70);
    cairo_arc(cr, x, y, m.rng.range(1.5, 3), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.7, 0.3, 0.9);
    cairo_fill(cr);
  }
}

// The shape is a point 1.7 * r above y over a half circle, ending 1.15 * r below it. A radius of 6
// makes a drop about 17 tall. It fills itself and leaves the source set to the white of its
// highlight, so callers must set their own colour afterwards.
void drop(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  cairo_move_to(cr, x, y - r * 1.7);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.8, x + r, y - r * 0.3, x + r, y + r * 0.15);
  // The arc starts exactly where the curve before it ended and runs through the bottom, because
  // cairo's angles grow towards positive y.
  cairo_arc(cr, x, y + r * 0.15, r, 0, kPi);
  cairo_curve_to(cr, x - r, y - r * 0.3, x - r * 0.5, y - r * 0.8, x, y - r * 1.7);
  cairo_close_path(cr);
  source(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.35, y - r * 0.1, r * 0.22, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

void poison(Motif& m) {
  cairo_t* cr = m.cr;
  const Rgb venom{0.35, 0.75, 0.2}, dark{0.15, 0.32, 0.1};
  const Rgb sticky{0.82, 0.22, 0.16};
  switch (m.pose) {
    case 0: {  // billows of green mist rolling out over the ground
      ink::blurred(cr, m.w, m.h, 12, [&](cairo_t* c) {
        for (int i = 0; i < 7; ++i) {
          cairo_arc(c, m.w * (0.12 + 0.12 * i), m.cy + 20 + std::sin(i * 1.7) * 20, 34, 0, 2 * kPi);
          // Here each circle is filled on its own, so the half-clear mist grows denser where
          // circles overlap.
          source(c, dark, 0.5);
          cairo_fill(c);
        }
      });
      // Each row gives a place as fractions of the picture, then a lobe radius. The largest puff
      // is last and so lies in front.
      const double puffs[][3] = {{0.3, 0.62, 17}, {0.68, 0.6, 19}, {0.5, 0.42, 22}};
      for (const auto& p : puffs) {
        ink::cloudPath(cr, m.w * p[0], m.h * p[1], p[2]);
        // The gradient runs from just above the cloud's top lobe to just below its foot, so every
        // puff gets the full change from light to dark whatever its radius.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, m.h * p[1] - p[2] * 1.6, 0, m.h * p[1] + p[2]);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.9, 0.4);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.5, 0.14);
        cairo_set_line_width(cr, 4);  // the edge under the fill: only the rim of the lobes shows
        source(cr, dark);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_arc(cr, m.w * p[0] - p[2] * 0.4, m.h * p[1] - p[2] * 0.3, p[2] * 0.45, kPi, 2.3 * kPi);
        cairo_set_line_width(cr, 1.5);
        source(cr, dark, 0.7);
        cairo_stroke(cr);
      }
      for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, m.w * m.rng.range(0.15, 0.85), m.h * m.rng.range(0.2, 0.35), m.rng.range(2, 4), 0, 2 * kPi);
        source(cr, venom, 0.8);
        cairo_fill(cr);
      }
      break;
    }
    case 1: {  // a flask bubbling over
      const double x = m.cx, y = m.cy + 20;
      glow(cr, x, y, 70, venom, 0.6, ink::kGlowFalloff);
      cairo_move_to(cr, x - 10, y - 60);
      cairo_line_to(cr, x - 10, y - 28);
      cairo_curve_to(cr, x - 50, y - 16, x - 50, y + 44, x, y + 44);
      cairo_curve_to(cr, x + 50, y + 44, x + 50, y - 16, x + 10, y - 28);
      cairo_line_to(cr, x + 10, y - 60);
      cairo_close_path(cr);
      // The glass is only 0.35 opaque, so the glow laid down before it shows through.
      cairo_set_source_rgba(cr, 0.9, 0.95, 0.9, 0.35);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2.5);
      source(cr, ink::kInk);
      cairo_stroke(cr);
      // Stopping the arc 0.15 short at both ends and closing it draws a level surface, at about y
      // + 17, over a rounded belly of liquid.
      cairo_arc(cr, x, y + 12, 34, 0.15, kPi - 0.15);
      cairo_close_path(cr);
      source(cr, venom);
      cairo_fill(cr);
      for (int i = 0; i < 9; ++i) {
        // The bubbles climb 8 at a time through the neck, with radii cycling 3, 4, 5, and fade
        // from 0.9 to 0.34 as they rise.
        cairo_arc(cr, x + m.rng.range(-10, 10), y - 40 - i * 8 + m.rng.range(-3, 3), 3 + (i % 3), 0, 2 * kPi);
        source(cr, venom, 0.9 - i * 0.07);
        cairo_fill(cr);
      }
      break;
    }
    case 2:  // a burst of venom splashing out
      glow(cr, m.cx, m.cy, 70, venom, 0.7, ink::kGlowFalloff);
      for (int i = 0; i < 10; ++i) {
        // Ten jets stand 36 degrees apart and stray by at most about 11 either way, so neighbours
        // never swap places.
        const double a = i * kPi / 5 + m.rng.range(-0.2, 0.2), r = m.rng.range(40, 70);
        // All four points lie on one line, so the jet is straight; it is thick at the root and
        // runs to a point. Its drop lands 10 beyond the tip.
        ink::brushPath(cr, {m.cx, m.cy}, {m.cx + std::cos(a) * r * 0.3, m.cy + std::sin(a) * r * 0.3},
                       {m.cx + std::cos(a) * r * 0.7, m.cy + std::sin(a) * r * 0.7},
                       {m.cx + std::cos(a) * r, m.cy + std::sin(a) * r}, 14, 0.8, 0);
        source(cr, i % 2 ? venom : dark);
        cairo_fill(cr);
        drop(cr, m.cx + std::cos(a) * (r + 10), m.cy + std::sin(a) * (r + 10), 4, venom);
      }
      // The dark disc covers the blunt roots where the jets meet.
      cairo_arc(cr, m.cx, m.cy, 18, 0, 2 * kPi);
      source(cr, dark);
      cairo_fill(cr);
      break;
    case 3: {  // a blade point down, venom running off it
      const double a = 2.2, L = m.size * 0.95, x = m.cx + 6, y = m.cy - 14;
      piece::jian(m, x, y, a, L, 0.9);
      // The tip is taken as half the length from the sword's middle along its angle, so a and L
      // must be the same values that were passed to the sword, or the drops would hang beside it.
      const double tx = x + std::cos(a) * L * 0.5, ty = y + std::sin(a) * L * 0.5;
      // The drops fall 17 apart and shrink from 6 to 4.7 and 3.4. The puddle's height is tied to
      // the picture and not to the tip.
      for (int i = 0; i < 3; ++i) drop(cr, tx - 2 + i * 3, ty + 14 + i * 17, 6 - i * 1.3, venom);
      ellipse(cr, tx, m.cy + m.size * 0.44, 26, 5);
      source(cr, venom, 0.8);
      cairo_fill(cr);
      break;
    }
    case 4: {  // venom gathered drop by drop into a bowl
      // Drops step from side to side by 6 and get smaller on the way down, 6 to 3.6.
      for (int i = 0; i < 4; ++i) drop(cr, m.cx + (i % 2 ? 6 : -6), m.cy - m.size * 0.4 + i * 20, 6 - i * 0.8, venom);
      const double by = m.cy + m.size * 0.28;
      cairo_move_to(cr, m.cx - 50, by - 12);
      cairo_curve_to(cr, m.cx - 44, by + 24, m.cx + 44, by + 24, m.cx + 50, by - 12);
      cairo_close_path(cr);
      source(cr, mix(ink::kInk, m.deep, 0.3));
      cairo_fill(cr);
      // This oval is as wide as the bowl's mouth and lies on its straight upper edge, turning that
      // edge into a round surface of liquid.
      ellipse(cr, m.cx, by - 12, 50, 8);
      source(cr, venom);
      cairo_fill(cr);
      // and a sickle for the harvest
      cairo_arc(cr, m.cx + 58, m.cy - 16, 30, -2.4, 0.4);
      cairo_set_line_width(cr, 6);
      source(cr, {0.8, 0.82, 0.85});
      cairo_stroke(cr);
      // The handle begins where the blade's arc ends, near (m.cx + 85, m.cy - 4), so the two must
      // be moved together.
      cairo_move_to(cr, m.cx + 84, m.cy - 4);
      cairo_line_to(cr, m.cx + 92, m.cy + 40);
      cairo_set_line_width(cr, 7);
      source(cr, {0.4, 0.25, 0.12});
      cairo_stroke(cr);
      break;
    }
    case 5:  // cinnabar paste, thick and dripping
      cairo_move_to(cr, m.w * 0.12, m.cy - m.size * 0.3);
      for (int i = 0; i <= 6; ++i) {
        const double x = m.w * (0.12 + 0.76 * i / 6), len = m.rng.range(20, 70);
        cairo_line_to(cr, x - 8, m.cy - m.size * 0.2);
        // Each drip is a loop 16 wide that goes down and back up to the same level, reaching three
        // quarters of the way to its control points. The straight line to the next drip forms the
        // paste between them.
        cairo_curve_to(cr, x - 8, m.cy - 20 + len, x + 8, m.cy - 20 + len, x + 8, m.cy - m.size * 0.2);
      }
      // The outline is closed over the top, so the paste hangs as one sheet and takes a single
      // edge line.
      cairo_line_to(cr, m.w * 0.88, m.cy - m.size * 0.5);
      cairo_line_to(cr, m.w * 0.12, m.cy - m.size * 0.5);
      cairo_close_path(cr);
      source(cr, sticky);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      source(cr, {0.45, 0.06, 0.04});
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) drop(cr, m.w * (0.3 + 0.2 * i), m.cy + 50 + (i % 2) * 10, 6, sticky);
      break;
    default: {  // a web strung with clinging drops
      const double cx = m.cx, cy = m.cy;
      cairo_set_line_width(cr, 1.4);
      source(cr, mix(ink::kInk, m.pale, 0.3), 0.85);
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 120, cy + std::sin(a) * 90);
      }
      cairo_stroke(cr);
      // Going to i = 8 returns to the starting angle and shuts the ring. Straight pieces between
      // spokes give the web its taut look, and the 1.3 stretch roughly matches the 120 by 90
      // spread of the spokes.
      for (int ring = 1; ring <= 4; ++ring)
        for (int i = 0; i <= 8; ++i) {
          const double a = i * kPi / 4, r = ring * 18;
          i ? cairo_line_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r)
            : cairo_move_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r);
        }
      cairo_stroke(cr);
      for (int i = 0; i < 7; ++i) {
        // Drops use the ring distances 18, 36, 54 and 72 in turn, while steps of 0.9 in angle keep
        // them from falling into line with the spokes.
        const double a = i * 0.9 + 0.3, r = 18.0 * (1 + i % 4);
        drop(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r, 5, venom);
      }
      break;
    }
  }
}

// The seated figure is common to every pose. The switch paints what belongs behind it, and the
// checks after the figure add what must lie on top or above. Heights are measured up from base as
// shares of H, so the extras follow the figure when the size changes.
void meditate(Motif& m) {
  cairo_t* cr = m.cr;
  const double base = m.cy + m.size * 0.42, H = m.size * 0.72;
  const Rgb body = mix(ink::kInk, m.deep, 0.35);
  glow(cr, m.cx, base - H * 0.45, H * 0.75, m.pale, 0.9, ink::kGlowFalloff);
  switch (m.pose) {
    case 0:  // slow breath rising in a spiral
      for (int i = 0; i < 3; ++i) {
        const double r = 30 + i * 16;
        // Three open arcs with radii 30, 46 and 62 are each turned one radian further than the
        // last, which gives the impression of a spiral without drawing one.
        cairo_arc(cr, m.cx, base - H * 0.5, r, -kPi * 0.9 + i, -kPi * 0.1 + i);
        cairo_set_line_width(cr, 4 - i);
        source(cr, m.tone, 0.8);
        cairo_stroke(cr);
      }
      break;
    case 1:  // a third eye open on the brow, rays going out
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, m.cx + std::cos(a) * 16, base - H * 0.78 + std::sin(a) * 16);
        cairo_line_to(cr, m.cx + std::cos(a) * 60, base - H * 0.78 + std::sin(a) * 60);
      }
      cairo_set_line_width(cr, 1.6);
      source(cr, m.tone, 0.7);
      cairo_stroke(cr);
      break;
    case 3:  // light pouring down through the body from above
      // The beam widens from 28 at the top edge to H at the base. It is painted before the figure,
      // which therefore stays dark against it.
      cairo_move_to(cr, m.cx - 14, 0);
      cairo_line_to(cr, m.cx + 14, 0);
      cairo_line_to(cr, m.cx + H * 0.5, base);
      cairo_line_to(cr, m.cx - H * 0.5, base);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 0.98, 0.85, 0.45);
      cairo_fill(cr);
      break;
    default:
      break;
  }
  piece::seatedFigure(cr, m.cx, base, H, body);
  if (m.pose == 1) {
    ellipse(cr, m.cx, base - H * 0.8, 4.5, 2.5);
    source(cr, {1, 0.95, 0.7});
    cairo_fill(cr);
  }
  if (m.pose == 2) {  // the golden core shining in the belly
    // This comes after the figure, or the body would hide the core.
    glow(cr, m.cx, base - H * 0.3, 40, {1, 0.8, 0.3}, 1, ink::kGlowFalloff);
    cairo_arc(cr, m.cx, base - H * 0.3, 10, 0, 2 * kPi);
    source(cr, {1, 0.85, 0.4});
    cairo_fill(cr);
    for (int i = 1; i <= 2; ++i) {
      ellipse(cr, m.cx, base - H * 0.3, 20.0 * i + 6, 7.0 * i + 2);
      cairo_set_line_width(cr, 1.5);
      source(cr, ink::kGold, 0.9);
      cairo_stroke(cr);
    }
  }
  if (m.pose == 4) piece::jian(m, m.cx, base - H * 1.08, 0, H * 0.95, 0.9, false);
}

void lotus(Motif& m) {
  cairo_t* cr = m.cr;
  const double water = m.cy + m.size * 0.3;
  // The ripples belong to every pose and go down first. They widen from 30 to 102 and fade from
  // 0.7 to 0.25.
  for (int i = 0; i < 4; ++i) {
    ellipseArc(cr, m.cx, water + 6, 30.0 + i * 24, 5.0 + i * 4);  // a ripple, open where the brush set down
    cairo_set_line_width(cr, 1.5);
    source(cr, m.tone, 0.7 - i * 0.15);
    cairo_stroke(cr);
  }
  if (m.pose == 1) {  // a single leaf settling on still water
    glow(cr, m.cx, water - 30, 70, m.pale, 0.7, ink::kGlowFalloff);
    // Each row holds a place, a scale and a turn: one large leaf level on the water, one smaller
    // and tilted still in the air.
    const double leaves[][4] = {{m.cx, water, 1.6, 0}, {m.cx + 50, m.cy - m.size * 0.3, 1.0, -0.7}};
    for (const auto& l : leaves) {
      cairo_save(cr);
      cairo_translate(cr, l[0], l[1]);
      cairo_rotate(cr, l[3]);
      // Scaling comes after the move and the turn, so it changes the leaf and its line widths but
      // not where the leaf lies.
      cairo_scale(cr, l[2], l[2]);
      cairo_move_to(cr, -30, 0);
      cairo_curve_to(cr, -20, -22, 20, -22, 34, -2);
      cairo_curve_to(cr, 10, 6, -10, 6, -30, 0);
      source(cr, {0.8, 0.45, 0.18});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.2);
      source(cr, ink::kInk, 0.7);
      cairo_stroke(cr);
      cairo_move_to(cr, -28, 0);
      cairo_line_to(cr, 30, -4);
      for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, k * 12, -2);
        cairo_line_to(cr, k * 12 + 8, -11);
      }
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    return;
  }
  const int n = std::max(1, m.count);
  for (int f = 0; f < n; ++f) {
    // Flowers stand 64 apart about the centre, so three are at -64, 0 and 64, with the second
    // raised by 20. One alone is centred, made larger and lifted by 6.
    const double x = n == 1 ? m.cx : m.cx + (f - (n - 1) / 2.0) * 64, y = water - (n == 1 ? 6 : (f == 1 ? 20 : 0));
    const double s = n == 1 ? 1.3 : 0.85;
    // a leaf pad behind, then petals from the back row to the front
    ellipse(cr, x + 18 * s, y + 4, 36 * s, 8 * s);
    source(cr, {0.22, 0.42, 0.25});
    cairo_fill(cr);
    glow(cr, x, y - 26 * s, 50 * s, {1, 0.8, 0.85}, 0.6, ink::kGlowFalloff);
    for (int row = 0; row < 2; ++row)
      for (int p = -2; p <= 2; ++p) {
        // The back row has five petals and the front row three; the outermost pair is left out in
        // front so that the back ones show.
        if (row == 1 && std::abs(p) == 2) continue;
        const double a = p * (row ? 0.42 : 0.5), len = (row ? 40 : 46) * s, wid = 14 * s;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // Petals are drawn pointing up from the origin. The turn beforehand fans them out about
        // the flower's base.
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -wid, -len * 0.3, -wid * 0.6, -len * 0.8, 0, -len);
        cairo_curve_to(cr, wid * 0.6, -len * 0.8, wid, -len * 0.3, 0, 0);
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, 0, 0, -len);
        cairo_pattern_add_color_stop_rgb(pat, 0, 0.98, 0.92, 0.92);
        cairo_pattern_add_color_stop_rgb(pat, 1, 0.92, 0.45, 0.58);
        cairo_set_source(cr, pat);
        cairo_fill_preserve(cr);
        // The context keeps its own reference to the pattern, so it can be let go as soon as it
        // has been used.
        cairo_pattern_destroy(pat);
        cairo_set_line_width(cr, 1);
        source(cr, {0.55, 0.2, 0.3}, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
    // The golden heart goes on last and hides the place where the petals meet.
    cairo_arc(cr, x, y - 10 * s, 6 * s, 0, 2 * kPi);
    source(cr, {1, 0.85, 0.35});
    cairo_fill(cr);
  }
}

void scroll(Motif& m) {
  cairo_t* cr = m.cr;
  const double x0 = m.cx - m.size * 0.62, x1 = m.cx + m.size * 0.62, y0 = m.cy - m.size * 0.3, y1 = m.cy + m.size * 0.3;
  // The painting order builds the scroll up: shadow, sheet, rollers over the sheet's ends,
  // writing, then the plate over the middle.
  piece::groundShadow(m, m.cx, y1 + 12, m.size * 0.6, 7);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  source(cr, {0.96, 0.92, 0.8});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, {0.5, 0.35, 0.2});
  cairo_stroke(cr);
  // the rollers at either end
  for (double x : {x0, x1}) {
    roundedRect(cr, x - 7, y0 - 10, 14, y1 - y0 + 20, 5);
    verticalGradient(cr, y1 + 10, 0.45, 0.28, 0.14, 0.25, 0.14, 0.06);
    cairo_fill(cr);
    for (double y : {y0 - 12, y1 + 12}) {
      cairo_arc(cr, x, y, 4, 0, 2 * kPi);
      source(cr, ink::kGold);
      cairo_fill(cr);
    }
  }
  // writing sets no colour of its own, so this source serves both blocks. Because they share
  // m.rng, swapping them would change the strokes in each.
  source(cr, ink::kInk, 0.75);
  writing(cr, x0 + 10, y0 + 10, (x1 - x0) * 0.35, y1 - y0 - 20, 4, m.rng);
  writing(cr, m.cx + (x1 - x0) * 0.16, y0 + 10, (x1 - x0) * 0.3, y1 - y0 - 20, 3, m.rng);
  // the plate in the middle: what the manual teaches
  const double px = m.cx + 2, py = m.cy;
  cairo_arc(cr, px, py, m.size * 0.2, 0, 2 * kPi);
  source(cr, mix({0.96, 0.92, 0.8}, m.tone, 0.25));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  source(cr, m.deep);
  cairo_stroke(cr);
  cairo_save(cr);
  // The stroke used up the circle, so it is built again for the clip, which keeps the emblem
  // inside the plate until the restore below.
  cairo_arc(cr, px, py, m.size * 0.2, 0, 2 * kPi);
  cairo_clip(cr);
  if (m.detail == "sword") {
    piece::jian(m, px, py, -0.8, m.size * 0.42, 0, false);
  } else if (m.detail == "venom") {
    drop(cr, px, py + 6, 12, {0.35, 0.75, 0.2});
  } else {  // herbs: a sprig of three leaves
    // Any detail other than the two above, an empty one included, ends up here.
    cairo_move_to(cr, px, py + 26);
    cairo_curve_to(cr, px - 4, py + 8, px + 4, py - 8, px, py - 20);
    cairo_set_line_width(cr, 2);
    source(cr, {0.2, 0.4, 0.18});
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
      cairo_save(cr);
      // The outer leaves spring from 8 lower than the middle one. Each oval is centred 12 above
      // the turning point and is 12 in half height, so its foot stays on the stem while it leans.
      cairo_translate(cr, px, py - 4 + std::abs(i) * 8);
      cairo_rotate(cr, i * 0.9);
      ellipse(cr, 0, -12, 6, 12);
      source(cr, {0.3, 0.6, 0.25});
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

void eye(Motif& m) {
  cairo_t* cr = m.cr;
  // The lids bulge to about 1.2 * ry, three quarters of their control height of 1.6 * ry. That
  // leaves room for both the slit, at 1.05 * ry, and the iris, at 0.9 * ry.
  const double rx = m.size * 0.5, ry = m.size * 0.24;
  glow(cr, m.cx, m.cy, rx * 1.2, m.tone, 0.55, ink::kGlowFalloff);
  cairo_move_to(cr, m.cx - rx, m.cy);
  cairo_curve_to(cr, m.cx - rx * 0.5, m.cy - ry * 1.6, m.cx + rx * 0.5, m.cy - ry * 1.6, m.cx + rx, m.cy);
  cairo_curve_to(cr, m.cx + rx * 0.5, m.cy + ry * 1.6, m.cx - rx * 0.5, m.cy + ry * 1.6, m.cx - rx, m.cy);
  cairo_close_path(cr);
  const bool beast = m.pose == 1;
  source(cr, beast ? Rgb{0.95, 0.72, 0.2} : Rgb{0.97, 0.95, 0.9});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  source(cr, ink::kInk);
  cairo_stroke(cr);
  if (beast) {  // a slit pupil
    cairo_move_to(cr, m.cx, m.cy - ry * 1.05);
    cairo_curve_to(cr, m.cx + 10, m.cy - ry * 0.4, m.cx + 10, m.cy + ry * 0.4, m.cx, m.cy + ry * 1.05);
    cairo_curve_to(cr, m.cx - 10, m.cy + ry * 0.4, m.cx - 10, m.cy - ry * 0.4, m.cx, m.cy - ry * 1.05);
    source(cr, ink::kInk);
    cairo_fill(cr);
    // The beast's eye ends here and gets neither the round iris nor the mark that follows.
    return;
  }
  cairo_arc(cr, m.cx, m.cy, ry * 0.9, 0, 2 * kPi);
  source(cr, m.deep);
  cairo_fill(cr);
  cairo_arc(cr, m.cx, m.cy, ry * 0.45, 0, 2 * kPi);
  source(cr, ink::kInk);
  cairo_fill(cr);
  cairo_arc(cr, m.cx - 6, m.cy - 6, 4, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // the flaw it has found: a red ring and cross-hairs off to one side
  const double tx = m.cx + rx * 0.75, ty = m.cy - ry * 1.6;
  cairo_arc(cr, tx, ty, 14, 0, 2 * kPi);
  // Moving first keeps the cross-hairs apart from the circle, so one stroke draws all three. They
  // reach 8 beyond the ring of 14.
  cairo_move_to(cr, tx - 22, ty);
  cairo_line_to(cr, tx + 22, ty);
  cairo_move_to(cr, tx, ty - 22);
  cairo_line_to(cr, tx, ty + 22);
  cairo_set_line_width(cr, 2.2);
  source(cr, ink::kCinnabar);
  cairo_stroke(cr);
}

}  // namespace

// The painters are private to this translation unit, so this list is the only way out for them; a
// new one must be entered here with the same Motif& signature to be found.
MotifList artMotifs() {
  return {{"talisman", talisman}, {"thunder", thunder}, {"flame", flame},   {"poison", poison},
          {"meditate", meditate}, {"lotus", lotus},     {"scroll", scroll}, {"eye", eye}};
}

}  // namespace artgen
