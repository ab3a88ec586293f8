/*
 * Writes pictures and plain colours straight into the pixels of an RGBA surface. blitDirect cuts
 * the destination to the clip and the target, finds the source row for each remaining target row,
 * and copies or blends it; fillDirect blends one colour over its cut rectangle. With SSE2,
 * blendSpan takes four pixels at a time and leaves the rest to blendPixel; both round alike, so
 * the result does not depend on which one handled a pixel. The code assumes four bytes per pixel,
 * which canDrawDirectly checks for pictures.
 */
#include "platform/render/software_blit.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
  // Adding the high byte back makes up for shifting by 8, which divides by 256: 65025 + 128 =
  // 65153, plus 254 is 65407, and the shift gives 255.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// One pixel: colour = s·a + d·(1 − a), alpha = a + d·(1 − a). Without branches, so alpha 0 keeps
// the target and 255 replaces it exactly while anti-aliased edges cost no mispredictions.
inline void blendPixel(std::uint8_t* d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  // With a = 128, a source of 200 over a target of 100 gives 200 * 128 + 100 * 127 = 38300, which
  // div255 turns into 150.
  const std::uint32_t k = 255 - a;
  d[0] = static_cast<std::uint8_t>(div255(r * a + d[0] * k));
  d[1] = static_cast<std::uint8_t>(div255(g * a + d[1] * k));
  d[2] = static_cast<std::uint8_t>(div255(b * a + d[2] * k));
  d[3] = static_cast<std::uint8_t>(div255(255 * a + d[3] * k));
}

#ifdef __SSE2__
// Two pixels widened to 16-bit lanes, blended as blendPixel does, the tint applied first.
inline __m128i blendLanes(__m128i s, __m128i d, __m128i tint, bool tinted) {
  const __m128i half = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
  // Sums reach at most 65025 + 128 + 254 = 65407, so they fit unsigned 16-bit lanes. The shifts
  // have to be logical, as large values would look negative to signed ones.
  auto div = [&](__m128i x) {
    x = _mm_add_epi16(x, half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  if (tinted) s = div(_mm_mullo_epi16(s, tint));
  // Copies lane 3 of each pixel, its alpha, into all four of its lanes. This must come before the
  // alpha lanes of s are overwritten with 255 below.
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i k = _mm_sub_epi16(full, a);
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  s = _mm_or_si128(s, alphaLanes);  // the alpha lanes blend 255 over the target's alpha
  return div(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, k)));
}
#endif

// Blends `count` contiguous source pixels onto the target.
void blendSpan(const std::uint8_t* s, std::uint8_t* d, int count, SDL_Color tint) {
  // A full white tint changes nothing, since div255(x * 255) is x, so the extra multiplication can
  // be left out.
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  // The arguments run from the highest lane down, so the lanes in memory order are r, g, b, a,
  // twice.
  const __m128i tints = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
  // i carries on into the loop after it: 11 pixels make two rounds of four and leave three.
  for (; i + 4 <= count; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * i));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * i));
    const __m128i low = blendLanes(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), tints, tinted);
    const __m128i high = blendLanes(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), tints, tinted);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) {
    const std::uint8_t* p = s + 4 * i;
    if (tinted)
      blendPixel(d + 4 * i, div255(p[0] * tint.r), div255(p[1] * tint.g), div255(p[2] * tint.b), div255(p[3] * tint.a));
    else
      blendPixel(d + 4 * i, p[0], p[1], p[2], p[3]);
  }
}

// The clip may reach beyond the surface, and the writing loops check no bounds themselves, so both
// cuts are needed. Use out only when this returns true.
bool clipTo(const SDL_Rect& rect, const SDL_Surface& target, const SDL_Rect& clip, SDL_Rect& out) {
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect visible;
  return SDL_IntersectRect(&rect, &clip, &visible) && SDL_IntersectRect(&visible, &bounds, &out);
}

}  // namespace

bool canDrawDirectly(const SDL_Surface& picture, const SDL_Surface& target) {
  // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is what the byte
  // indexing here relies on.
  return picture.format->format == SDL_PIXELFORMAT_RGBA32 && target.format->format == SDL_PIXELFORMAT_RGBA32;
}

void blitDirect(const SDL_Surface& picture, SDL_Surface& target, const DirectBlit& blit, const SDL_Rect& clip) {
  SDL_Rect out;
  if (blit.source.w <= 0 || blit.source.h <= 0 || !clipTo(blit.dest, target, clip, out)) return;
  const SDL_Color& t = blit.tint;
  const bool copy = blit.opaque && t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
  // Vertical scaling and flipping do not matter here, because rows are picked one at a time and
  // each can still be read in place.
  const bool unscaled = blit.source.w == blit.dest.w && !blit.flipX;
  // Scaled or mirrored rows are gathered first: the source column of every target column,
  // sampled at pixel centres.
  std::vector<int> columns;
  std::vector<std::uint8_t> gathered;
  if (!unscaled) {
    columns.resize(static_cast<std::size_t>(out.w));
    gathered.resize(4 * static_cast<std::size_t>(out.w));
    for (int i = 0; i < out.w; ++i) {
      // Measured from the uncut destination, so clipping does not shift the picture. Doubling
      // keeps pixel centres in whole numbers: 4 source columns on 2 target columns give 1 * 4 / 4
      // = 1 and 3 * 4 / 4 = 3. The result stays below source.w.
      const int offset = static_cast<int>((2LL * (out.x + i - blit.dest.x) + 1) * blit.source.w / (2LL * blit.dest.w));
      columns[static_cast<std::size_t>(i)] = 4 * (blit.source.x + (blit.flipX ? blit.source.w - 1 - offset : offset));
    }
  }
  for (int y = out.y; y < out.y + out.h; ++y) {
    // At equal heights this gives the row's own number, so unscaled pictures need no separate
    // case.
    const int offset = static_cast<int>((2LL * (y - blit.dest.y) + 1) * blit.source.h / (2LL * blit.dest.h));
    const int sy = blit.source.y + (blit.flipY ? blit.source.h - 1 - offset : offset);
    const auto* row =
        static_cast<const std::uint8_t*>(picture.pixels) + static_cast<std::ptrdiff_t>(sy) * picture.pitch;
    auto* d = static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch + 4 * out.x;
    // Skips the source columns that were cut off on the left. It holds only for unscaled rows;
    // otherwise s is replaced by the gathered row.
    const std::uint8_t* s = row + 4 * (blit.source.x + out.x - blit.dest.x);
    if (!unscaled) {
      for (int i = 0; i < out.w; ++i)
        std::memcpy(&gathered[4 * static_cast<std::size_t>(i)], row + columns[static_cast<std::size_t>(i)], 4);
      s = gathered.data();
    }
    if (copy)
      std::memcpy(d, s, 4 * static_cast<std::size_t>(out.w));
    else
      blendSpan(s, d, out.w, t);
  }
}

void fillDirect(SDL_Surface& target, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip) {
  SDL_Rect out;
  if (color.a == 0 || !clipTo(rect, target, clip, out)) return;
  for (int y = out.y; y < out.y + out.h; ++y) {
    auto* d = static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch + 4 * out.x;
    // An opaque colour needs no case of its own: at alpha 255 the target's share is 0 and the
    // colour replaces it.
    for (int i = 0; i < out.w; ++i, d += 4) blendPixel(d, color.r, color.g, color.b, color.a);
  }
}

}  // namespace engine
