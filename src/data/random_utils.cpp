/*
 * Picks indexes by weight: the weights are summed, one number is drawn below the sum, and the list
 * is walked, taking off each weight until the draw falls inside one. The overloads for an optional
 * list turn a missing list into -1 and otherwise forward. Picking without repetition runs the
 * plain pick on a list that it changes between picks.
 */
#include "data/random_utils.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// One draw in [0, total); none when total is not positive.
std::int32_t drawBelow(std::int64_t total) {
  // Callers sum in 64 bits, so a total too large for the int draw is caught here instead of
  // wrapping.
  if (total > std::numeric_limits<int>::max()) {
    throw std::out_of_range("random weights sum to " + std::to_string(total) + ", more than a draw can cover");
  }
  return engine::Random::Range(0, static_cast<int>(total));
}

}  // namespace

std::int32_t RandomUtils::getRandArrayIndex(const std::vector<std::int32_t>& rands) {
  if (rands.empty()) return -1;
  if (rands.size() == 1) return 0;
  std::int64_t total = 0;
  for (const std::int32_t weight : rands) total += weight;
  std::int64_t r = drawBelow(total);
  // With weights {2, 0, 3} a draw of 2 passes index 0 (2 - 2 = 0), then index 1 as 0 < 0 fails,
  // and lands on index 2.
  for (std::size_t i = 0; i < rands.size(); ++i) {
    if (r < rands[i]) return static_cast<std::int32_t>(i);
    r -= rands[i];
  }
  return -1;
}

std::int32_t RandomUtils::getRandArrayIndex(const std::optional<std::vector<std::int32_t>>& rands) {
  return rands ? getRandArrayIndex(*rands) : -1;
}

std::int32_t RandomUtils::getRandArrayIndexWithStep(const std::vector<std::int32_t>& rands, std::int32_t indexInGroup,
                                                    std::int32_t groupLen) {
  if (rands.empty()) return -1;
  const auto length = static_cast<std::int64_t>(rands.size());
  if (groupLen == length) return 0;
  // A trailing incomplete record is left out: 7 numbers in records of 3 make 2 records.
  const std::int64_t groups = groupLen == 0 ? 0 : length / groupLen;
  if (groups > 0) {
    // The last record reaches furthest, so its position bounds them all: 6 numbers, groupLen 3 and
    // indexInGroup 1 give 1 * 3 + 1 = 4.
    const std::int64_t last = (groups - 1) * groupLen + indexInGroup;
    if (indexInGroup < 0 || last >= length) {
      throw std::out_of_range("weight " + std::to_string(indexInGroup) + " of records of " + std::to_string(groupLen) +
                              " numbers lies outside a list of " + std::to_string(length));
    }
  }
  const auto weightOf = [&](std::int64_t j) { return rands[static_cast<std::size_t>(j * groupLen + indexInGroup)]; };
  std::int64_t total = 0;
  for (std::int64_t j = 0; j < groups; ++j) total += weightOf(j);
  std::int64_t r = drawBelow(total);
  for (std::int64_t j = 0; j < groups; ++j) {
    if (r < weightOf(j)) return static_cast<std::int32_t>(j);
    r -= weightOf(j);
  }
  return -1;
}

std::int32_t RandomUtils::getRandArrayIndexWithStep(const std::optional<std::vector<std::int32_t>>& rands,
                                                    std::int32_t indexInGroup, std::int32_t groupLen) {
  return rands ? getRandArrayIndexWithStep(*rands, indexInGroup, groupLen) : -1;
}

std::vector<std::int32_t> RandomUtils::getRandArrayIndexUnique(std::vector<std::int32_t>& rands, std::int32_t count) {
  std::vector<std::int32_t> picks;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t p = getRandArrayIndex(rands);
    if (p < 0) {
      throw std::out_of_range("pick " + std::to_string(i + 1) + " of " + std::to_string(count) +
                              " without repetition over " + std::to_string(rands.size()) +
                              " weights found no positive weight left");
    }
    picks.push_back(p);
    // Zeroing rather than erasing keeps later indexes matching the caller's list; the zeros remain
    // there afterwards, even if a later pick throws.
    rands[static_cast<std::size_t>(p)] = 0;
  }
  return picks;
}
