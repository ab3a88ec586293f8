#include "platform/random.h"

namespace engine {

namespace {
struct {
  std::uint32_t x, y, z, w;
} gState{123456789u, 362436069u, 521288629u, 88675123u};
}  // namespace

void Random::InitState(int seed) {
  // Spread the seed over the four words with a multiplicative recurrence so that nearby seeds
  // give unrelated streams.
  std::uint32_t s = static_cast<std::uint32_t>(seed);
  gState.x = s;
  gState.y = gState.x * 1812433253u + 1u;
  gState.z = gState.y * 1812433253u + 1u;
  gState.w = gState.z * 1812433253u + 1u;
  if ((gState.x | gState.y | gState.z | gState.w) == 0) gState.w = 1u;  // xorshift must not be all zero
}

std::uint32_t Random::next() {
  std::uint32_t t = gState.x ^ (gState.x << 11);
  gState.x = gState.y;
  gState.y = gState.z;
  gState.z = gState.w;
  gState.w = gState.w ^ (gState.w >> 19) ^ t ^ (t >> 8);
  return gState.w;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Multiply-shift maps the 32-bit draw onto the span without the bias of a modulo.
  const std::uint64_t offset = (static_cast<std::uint64_t>(next()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
}

float Random::value() { return static_cast<float>(next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float a, float b) { return a + (b - a) * value(); }

}  // namespace engine
