// Drawing offered cards from a card pool: weights from the run's personality, cut by the copies
// already obtained in this run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "battle/model/battle_model.h"
#include "data/base_data.h"
#include "data/random_utils.h"
#include "platform/log.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
using r3::shared::ModulesExtension;

// The initial weight moved by the personality axes, each affinity counting in hundredths of its
// axis (justice axis 0, intelligence axis 1, slaughter axis 2); never below 0.
std::int32_t personalityWeight(const CardBaseVo& card, const std::array<std::int32_t, 3>& p) {
  const std::int32_t w = card.initialWeight + card.justiceWeight * p[0] / 100 + card.slaughterWeight * p[2] / 100 +
                         card.intelligenceWeight * p[1] / 100;
  return std::max(0, w);
}

// Every copy obtained in this run cuts the weight by reduceWeight percent of it; never below 0.
std::int32_t obtainedCut(const CardBaseVo& card, std::int32_t weight, std::int32_t obtained) {
  const float kept = 1.0f + static_cast<float>(obtained * card.reduceWeight) * -0.01f;
  return std::max(0, static_cast<std::int32_t>(kept * static_cast<float>(weight)));
}
}  // namespace

std::vector<std::int32_t> BattleModel::getCardFromRandomCards(const std::vector<const CardBaseVo*>& cards,
                                                              std::int32_t count) const {
  if (cards.empty()) return {};
  const topinfo::TopInfoModel& run = *ModulesExtension::getUserData();
  const topinfo::TopInfoLogic& runLogic = *ModulesExtension::getUserLogic();
  std::vector<std::int32_t> baseWeights;
  std::vector<std::int32_t> finalWeights;
  for (const CardBaseVo* card : cards) {
    baseWeights.push_back(card->initialWeight);
    finalWeights.push_back(
        obtainedCut(*card, personalityWeight(*card, run.personality), runLogic.getCardGetCount(card->ID)));
  }
  const auto weighted = [](const std::vector<std::int32_t>& w) {
    return static_cast<std::int32_t>(std::ranges::count_if(w, [](std::int32_t v) { return v > 0; }));
  };
  std::vector<std::int32_t>& weights = weighted(finalWeights) < count ? baseWeights : finalWeights;
  // An offer never repeats a card: among several, it holds at most as many as keep a weight.
  const std::int32_t picks = cards.size() > 1 ? std::min(count, weighted(weights)) : count;
  std::vector<std::int32_t> ids;
  for (const std::int32_t index : RandomUtils::getRandArrayIndexUnique(weights, picks))
    ids.push_back(cards[static_cast<std::size_t>(index)]->ID);
  return ids;
}

std::vector<std::int32_t> BattleModel::getLootsFromCardDropGroup(std::int32_t poolFormation, std::int32_t count) const {
  const auto group = BaseData::DropGroupBaseMap.find(poolFormation);
  if (group == BaseData::DropGroupBaseMap.end()) {
    engine::Log::error("DropGroupBaseMap 表里不存在id=" + std::to_string(poolFormation));
    return {};
  }
  const std::int32_t roleJobID = ModulesExtension::getUserData()->roleJobID;
  std::vector<const CardBaseVo*> candidates;
  for (const DropGroupBaseVo& row : group->second) {
    const auto card = BaseData::CardBaseMap.find(row.value);
    if (card == BaseData::CardBaseMap.end()) {
      engine::Log::error("card pool " + std::to_string(poolFormation) + " holds card " + std::to_string(row.value) +
                         ", which is not in the card table");
      continue;
    }
    if (card->second.profession == 0 || card->second.profession == roleJobID) candidates.push_back(&card->second);
  }
  return getCardFromRandomCards(candidates, count);
}

std::vector<std::int32_t> BattleModel::getLootsFromCardDropGroup(const std::vector<std::int32_t>& groups,
                                                                 const std::vector<std::int32_t>& weights,
                                                                 std::int32_t count) const {
  const std::int32_t picked = RandomUtils::getRandArrayIndex(weights);
  if (picked < 0) return {};
  if (static_cast<std::size_t>(picked) >= groups.size()) {
    engine::Log::error("card pool weight " + std::to_string(picked) + " has no pool: only " +
                       std::to_string(groups.size()) + " pools are given");
    return {};
  }
  return getLootsFromCardDropGroup(groups[static_cast<std::size_t>(picked)], count);
}

}  // namespace modules::battle
