// The scenery kit's washes, light, brush and land; the things that stand in it are in scenery_props.cpp.
#include "scenery_kit.h"

#include <algorithm>
#include <cmath>

#include "paint_kit.h"

namespace artgen::scenery {

namespace {

// Mixes a 64-bit value by alternate xor-shifts and multiplications, so that inputs differing in a
// single bit give unrelated outputs. Both the noise lattice and Rng stand on it, so changing a
// constant or a shift here redraws every picture made from the same seeds.
std::uint64_t splitmix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The value depends on i and seed alone, so knots can be asked for in any order and need no table.
// Negative i is fine: the cast wraps it into the unsigned range before the multiplication.
double lattice(std::int64_t i, unsigned seed) {
  const std::uint64_t z = splitmix(static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull + seed);
  return static_cast<double>(z >> 11) / 4503599627370496.0 - 1;  // [-1, 1)
}

// Eases t from 0 to 1 with no slope at either end, so interpolated noise shows no crease at the
// knots: 0.25 gives 0.156, 0.5 stays 0.5.
double smooth(double t) { return t * t * (3 - 2 * t); }

// Three rounds of a running box: close to a gaussian. Rows run along memory; the columns are
// summed a whole row at a time, so that both directions stay cache-friendly.
void boxBlur(cairo_surface_t* s, int radius) {
  // A radius of 0 would make a box one pixel wide, which changes nothing.
  if (radius < 1) return;
  // Cairo must finish its pending drawing before the pixels are touched directly, and be told
  // afterwards through cairo_surface_mark_dirty.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s), span = 2 * radius + 1;
  // Rows beyond the top or bottom repeat the edge row, as the column clamps do sideways, so the
  // borders do not fade towards transparent.
  const auto row = [&](int y) { return data + static_cast<std::ptrdiff_t>(std::clamp(y, 0, h - 1)) * stride; };
  std::vector<unsigned char> line(static_cast<std::size_t>(w) * 4), copy(static_cast<std::size_t>(stride) * h);
  std::vector<int> sums(static_cast<std::size_t>(w) * 4);
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) {
      unsigned char* px = row(y);
      // The row is overwritten as the box moves along it, so the sums must read from this
      // untouched copy.
      std::copy(px, px + w * 4, line.begin());
      int sum[4] = {0, 0, 0, 0};
      for (int k = -radius; k <= radius; ++k)
        for (int c = 0; c < 4; ++c) sum[c] += line[std::clamp(k, 0, w - 1) * 4 + c];
      for (int x = 0; x < w; ++x) {
        // On entering the loop, sum covers x - radius to x + radius. After the pixel is written,
        // the window moves on by one: with radius 2 at x = 10 it drops pixel 8 and takes in pixel
        // 13, so the cost does not grow with the radius.
        const int in = std::min(x + radius + 1, w - 1) * 4, out = std::max(x - radius, 0) * 4;
        for (int c = 0; c < 4; ++c) {
          px[x * 4 + c] = static_cast<unsigned char>(sum[c] / span);
          sum[c] += line[in + c] - line[out + c];
        }
      }
    }
    // The column pass needs the rows as the row pass left them, while it writes its results over
    // the same memory.
    std::copy(data, data + copy.size(), copy.begin());
    const auto source = [&](int y) { return copy.data() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, h - 1)) * stride; };
    std::fill(sums.begin(), sums.end(), 0);
    for (int k = -radius; k <= radius; ++k) {
      const unsigned char* src = source(k);
      for (int i = 0; i < w * 4; ++i) sums[i] += src[i];
    }
    for (int y = 0; y < h; ++y) {
      unsigned char* px = row(y);
      const unsigned char *in = source(y + radius + 1), *out = source(y - radius);
      for (int i = 0; i < w * 4; ++i) {
        // All four channels are averaged and rounded down alike, so premultiplied colour never
        // rises above its alpha.
        px[i] = static_cast<unsigned char>(sums[i] / span);
        sums[i] += in[i] - out[i];
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

// Value noise on a grid of `cell` pixels, bilinear between the knots: the blotches of a wash.
std::vector<float> blotches(int w, int h, int cell, unsigned seed) {
  // One knot more than the cells touched, because each pixel also reads the knot to its right and
  // the one below. With w = 20 and cell = 7 there are 4 knots across, and the last pixel, 19,
  // reads knots 2 and 3.
  const int gw = w / cell + 2, gh = h / cell + 2;
  std::vector<float> knots(static_cast<std::size_t>(gw) * gh), out(static_cast<std::size_t>(w) * h);
  for (int i = 0; i < gw * gh; ++i) knots[i] = static_cast<float>(lattice(i, seed));
  for (int y = 0; y < h; ++y) {
    const int gy = y / cell;
    const double fy = smooth(static_cast<double>(y % cell) / cell);
    for (int x = 0; x < w; ++x) {
      const int gx = x / cell;
      const double fx = smooth(static_cast<double>(x % cell) / cell);
      const float* k = &knots[static_cast<std::size_t>(gy) * gw + gx];
      const double top = k[0] + (k[1] - k[0]) * fx, bottom = k[gw] + (k[gw + 1] - k[gw]) * fx;
      out[static_cast<std::size_t>(y) * w + x] = static_cast<float>(top + (bottom - top) * fy);
    }
  }
  return out;
}

// Thins the ink of a ridge's layer below its crest, column by column, to `fade` of it gone at the
// foot: every peak darkest at its top and lost in mist below, as a wash dries. The layer's transform
// may scale, flip and move, but not turn.
void fadeBelow(cairo_t* c, const std::vector<Pt>& crest, double foot, double fade) {
  cairo_surface_t* s = cairo_get_target(c);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  cairo_matrix_t toUser;
  cairo_get_matrix(c, &toUser);
  // Crest and foot are in the caller's units while the loops run over device pixels, so each pixel
  // centre is carried back through the inverted matrix.
  cairo_matrix_invert(&toUser);
  const std::size_t n = crest.size();
  std::vector<double> top(static_cast<std::size_t>(w));  // the smoothed crest over each column
  for (int px = 0; px < w; ++px) {
    double ux = px + 0.5, uy = 0;
    cairo_matrix_transform_point(&toUser, &ux, &uy);
    // Turns a position into an index without searching, which needs at least two crest points,
    // evenly spaced in x.
    const double at = std::clamp((ux - crest[0].x) / (crest[1].x - crest[0].x), 0.0, n - 1.0);
    double sum = 0;
    // Averages nine neighbouring points, repeating the end ones, so that small notches in the
    // crest do not run down the layer as vertical stripes.
    for (int k = -4; k <= 4; ++k) sum += crest[std::clamp<std::ptrdiff_t>(std::lround(at) + k, 0, n - 1)].y;
    top[px] = sum / 9;
  }
  for (int py = 0; py < h; ++py) {
    double ux = 0, uy = py + 0.5;
    cairo_matrix_transform_point(&toUser, &ux, &uy);
    unsigned char* row = data + static_cast<std::ptrdiff_t>(py) * stride;
    for (int px = 0; px < w; ++px) {
      // t is 0 at the crest and above it, and 1 from the foot down. The floor of 40 keeps the fade
      // gradual, and the divisor positive, where the crest comes close to the foot or drops below
      // it.
      const double t = std::clamp((uy - top[px]) / std::max(foot - top[px], 40.0), 0.0, 1.0);
      // A fixed-point factor out of 256: at t = 0 it is 256 and the pixel stays as it was; with a
      // fade of 0.95 it falls to 12 at the foot, turning 255 into 11. Colour and alpha shrink
      // together because the pixels are premultiplied.
      const int keep = static_cast<int>(256 * (1 - fade * std::pow(t, 0.8)));
      for (int ch = 0; ch < 4; ++ch) row[px * 4 + ch] = static_cast<unsigned char>(row[px * 4 + ch] * keep >> 8);
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

// The seed is scrambled first, so that neighbouring seeds, such as the seed + 1 and seed + 2 used
// below, do not start at neighbouring states.
Rng::Rng(unsigned seed) : state_(splitmix(seed + 0x51ED2701ull)) {}

// Steps a counter and scrambles it. The top 53 bits, divided by 2^53, fill a double exactly, so
// the result can be 0 but never reaches 1.
double Rng::next() {
  state_ += 0x9E3779B97F4A7C15ull;
  return static_cast<double>(splitmix(state_) >> 11) / 9007199254740992.0;
}

// Sums octaves of smooth noise, each half as strong as the one before and about twice as fine.
// Dividing by norm (1.75 for three octaves) keeps the result within 1.6 either way, whatever the
// count, which must be at least 1.
double wobble(double x, unsigned seed, int octaves) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Floor, not truncation, so that noise runs on evenly through zero: -0.3 lies in cell -1 at
    // 0.7 of its width.
    const double f = std::floor(x);
    const auto i = static_cast<std::int64_t>(f);
    const double a = lattice(i, seed + o * 7919u), b = lattice(i + 1, seed + o * 7919u);
    sum += amp * (a + (b - a) * smooth(x - f));
    norm += amp;
    amp *= 0.5;
    // Slightly off 2, so that the knots of successive octaves do not keep falling on the same
    // places.
    x *= 2.03;
  }
  return sum / norm * 1.6;
}

// Returns steps + 1 points, both ends included; steps must be at least 1.
std::vector<Pt> curve(Pt a, Pt c1, Pt c2, Pt b, int steps) {
  std::vector<Pt> pts;
  for (int i = 0; i <= steps; ++i) pts.push_back(cubicAt(a, c1, c2, b, static_cast<double>(i) / steps));
  return pts;
}

void wash(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
  verticalGradient(cr, h, top.r, top.g, top.b, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
}

// Lays a soft level band first, then seeded oval puffs over it to break its straightness. The
// count grows with the width: 700 pixels get 13 puffs.
void mist(cairo_t* cr, int w, double y, double thick, Rgb c, double alpha, unsigned seed) {
  cairo_pattern_t* band = cairo_pattern_create_linear(0, y - thick, 0, y + thick);
  cairo_pattern_add_color_stop_rgba(band, 0, c.r, c.g, c.b, 0);
  // The band stays weaker than alpha because the puffs add to it.
  cairo_pattern_add_color_stop_rgba(band, 0.5, c.r, c.g, c.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(band, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, band);
  cairo_rectangle(cr, 0, y - thick, w, 2 * thick);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  Rng rng(seed);
  for (int i = 0; i < w / 70 + 3; ++i) {
    // The range leans upwards, so more of the puffs gather above the line y than below it.
    const double cx = rng.in(-0.1, 1.1) * w, cy = y + rng.in(-0.5, 0.3) * thick;
    const double rx = rng.in(0.12, 0.3) * w, ry = thick * rng.in(0.35, 0.8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The round glow of radius 1 becomes an oval, rx by ry, through the matrix alone.
    cairo_scale(cr, rx, ry);
    glow(cr, 0, 0, 1, c, alpha * rng.in(0.4, 0.8), kGlowFalloff);
    cairo_restore(cr);
  }
}

// Runs draw on a transparent layer, blurs the layer and lays it over cr. Only cr's matrix is
// handed on, so draw must set its own source and other state. The target has to be an image
// surface, since its size is read from it.
void softly(cairo_t* cr, double blur, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* target = cairo_get_target(cr);
  // a wide blur is drawn at half size: four times fewer pixels, and nothing fine is lost
  const double scale = blur >= 4 ? 0.5 : 1;
  // The extra pixel makes up for the cut fraction: a width of 101 at half size gives 51, which
  // covers 102.
  const int w = static_cast<int>(cairo_image_surface_get_width(target) * scale + 1);
  const int h = static_cast<int>(cairo_image_surface_get_height(target) * scale + 1);
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* lc = cairo_create(layer);
  cairo_scale(lc, scale, scale);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Applied after the scale, so draw can use the same coordinates as on cr, at either layer size.
  cairo_transform(lc, &m);
  draw(lc);
  cairo_destroy(lc);
  // The radius shrinks with the layer: a blur of 4 is a radius of 2 at half size, and a blur below
  // 0.5 leaves the layer sharp.
  boxBlur(layer, static_cast<int>(std::lround(blur * scale)));
  cairo_save(cr);
  // The layer already holds cr's transform, so painting it under that matrix would apply it twice.
  cairo_identity_matrix(cr);
  cairo_scale(cr, 1 / scale, 1 / scale);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

// Meant to come last, since it darkens and mottles whatever is already on the surface. w and h
// must not exceed the surface's real size, because the grain is written straight into its pixels.
void finish(cairo_t* cr, int w, int h, unsigned seed, double vignette) {
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h * 0.45, h * 0.35, w / 2.0, h * 0.45, w * 0.72);
  cairo_pattern_add_color_stop_rgba(v, 0, kInk.r, kInk.g, kInk.b, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.2, 0.14, 0.06, vignette);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  // the grain: the blotches of an uneven wash, large and small. No speckle: it would only make the
  // picture slow to compress and heavy in the pack.
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The lower limit of 8 keeps the cell from becoming 0 on a very low picture.
  const std::vector<float> coarse = blotches(w, h, std::max(8, h / 9), seed), fine = blotches(w, h, 7, seed + 1);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      // Both noises stay within 1 either way, so f lies between 0.943 and 1.057.
      const double f = 1 + 0.045 * coarse[i] + 0.012 * fine[i];
      const std::uint32_t px = row[x];
      const auto channel = [&](int shift) {
        // Without the clamp a bright channel would spill into its neighbour: 250 * 1.057 is 264,
        // more than 8 bits hold.
        return static_cast<std::uint32_t>(std::clamp(((px >> shift) & 0xFF) * f, 0.0, 255.0)) << shift;
      };
      row[x] = (px & 0xFF000000u) | channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

// Builds one outline, along the left side and back along the right, and fills it once, so a
// translucent stroke does not darken where its segments join. The width runs from w0 to w1.
void brush(cairo_t* cr, const std::vector<Pt>& path, double w0, double w1, Rgb c, double alpha, bool belly) {
  const std::size_t n = path.size();
  if (n < 2) return;
  std::vector<Pt> left, right;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point is taken from its two neighbours, or from the point and its one
    // neighbour at the ends.
    const Pt a = path[i == 0 ? 0 : i - 1], b = path[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y;
    // Coinciding neighbours would divide by zero; with this floor the direction becomes zero and
    // the outline pinches to the point itself.
    const double len = std::max(1e-9, std::hypot(dx, dy));
    dx /= len;
    dy /= len;
    const double t = static_cast<double>(i) / (n - 1);
    double half = (w0 + (w1 - w0) * t) / 2;
    // Swells the stroke in the middle. The clamp on t leaves the tips about a seventh of the full
    // width instead of nothing.
    if (belly) half *= std::pow(std::sin(kPi * std::clamp(t, 0.02, 0.98)), 0.7);
    left.push_back({path[i].x - dy * half, path[i].y + dx * half});
    right.push_back({path[i].x + dy * half, path[i].y - dx * half});
  }
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  source(cr, c, alpha);
  cairo_fill(cr);
}

// Works out the crest line, draws it as a softened body of ink, and returns the unblurred points,
// which crestAt can read to place things on it.
std::vector<Pt> ridge(cairo_t* cr, int w, int h, const Ridge& r, unsigned seed) {
  std::vector<Pt> crest;
  const double freq = 2 + 9 * r.roughness;
  // Starts and ends outside the picture, so the side edges and the blur's borders stay out of
  // view. The step of 3 is relied on by the slope below.
  for (int x = -8; x <= w + 8; x += 3) {
    const double t = static_cast<double>(x) / w;
    // y grows downwards, so height is subtracted.
    double y = r.crest - r.rise * wobble(t * freq, seed, 3 + static_cast<int>(r.roughness * 3));
    for (const Peak& p : r.peaks) {
      // a steep peak with a rounded top, slightly lopsided, with lesser peaks on its shoulders and
      // its flanks broken by ledges
      double u = (t - p.x) / p.width;
      // Stretches the left flank and tightens the right one.
      u *= u < 0 ? 0.85 : 1.2;
      // narrow spires and hanging stone come to a point and stand alone
      const bool spire = p.width < 0.03;
      // A shoulder centred three quarters of a width out. On the left it reaches 0.45 where the
      // main curve has sunk to 0.23, so the maximum below lets it show, while the summit keeps its
      // full height of 1.
      const double side =
          spire ? 0 : std::pow(1 + 12 * (std::abs(u) - 0.75) * (std::abs(u) - 0.75), -1.5) * (u < 0 ? 0.45 : 0.3);
      const double f = std::max(spire ? std::exp(-std::abs(u) * 2.5) : std::pow(1 + 3 * u * u, -1.5), side);
      // The ledges are scaled by f, so they die out with the peak and leave the rest of the crest
      // alone.
      y -= p.rise * f * (1 + 0.12 * wobble(t * 24, seed + 3) + 0.25 * r.roughness * wobble(t * 60, seed + 4));
    }
    crest.push_back({static_cast<double>(x), y});
  }
  softly(cr, r.blur, [&](cairo_t* c) {
    cairo_move_to(c, -8, h + 8);
    for (const Pt& p : crest) cairo_line_to(c, p.x, p.y);
    cairo_line_to(c, w + 8, h + 8);
    cairo_close_path(c);
    source(c, r.ink, r.alpha);
    cairo_fill(c);
    // a broken, darker outline along the crest, as a brush leaves it
    const Rgb dark = mix(r.ink, kInk, 0.5);
    Rng rng(seed + 11);
    // The bound leaves at least three points for each piece, enough for brush to draw.
    for (std::size_t i = 0; i + 2 < crest.size();) {
      const std::size_t len = 6 + static_cast<std::size_t>(rng.in(0, 30));
      const std::vector<Pt> piece(crest.begin() + i, crest.begin() + std::min(crest.size(), i + len));
      const double width = rng.in(1.2, 3.2) * (0.4 + r.roughness);
      brush(c, piece, width, width, dark, r.alpha * rng.in(0.45, 0.9), true);
      // A piece ends one point before i + len, so even a skip of 0 leaves a small break in the
      // outline.
      i += len + static_cast<std::size_t>(rng.in(0, 3));
    }
    // texture strokes down the slopes
    const int strokes = static_cast<int>(w / 9.0 * r.texture);
    for (int k = 0; k < strokes; ++k) {
      // Keeps away from both ends, because the slope reads the points on either side.
      const std::size_t i = static_cast<std::size_t>(rng.in(1, crest.size() - 2));
      const Pt p = crest[i];
      // Neighbours two steps apart lie 6 units apart in x. A positive slope means the crest falls
      // to the right, so the stroke leans right, downhill.
      const double slope = (crest[i + 1].y - crest[i - 1].y) / 6;
      // Tied to the drop left above the foot: with 200 units to go, a stroke is 24 to 96 long.
      const double len = rng.in(0.2, 0.8) * (r.foot - p.y) * 0.6;
      const double dir = slope > 0 ? 1 : -1;
      const Pt end{p.x + dir * len * rng.in(0.2, 0.6), p.y + len};
      brush(c, curve({p.x, p.y + 2}, {p.x + dir * len * 0.1, p.y + len * 0.4}, {end.x, end.y - len * 0.3}, end, 8),
            rng.in(1.0, 2.6), 0.3, dark, r.alpha * rng.in(0.2, 0.45));
    }
    // Must follow the strokes, so that outline and texture sink into the mist with the body;
    // softly blurs the result afterwards.
    fadeBelow(c, crest, r.foot, r.fade);
  });
  return crest;
}

// Interpolates between the two points around x, and holds the end heights beyond them. The crest
// must be sorted by x and not empty. Between (1, 100) and (4, 106), x = 2 gives 102.
double crestAt(const std::vector<Pt>& crest, double x) {
  const auto after = std::lower_bound(crest.begin(), crest.end(), x, [](Pt p, double v) { return p.x < v; });
  if (after == crest.begin()) return crest.front().y;
  if (after == crest.end()) return crest.back().y;
  const Pt a = *(after - 1), b = *after;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Paints from back to front: sky, far ridge with three peaks, mist over its foot, then the near
// ridge, which covers the mist's lower part.
void backdrop(cairo_t* cr, int w, int h, const Backdrop& b, unsigned seed) {
  Rng rng(seed);
  wash(cr, w, h, b.skyTop, b.skyBottom);
  const double y = h * b.horizon;
  std::vector<Peak> peaks;
  for (int k = 0; k < 3; ++k) peaks.push_back({rng.in(0.05, 0.95), h * b.peaks * rng.in(0.12, 0.3), rng.in(0.06, 0.12)});
  ridge(cr, w, h, {y - h * 0.04, h * 0.03, 0.5, y + h * 0.06, b.far, 0.8, peaks, 0.95, 0.6, 2}, seed + 1);
  mist(cr, w, y + h * 0.03, h * 0.07, mix(b.skyBottom, {1, 1, 1}, 0.3), 0.8, seed + 2);
  ridge(cr, w, h, {y + h * 0.1, h * 0.02, 0.3, y + h * 0.4, b.near, 1, {}, 0.3, 0.5, 1.5}, seed + 3);
}

void ground(cairo_t* cr, int w, int h, double top, Rgb far, Rgb near, unsigned seed) {
  std::vector<Pt> edge;
  for (int x = -4; x <= w + 4; x += 4) {
    // 0 in the middle and 1 at the sides. Cubed, it lifts the edge by 16 at the sides but only 2
    // halfway there, leaving the centre nearly level.
    const double side = std::abs(x / static_cast<double>(w) - 0.5) * 2;
    edge.push_back({static_cast<double>(x), top + 7 * wobble(x / 110.0, seed) - 16 * side * side * side});
  }
  softly(cr, 3, [&](cairo_t* c) {
    cairo_move_to(c, -4, h + 4);
    for (const Pt& p : edge) cairo_line_to(c, p.x, p.y);
    cairo_line_to(c, w + 4, h + 4);
    cairo_close_path(c);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top - 16, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, far.r, far.g, far.b);
    cairo_pattern_add_color_stop_rgb(g, 1, near.r, near.g, near.b);
    cairo_set_source(c, g);
    cairo_fill(c);
    cairo_pattern_destroy(g);
    brush(c, edge, 4, 4, mix(far, kInk, 0.35), 0.5);  // the far lip of the ground, a line of shade
  });
  const double band = h - top;
  // the worn floor where the fighters stand, a little lighter than the rest
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, top + band * 0.42);
  cairo_scale(cr, w * 0.46, band * 0.32);
  glow(cr, 0, 0, 1, mix(far, {1, 1, 1}, 0.25), 0.4, kGlowFalloff);
  cairo_restore(cr);
  // streaks like a dry brush dragged across, bolder towards the sides and the front
  Rng rng(seed + 5);
  for (int i = 0; i < 90; ++i) {
    // The power pushes the streaks a little towards the front: 0.5 becomes 0.57. Depth also makes
    // them longer and thicker, which gives the ground its perspective.
    const double depth = std::pow(rng.next(), 0.8), y = top + 6 + band * depth;
    const double x = rng.in(-0.1, 1.0) * w, len = rng.in(0.04, 0.2) * w * (0.4 + depth);
    const double side = std::abs((x + len / 2) / w - 0.5) * 2;
    // A streak centred in the picture keeps only 0.3 of its strength, so the middle stays quiet.
    const double a = rng.in(0.08, 0.22) * (0.3 + 0.7 * side);
    const bool light = rng.chance(0.35);
    brush(cr, curve({x, y}, {x + len * 0.3, y - 2}, {x + len * 0.7, y + 2}, {x + len, y + rng.in(-3, 3)}, 10),
          rng.in(1.5, 5) * (0.4 + depth), 0.5, light ? mix(far, {1, 1, 1}, 0.35) : kInk, a, true);
  }
  for (int i = 0; i < 12; ++i) {  // pebbles at the sides, lit from above
    const double depth = rng.next(), y = top + 12 + band * depth * 0.85;
    // Places each pebble within the outer fifth on either side.
    const double u = rng.in(0, 0.2), x = rng.chance(0.5) ? u * w : w - u * w, r = rng.in(2.5, 6) * (0.5 + depth);
    // Two passes per pebble: a dark oval 2r by r, then a paler one 1.2r by 0.5r, shifted up and
    // left.
    for (const double lit : {0.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, x - lit * r * 0.3, y - lit * r * 0.35);
      cairo_scale(cr, r * (2 - lit * 0.8), r * (1 - lit * 0.5));
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      // The path outlives the restore, so the oval keeps its shape while the matrix goes back
      // before the fill.
      cairo_restore(cr);
      source(cr, lit > 0 ? mix(far, {1, 1, 1}, 0.3) : mix(near, kInk, 0.4), lit > 0 ? 0.35 : 0.55);
      cairo_fill(cr);
    }
  }
}

}  // namespace artgen::scenery
