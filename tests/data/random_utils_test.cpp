/*
 * Checks weighted index picks and the list shuffle against engine::Random, the global generator
 * they draw from. The exact tests seed it, run an action and compare the next draw with that of a
 * plain replay, which pins the number of draws as well as the result. The statistical tests count
 * many picks from one seed and compare their shares with the weights. As the generator is shared
 * state, a test must seed it before relying on any number, and a pick that draws once more or once
 * less fails even if its answer is right.
 */
#include "data/random_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using Weights = std::vector<std::int32_t>;

constexpr int kSamples = 8000;
constexpr int kProbe = 1 << 30;

// The draw that follows `action` from `seed`, to tell how many draws the action made.
int drawAfter(int seed, const std::function<void()>& action) {
  engine::Random::InitState(seed);
  action();
  return engine::Random::Range(0, kProbe);
}

// The draw that follows `draws` other draws from `seed`.
int drawAfterPlain(int seed, int draws) {
  engine::Random::InitState(seed);
  // The bounds differ from those in the code under test. The comparison relies on one Range call
  // advancing the generator equally for any bounds, so that the number of calls is what counts.
  for (int i = 0; i < draws; ++i) engine::Random::Range(0, 2);
  return engine::Random::Range(0, kProbe);
}

// How often each index comes out of `pick` over kSamples picks from one seed; -1 is counted last.
std::vector<int> histogram(std::size_t size, const std::function<std::int32_t()>& pick) {
  // A fixed seed makes the shares repeatable. Over 8000 picks a true share of 0.25 has a standard
  // deviation of about 0.005, so the tolerance of 0.02 used below is about four of them.
  engine::Random::InitState(20240611);
  std::vector<int> counts(size + 1, 0);
  for (int i = 0; i < kSamples; ++i) {
    const std::int32_t index = pick();
    counts[index < 0 ? size : static_cast<std::size_t>(index)]++;
  }
  return counts;
}

double share(int count) { return static_cast<double>(count) / kSamples; }

}  // namespace

TEST(RandomUtilsPick, EmptyZeroOrSingleWeightsAnswerWithoutDrawing) {
  // A list of one answers 0 whatever its weight, so {0} gives 0, while {0, 0} gives -1 because
  // nothing can be picked from a zero total.
  const std::pair<Weights, std::int32_t> cases[] = {
      {{}, -1}, {{0}, 0}, {{7}, 0}, {{0, 0}, -1}, {{0, 0, 0}, -1},
  };
  const int untouched = drawAfterPlain(5, 0);
  for (const auto& [weights, expected] : cases) {
    std::int32_t index = -2;
    EXPECT_EQ(drawAfter(5, [&] { index = RandomUtils::getRandArrayIndex(weights); }), untouched) << weights.size();
    EXPECT_EQ(index, expected) << weights.size();
  }
  EXPECT_EQ(RandomUtils::getRandArrayIndex(std::optional<Weights>{}), -1);
  EXPECT_EQ(RandomUtils::getRandArrayIndex(std::optional<Weights>{Weights{0, 4}}), 1);
}

TEST(RandomUtilsPick, OneDrawBelowTheTotalWalksTheWeights) {
  const Weights weights{2, 3, 5};
  for (int seed = 0; seed < 100; ++seed) {
    engine::Random::InitState(seed);
    const int r = engine::Random::Range(0, 10);
    // The total is 10, so draws 0 and 1 fall to index 0, 2 to 4 to index 1 and 5 to 9 to index 2.
    // A draw equal to a running sum, such as 2, belongs to the next index.
    const std::int32_t expected = r < 2 ? 0 : r < 5 ? 1 : 2;
    std::int32_t index = -2;
    EXPECT_EQ(drawAfter(seed, [&] { index = RandomUtils::getRandArrayIndex(weights); }), drawAfterPlain(seed, 1));
    EXPECT_EQ(index, expected) << "seed " << seed;
  }
}

TEST(RandomUtilsPick, ChancesFollowTheWeights) {
  const Weights weights{1, 0, 3};
  const auto counts = histogram(weights.size(), [&] { return RandomUtils::getRandArrayIndex(weights); });
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[3], 0);
  EXPECT_NEAR(share(counts[0]), 0.25, 0.02);
  EXPECT_NEAR(share(counts[2]), 0.75, 0.02);
}

TEST(RandomUtilsStep, WeighsOneNumberOfEachRecord) {
  const Weights outcomes{10, 1, 5, 20, 2, 0};  // records of three, weights 5 and 0
  const auto fixed = histogram(2, [&] { return RandomUtils::getRandArrayIndexWithStep(outcomes, 2, 3); });
  EXPECT_EQ(fixed[0], kSamples);

  const Weights triples{9, 9, 1, 9, 9, 3};
  const auto counts = histogram(2, [&] { return RandomUtils::getRandArrayIndexWithStep(triples, 2, 3); });
  EXPECT_NEAR(share(counts[0]), 0.25, 0.02);
  EXPECT_NEAR(share(counts[1]), 0.75, 0.02);

  // Records of two give the weights 1 and 1, hence equal shares. Were the lone 9 counted, it would
  // win most picks as index 2.
  const Weights ragged{1, 0, 1, 0, 9};  // the trailing part of a record takes no part
  const auto partial = histogram(2, [&] { return RandomUtils::getRandArrayIndexWithStep(ragged, 0, 2); });
  EXPECT_NEAR(share(partial[0]), 0.5, 0.02);
  EXPECT_NEAR(share(partial[1]), 0.5, 0.02);
}

