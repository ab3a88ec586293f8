/*
 * Turns plain cairo drawing into something like ink on paper: soft layers, tapering strokes,
 * grain, far ridges and cloud outlines. The path makers only add to the current path, so their
 * caller sets a source and fills. The painters lay finished colour on the picture themselves.
 * Whatever looks random is drawn from the caller's Rng, whose state moves on with use, so the
 * order of the draws is part of how a picture looks.
 */
#include "icon_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "paint_kit.h"

namespace artgen::ink {

// The hue picks one of six sectors, c is the spread between the strongest and weakest channel, and
// m lifts all three to the lightness. hsl(120, 1, 0.5) gives h = 2, c = 1, x = 0, m = 0 and so row
// 2, pure green.
Rgb hsl(double hueDegrees, double saturation, double lightness) {
  // The inner fmod keeps the sign of its input, so 360 is added and the result wrapped again: -30
  // becomes 330, then 5.5.
  const double h = std::fmod(std::fmod(hueDegrees, 360) + 360, 360) / 60;
  const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
  const double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
  const double m = lightness - c / 2;
  const double table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
  const auto& t = table[std::min(5, static_cast<int>(h))];
  return {t[0] + m, t[1] + m, t[2] + m};
}

// Dropping the low 8 of 32 bits leaves at most 16777215, so dividing by 2^24 stays below 1.
double Rng::unit() { return (xorshift32(state_) >> 8) / 16777216.0; }

namespace {

// One pass of a box blur along rows (step 1) or columns (step = stride) of premultiplied pixels.
void boxPass(std::uint8_t* data, int lines, int length, int lineStep, int step, int radius) {
  // Entry i + 1 holds the channel totals of pixels 0 to i, so any window is one subtraction,
  // whatever the radius.
  std::vector<int> sums(static_cast<std::size_t>(length + 1) * 4);
  const int span = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    std::uint8_t* row = data + static_cast<std::ptrdiff_t>(line) * lineStep;
    for (int c = 0; c < 4; ++c) sums[c] = 0;
    // The whole line is summed before any pixel is overwritten, which is what lets the blur work
    // in place.
    for (int i = 0; i < length; ++i)
      for (int c = 0; c < 4; ++c)
        sums[(i + 1) * 4 + c] = sums[i * 4 + c] + row[static_cast<std::ptrdiff_t>(i) * step + c];
    for (int i = 0; i < length; ++i) {
      // The window is cut at the ends but the divisor stays span, so edges fade as if clear pixels
      // lay beyond. With radius 2 the first pixel of an opaque line gets 3 * 255 / 5 = 153.
      const int lo = std::max(0, i - radius), hi = std::min(length, i + radius + 1);
      for (int c = 0; c < 4; ++c)
        row[static_cast<std::ptrdiff_t>(i) * step + c] =
            static_cast<std::uint8_t>((sums[hi * 4 + c] - sums[lo * 4 + c]) / span);
    }
  }
}

}  // namespace

void blurred(cairo_t* cr, int w, int h, double radius, const std::function<void(cairo_t*)>& draw, double alpha) {
  // Drawn and blurred at half size, then stretched back: the blur hides the coarser pixels.
  const int lw = (w + 1) / 2, lh = (h + 1) / 2;
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
  cairo_t* lc = cairo_create(layer);
  // The halving is set before the picture's matrix, so a point goes through that matrix first and
  // is halved last.
  cairo_scale(lc, 0.5, 0.5);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_transform(lc, &m);
  draw(lc);
  cairo_destroy(lc);
  // Cairo must finish its own drawing before the bytes are touched, and be told afterwards through
  // mark_dirty.
  cairo_surface_flush(layer);
  // Three box passes each way come close to a gaussian of about the radius.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 3.4)));
  std::uint8_t* data = cairo_image_surface_get_data(layer);
  const int stride = cairo_image_surface_get_stride(layer);
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(data, lh, lw, stride, 4, box);
    boxPass(data, lw, lh, 4, stride, box);
  }
  cairo_surface_mark_dirty(layer);
  cairo_save(cr);
  // The layer already carries the picture's matrix; without this reset it would be applied twice.
  cairo_identity_matrix(cr);
  cairo_scale(cr, 2, 2);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void brushPath(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double width, double startWidth, double endWidth) {
  constexpr int kSteps = 28;
  Pt left[kSteps + 1], right[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, u = 1 - t;
    const auto [x, y] = cubicAt(p0, p1, p2, p3, t);
    auto [dx, dy] = cubicSlope(p0, p1, p2, p3, t);
    // Where control points coincide the slope can be zero; the small floor avoids dividing by it.
    const double len = std::max(1e-6, std::hypot(dx, dy));
    dx /= len;
    dy /= len;
    // The brush presses down quickly and lifts slowly: fullest at a third of the way.
    const double swell = t < 0.33 ? std::sin(t / 0.33 * kPi / 2) : std::cos((t - 0.33) / 0.67 * kPi / 2);
    const double floor = startWidth * u + endWidth * t;
    // The clamp matters at t = 1, where rounding may leave the cosine just below zero and pow
    // would give NaN. The power fattens the stroke: a swell of 0.5 becomes about 0.66.
    const double half = width / 2 * std::max(floor, std::pow(std::max(0.0, swell), 0.6));
    left[i] = {x - dy * half, y + dx * half};
    right[i] = {x + dy * half, y - dx * half};
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, left[i].x, left[i].y);
  // The right side is walked backwards so that the outline runs round without crossing itself.
  for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
}

