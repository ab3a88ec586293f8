/*
 * Works out a skill's damage and its number of hits from the skill record.
 */
#include "data/records/battle/tables_extensions.h"

#include "data/records/battle/skill_base_vo.h"
#include "platform/random.h"

namespace {

constexpr std::int32_t kHeroHpPerHit = 12;
constexpr std::int32_t kLowestHpScaledCount = -10;

std::int32_t ceilDiv(std::int32_t value, std::int32_t divisor) {
  const std::int32_t quotient = value / divisor;
  // Division truncates toward zero, so only a positive remainder rounds up: 25 / 12 gives 3.
  return (value % divisor > 0) ? quotient + 1 : quotient;
}

}  // namespace

std::int32_t TablesExtensions::attack(const SkillBaseVo& skill) {
  if (!skill.attackValue || skill.attackValue->empty()) return 0;
  const auto& values = *skill.attackValue;
  if (values.size() == 1) return values[0];
  // The + 1 makes the upper value reachable, as Range leaves out its upper bound.
  return engine::Random::Range(values[0], values[1] + 1);
}

std::int32_t TablesExtensions::realAttackNum(const SkillBaseVo& skill, std::int32_t heroHp) {
  const std::int32_t count = skill.attackNum == 0 ? 1 : skill.attackNum;
  if (count >= 0 || count < kLowestHpScaledCount) return count;
  // With attackNum -3 and 30 HP: 3 + 2 = 5 hits.
  return ceilDiv(heroHp, kHeroHpPerHit) + (-count - 1);
}