TEST(RandomUtilsStep, DegenerateListsAnswerWithoutDrawing) {
  struct Case {
    std::optional<Weights> rands;
    std::int32_t indexInGroup, groupLen, expected;
  };
  // {0, 0, 0} in threes is a single record and so answers 0 despite its zero weight. {1, 0, 2, 0}
  // read at place 1 gives two zero weights, hence -1, and a record length of 0 also gives -1.
  const Case cases[] = {
      {std::nullopt, 0, 2, -1},        {Weights{}, 0, 2, -1},           {Weights{0, 0, 0}, 2, 3, 0},
      {Weights{4, 4, 4, 4}, 1, 0, -1}, {Weights{1, 0, 2, 0}, 1, 2, -1},
  };
  const int untouched = drawAfterPlain(9, 0);
  for (const auto& c : cases) {
    std::int32_t index = -2;
    EXPECT_EQ(
        drawAfter(9, [&] { index = RandomUtils::getRandArrayIndexWithStep(c.rands, c.indexInGroup, c.groupLen); }),
        untouched);
    EXPECT_EQ(index, c.expected) << c.indexInGroup << "/" << c.groupLen;
  }
  EXPECT_THROW(RandomUtils::getRandArrayIndexWithStep(Weights{1, 2, 3, 4}, 2, 2), std::out_of_range);
}

TEST(RandomUtilsUnique, PicksEachIndexOnceAndZeroesItsWeight) {
  std::vector<int> firsts(3, 0);
  for (int seed = 0; seed < 300; ++seed) {
    Weights weights{5, 5, 5};
    std::vector<std::int32_t> picks;
    // The last pick still draws, over the one weight left.
    EXPECT_EQ(drawAfter(seed, [&] { picks = RandomUtils::getRandArrayIndexUnique(weights, 3); }),
              drawAfterPlain(seed, 3));
    EXPECT_EQ(weights, (Weights{0, 0, 0}));
    firsts[static_cast<std::size_t>(picks[0])]++;
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<std::int32_t>{0, 1, 2})) << "seed " << seed;
  }
  for (const int count : firsts) EXPECT_NEAR(count / 300.0, 1.0 / 3, 0.1);
}

TEST(RandomUtilsUnique, LaterPicksDependOnEarlierOnes) {
  // The first pick takes index 1 with chance 3/4 and zeroes it, which leaves index 0 for the
  // second. So index 0 comes second in 0.75 of the runs, though its own weight is just 1 of 4.
  const auto seconds = histogram(2, [] {
    Weights weights{1, 3};
    const auto picks = RandomUtils::getRandArrayIndexUnique(weights, 2);
    return picks[1];
  });
  EXPECT_NEAR(share(seconds[0]), 0.75, 0.02);  // the second pick is whatever the first left

  // The rule for lists of one holds even after the weight was zeroed, so index 0 repeats instead
  // of the call failing.
  Weights single{5};
  EXPECT_EQ(RandomUtils::getRandArrayIndexUnique(single, 3), (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(single, (Weights{0}));

  // Two weights are positive, so the third pick finds a zero total and the call throws.
  Weights scarce{5, 0, 2};
  EXPECT_THROW(RandomUtils::getRandArrayIndexUnique(scarce, 3), std::out_of_range);
}

TEST(RandomUtilsShuffle, DrawsOneIndexAmongThoseLeftPerElement) {
  for (int seed = 0; seed < 50; ++seed) {
    std::vector<std::string> items{"a", "b", "c", "d", "e"};
    std::vector<std::string> left = items;
    std::vector<std::string> expected;
    engine::Random::InitState(seed);
    // The reference shuffle: draw a place among the items left, append that item and close the gap
    // without reordering the rest. The last item still takes a draw, Range(0, 1), so five items
    // cost five draws.
    while (!left.empty()) {
      const int k = engine::Random::Range(0, static_cast<int>(left.size()));
      expected.push_back(left[static_cast<std::size_t>(k)]);
      left.erase(left.begin() + k);
    }
    const int after = engine::Random::Range(0, kProbe);
    EXPECT_EQ(drawAfter(seed, [&] { RandomUtils::RandomOrderForList(items); }), after);
    EXPECT_EQ(items, expected) << "seed " << seed;
  }

  std::vector<int> empty;
  EXPECT_EQ(drawAfter(3, [&] { RandomUtils::RandomOrderForList(empty); }), drawAfterPlain(3, 0));
  EXPECT_TRUE(empty.empty());
}

TEST(RandomUtilsShuffle, EveryElementIsEquallyLikelyFirst) {
  std::vector<int> firsts(4, 0);
  engine::Random::InitState(77);
  for (int i = 0; i < kSamples; ++i) {
    std::vector<int> items{0, 1, 2, 3};
    RandomUtils::RandomOrderForList(items);
    firsts[static_cast<std::size_t>(items.front())]++;
    std::sort(items.begin(), items.end());
    ASSERT_EQ(items, (std::vector<int>{0, 1, 2, 3}));
  }
  for (const int count : firsts) EXPECT_NEAR(share(count), 0.25, 0.02);
}