void paperGrain(cairo_t* cr, int w, int h, Rng& rng, double strength) {
  // Blotches: a coarse field of noise stretched smooth over the picture.
  constexpr int kCell = 12;
  // Field pixel i is centred on picture pixel 12 * i, thanks to the -0.5 offset below. A width of
  // 100 gives 10 cells with centres from 0 to 108, so the smoothing has a neighbour on both sides
  // right up to the edge.
  const int gw = w / kCell + 2, gh = h / kCell + 2;
  cairo_surface_t* field = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gw, gh);
  std::uint8_t* data = cairo_image_surface_get_data(field);
  const int stride = cairo_image_surface_get_stride(field);
  for (int y = 0; y < gh; ++y)
    for (int x = 0; x < gw; ++x) {
      const auto a = static_cast<std::uint8_t>(rng.unit() * 40 * strength);
      std::uint8_t* px = data + y * stride + x * 4;
      px[0] = static_cast<std::uint8_t>(a * 0.35);  // premultiplied brown-grey
      px[1] = static_cast<std::uint8_t>(a * 0.40);
      px[2] = static_cast<std::uint8_t>(a * 0.45);
      px[3] = a;
    }
  cairo_surface_mark_dirty(field);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_scale(cr, kCell, kCell);
  cairo_set_source_surface(cr, field, -0.5, -0.5);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(field);
  // Fibres: short light and dark hairs.
  cairo_save(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const int fibres = static_cast<int>(w * h / 180 * strength);
  for (int i = 0; i < fibres; ++i) {
    // Half a turn covers every slope a hair can have. The four draws happen in this order, and
    // swapping them changes the picture.
    const double x = rng.range(0, w), y = rng.range(0, h), a = rng.range(0, kPi), l = rng.range(2, 7);
    const bool dark = rng.unit() < 0.5;
    cairo_set_source_rgba(cr, dark ? 0.3 : 1, dark ? 0.26 : 0.98, dark ? 0.2 : 0.92, dark ? 0.10 : 0.16);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void distantRidges(cairo_t* cr, int w, int h, Rng& rng, double base, const Rgb& tone, double alpha) {
  for (int layer = 0; layer < 2; ++layer) {
    // The second ridge starts lower, is less tall and is painted stronger, so it reads as the
    // nearer one.
    const double phase = rng.range(0, 6), peak = rng.range(0.2, 0.8), y0 = base + layer * h * 0.08;
    const double height = h * (0.16 - 0.05 * layer);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) {
      const double t = static_cast<double>(x) / w;
      // Two sines make the rough skyline, and the squared term adds one summit at peak that dies
      // out a third of the width to either side.
      const double ridge = 0.35 * std::sin(t * 7 + phase) + 0.15 * std::sin(t * 19 + phase * 2) +
                           std::pow(std::max(0.0, 1 - std::abs(t - peak) * 3), 2);
      cairo_line_to(cr, x, y0 - ridge * height);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0 - height, 0, y0 + h * 0.2);
    cairo_pattern_add_color_stop_rgba(p, 0, tone.r, tone.g, tone.b, alpha * (0.6 + 0.4 * layer));
    cairo_pattern_add_color_stop_rgba(p, 1, tone.r, tone.g, tone.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void cloudPath(cairo_t* cr, double x, double y, double r) {
  const double lobes[][3] = {
      {-1.6, 0.25, 0.7}, {-0.8, -0.2, 0.95}, {0.2, -0.45, 1.1}, {1.2, -0.1, 0.9}, {1.9, 0.3, 0.6}};
  for (const auto& l : lobes) {
    // Each lobe starts its own sub-path; otherwise cairo would draw a line from the end of one arc
    // to the start of the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + l[0] * r, y + l[1] * r, l[2] * r, 0, 2 * kPi);
  }
  cairo_new_sub_path(cr);
  roundedRect(cr, x - 2.2 * r, y, 4.4 * r, 0.9 * r, 0.45 * r);
}

}  // namespace artgen::ink
