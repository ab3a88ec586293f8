#pragma once
// Queries on skill records: the damage roll and the number of hits of one use of a skill.
#include <cstdint>

struct SkillBaseVo;

class TablesExtensions {
 public:
  // The single attackValue, or a uniform roll from attackValue[0] to attackValue[1], both
  // included, on the game's one generator. A skill without attackValue deals 0 and draws nothing.
  static std::int32_t attack(const SkillBaseVo& skill);

  // attackNum, with 0 read as one hit. Values -1 to -10 scale with the hero's HP:
  // ceil(heroHp / 12) hits plus one more for each step below -1.
  static std::int32_t realAttackNum(const SkillBaseVo& skill, std::int32_t heroHp);
};
