/*
 * Tests pictures for opacity and makes grey and dissolved copies of them. Both copies start as a
 * fresh RGBA32 conversion that is then changed in place, so the source's pixels stay as they were.
 * The dissolve mask compares a threshold with two blended layers of hashed noise. As the noise
 * depends on the pixel position alone, raising the threshold keeps every pixel already cleared and
 * can only add more.
 */
#include "platform/render/surface_effects.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

SurfacePtr rgbaCopy(const SDL_Surface& surface) {
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0);
  if (!copy) throw std::runtime_error(std::string("cannot copy a picture: ") + SDL_GetError());
  return SurfacePtr(copy, SDL_FreeSurface);
}

// Visits every pixel of an RGBA32 surface as its four bytes r, g, b, a.
template <class F>
void forEachPixel(SDL_Surface& s, F&& f) {
  for (int y = 0; y < s.h; ++y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its 4 * w bytes of
    // pixels.
    auto* row = static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    for (int x = 0; x < s.w; ++x) f(x, y, row + 4 * x);
  }
}

float lattice(int x, int y) {
  auto h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  // Keeps the low 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

// Smooth value noise: the lattice values of cells `cell` pixels wide, blended bilinearly.
float valueNoise(int x, int y, int cell) {
  const int cx = x / cell, cy = y / cell;
  // At x = 20 with cells of 16, cx is 1 and fx is 0.25: a quarter of the way from lattice column 1
  // to column 2.
  const float fx = static_cast<float>(x % cell) / cell, fy = static_cast<float>(y % cell) / cell;
  const float top = lerp(lattice(cx, cy), lattice(cx + 1, cy), fx);
  const float bottom = lerp(lattice(cx, cy + 1), lattice(cx + 1, cy + 1), fx);
  return lerp(top, bottom, fy);
}

// The dissolve noise at a pixel, in [0, 1).
float dissolveNoise(int x, int y) {
  const float n = 0.7f * valueNoise(x, y, 16) + 0.3f * valueNoise(x, y, 4);
  // Rounding must not lift the sum to 1, or a threshold of 1 would leave that pixel standing.
  return std::min(n, 0.99999f);
}

}  // namespace

bool isOpaque(const SDL_Surface& surface, const SDL_Rect* region) {
  if (!surface.format->Amask) return true;
  const SurfacePtr converted = surface.format->format == SDL_PIXELFORMAT_RGBA32 ? nullptr : rgbaCopy(surface);
  const SDL_Surface& rgba = converted ? *converted : surface;
  const SDL_Rect whole{0, 0, rgba.w, rgba.h};
  SDL_Rect r;
  // A region that is empty or lies outside the picture has no pixels to blend and counts as
  // opaque.
  if (!SDL_IntersectRect(region ? region : &whole, &whole, &r)) return true;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const auto* p =
        static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch + 4 * r.x;
    for (int x = 0; x < r.w; ++x, p += 4)
      if (p[3] != 255) return false;
  }
  return true;
}

SurfacePtr greyCopy(const SDL_Surface& surface) {
  SurfacePtr grey = rgbaCopy(surface);
  forEachPixel(*grey, [](int, int, std::uint8_t* p) {
    // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 + 500) /
    // 1000 = 76, and white stays 255.
    const auto l = static_cast<std::uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
    p[0] = p[1] = p[2] = l;
  });
  return grey;
}

SurfacePtr dissolveCopy(const SDL_Surface& surface, float threshold) {
  SurfacePtr masked = rgbaCopy(surface);
  forEachPixel(*masked, [threshold](int x, int y, std::uint8_t* p) {
    if (dissolveNoise(x, y) < threshold) p[3] = 0;
  });
  return masked;
}

}  // namespace engine
