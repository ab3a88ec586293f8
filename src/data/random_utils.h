#pragma once
// The weighted picks and the shuffle behind every random choice the tables weigh. All draws come
// from the one global generator, and the order of draws is part of the game's rules: a node's
// seed must replay the same choices.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/random.h"

class RandomUtils {
 public:
  // A weighted index: one draw in [0, sum of weights). -1 for no or an empty list and when every
  // weight is 0; a single weight gives 0 without drawing.
  static std::int32_t getRandArrayIndex(const std::vector<std::int32_t>& rands);
  static std::int32_t getRandArrayIndex(const std::optional<std::vector<std::int32_t>>& rands);

  // A weighted record number over a flat list of records of `groupLen` numbers, the weight of
  // record j being rands[j * groupLen + indexInGroup]. A single record gives 0 without drawing.
  static std::int32_t getRandArrayIndexWithStep(const std::vector<std::int32_t>& rands, std::int32_t indexInGroup,
                                                std::int32_t groupLen);
  static std::int32_t getRandArrayIndexWithStep(const std::optional<std::vector<std::int32_t>>& rands,
                                                std::int32_t indexInGroup, std::int32_t groupLen);

  // `count` weighted picks one after the other, each picked weight set to 0 in `rands` so that it
  // cannot come again. Over a single weight every pick is 0. Throws when a pick finds no positive
  // weight left among two or more.
  static std::vector<std::int32_t> getRandArrayIndexUnique(std::vector<std::int32_t>& rands, std::int32_t count);

  // Shuffles `items`: as often as it has elements, moves a uniformly drawn one of those left to
  // the end of the new order.
  template <class T>
  static void RandomOrderForList(std::vector<T>& items);
};

template <class T>
void RandomUtils::RandomOrderForList(std::vector<T>& items) {
  std::vector<T> shuffled;
  shuffled.reserve(items.size());
  while (!items.empty()) {
    const int k = engine::Random::Range(0, static_cast<int>(items.size()));
    shuffled.push_back(std::move(items[static_cast<std::size_t>(k)]));
    items.erase(items.begin() + k);
  }
  items = std::move(shuffled);
}
