#pragma once
// The one global pseudo-random generator of the game (xorshift128). Every draw of the rules goes
// through it, so a seed fixes the whole order of draws.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(int seed);
  // Uniform in [a, b); a when b <= a.
  static int Range(int a, int b);
  // a + (b - a) * value.
  static float Range(float a, float b);
  // Uniform in [0, 1], both ends included.
  static float value();

 private:
  static std::uint32_t next();
};

}  // namespace engine
