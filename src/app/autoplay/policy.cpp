/*
 * Each choice from a list first settles the empty case, then follows the kind: greedy applies a
 * fixed rule, random draws an index from random_. Random results therefore depend on the seed
 * given to startRun and on the number and order of the draws before them. A list with nothing to
 * choose from draws nothing.
 */
#include "app/autoplay/policy.h"

#include <algorithm>

#include "data/base_data.h"

namespace app::autoplay {

namespace {
constexpr std::int32_t kRestAbovePercent = 70;  // the greedy player heals only at or below this
}  // namespace

std::optional<PolicyKind> policyNamed(const std::string& name) {
  if (name == "greedy") return PolicyKind::Greedy;
  if (name == "random") return PolicyKind::Random;
  return std::nullopt;
}

const char* policyName(PolicyKind kind) { return kind == PolicyKind::Greedy ? "greedy" : "random"; }

std::optional<modules::levels::NodeVo> Policy::node(const std::vector<modules::levels::NodeVo>& enterable) {
  if (enterable.empty()) return std::nullopt;
  // The empty case must be settled by here: in below(0) the upper bound n - 1 would wrap round.
  return enterable[kind_ == PolicyKind::Greedy ? 0 : below(enterable.size())];
}

std::shared_ptr<modules::battle::CardInstVo> Policy::card(
    const std::vector<std::shared_ptr<modules::battle::CardInstVo>>& playable) {
  if (playable.empty()) return nullptr;
  if (kind_ == PolicyKind::Random) return playable[below(playable.size())];
  // The first of the hardest-hitting; the first playable when none deals damage.
  std::shared_ptr<modules::battle::CardInstVo> best = playable.front();
  std::int32_t most = damageOf(*best);
  for (const auto& card : playable)
    if (const std::int32_t damage = damageOf(*card); damage > most) {
      best = card;
      most = damage;
    }
  return best;
}

std::shared_ptr<modules::battle::MonsterLogic> Policy::target(
    const std::vector<std::shared_ptr<modules::battle::MonsterLogic>>& targets) {
  if (targets.empty()) return nullptr;
  if (kind_ == PolicyKind::Random) return targets[below(targets.size())];
  // Among monsters of equal HP the first one is taken.
  return *std::ranges::min_element(targets, {}, [](const auto& monster) { return monster->hp(); });
}

std::optional<std::size_t> Policy::pick(const std::vector<Offer>& offers) {
  std::vector<std::size_t> available;
  for (std::size_t i = 0; i < offers.size(); ++i)
    if (offers[i].available) available.push_back(i);
  if (available.empty()) return std::nullopt;
  // The result indexes offers, not available: when only offers 1 and 2 can be had, greedy returns
  // 1.
  return available[kind_ == PolicyKind::Greedy ? 0 : below(available.size())];
}

bool Policy::rests(std::int32_t hp, std::int32_t hpMax) {
  if (kind_ == PolicyKind::Random) return below(2) == 0;
  // Multiplied out to avoid the rounding of a division, in 64 bits against overflow: 56 of 80 HP
  // heals (5600 <= 5600), 57 does not.
  return static_cast<std::int64_t>(hp) * 100 <= static_cast<std::int64_t>(hpMax) * kRestAbovePercent;
}

std::int32_t Policy::damageOf(const modules::battle::CardInstVo& card) {
  const auto found = BaseData::SkillBaseMap.find(card.skill);
  if (found == BaseData::SkillBaseMap.end() || !found->second.attackValue || found->second.attackValue->empty())
    return card.instBaseAttack();
  const std::vector<std::int32_t>& values = *found->second.attackValue;
  // A range of 6 to 9 counts as 7, the half dropped; with two hits and an instBaseAttack of 3 the
  // card is worth 17.
  const std::int32_t value = values.size() > 1 ? (values[0] + values[1]) / 2 : values[0];
  const std::int32_t hits = std::max(found->second.attackNum, 1);  // hits that scale with HP count as one
  return std::max(value, 0) * hits + card.instBaseAttack();
}

}  // namespace app::autoplay
