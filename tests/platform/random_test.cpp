/*
 * Checks the static random generator, where InitState sets the state that Range and value then
 * draw from. The spread checks fix the seed first, so their statistical tolerances give the same
 * verdict on every run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using engine::Random;

TEST(Random, ASeedFixesTheWholeSequence) {
  auto draw = [](int seed) {
    Random::InitState(seed);
    std::vector<float> out;
    // Integer and float draws alternate, so the seed has to fix both kinds when they are mixed in
    // one sequence.
    for (int i = 0; i < 50; ++i) out.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 1000)));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  EXPECT_NE(draw(0), draw(1));
}

TEST(Random, IntegerRangeStaysInsideHalfOpenBounds) {
  struct Case {
    int a, b;
  };
  // The fourth case spans almost all of int: b - a does not fit in an int there, so Range must
  // cope with a wider span.
  const Case cases[] = {{0, 1}, {0, 6}, {-5, 5}, {-2147483647 - 1, 2147483647}, {100, 103}};
  Random::InitState(7);
  for (const auto& c : cases) {
    // Each starts at the opposite bound, so the first draw replaces it.
    int lowest = c.b, highest = c.a;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    if (static_cast<long long>(c.b) - c.a <= 10) {  // small spans: every value shows up
      EXPECT_EQ(lowest, c.a);
      EXPECT_EQ(highest, c.b - 1);
    }
  }
}

TEST(Random, EmptyOrReversedRangeGivesItsStart) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 3), 9);
  EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, IntegerDrawsAreEvenlySpread) {
  Random::InitState(2024);
  std::array<int, 6> counts{};
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[Random::Range(0, 6)];
  // The expected count is 10000 per value and the tolerance 500.
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 6 / 20);  // within 5 %
}

TEST(Random, ValueCoversTheClosedUnitInterval) {
  Random::InitState(1);
  float lowest = 1, highest = 0;
  double sum = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    sum += v;
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_NEAR(sum / n, 0.5, 0.01);
  const float r = Random::Range(-3.0f, 3.0f);
  EXPECT_GE(r, -3.0f);
  EXPECT_LE(r, 3.0f);
}
