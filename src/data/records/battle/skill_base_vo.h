#pragma once
// What a card or a monster action does: its target, damage, hit count, buffs and effects.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// Whom a skill aims at; compared against SkillBaseVo::target.
#define CLOUDPEAK_SKILL_TARGETS(X) \
  X(SELF, 0) X(SINGLE_ENEMY, 1) X(ALL_ENEMIES, 2) X(RANDOM_ENEMY, 3) X(HURT_MOST_SELF, 4) X(AI_TARGET, 5)
CLOUDPEAK_RECORD_KINDS(SkillTargetEnum, CLOUDPEAK_SKILL_TARGETS)
#undef CLOUDPEAK_SKILL_TARGETS

struct SkillBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string skillName;
  std::string skillDec;
  std::optional<std::vector<std::int32_t>> childSkill;
  std::optional<std::vector<std::int32_t>> childWeight;
  std::int32_t target = 0;  // a SkillTargetEnum value
  std::int32_t attackPer = 0;
  std::optional<std::vector<std::int32_t>> attackValue;  // one damage value, or [low, high] rolled
  std::optional<std::vector<std::int32_t>> buff;         // buff IDs applied in order
  std::optional<std::vector<std::int32_t>> buffTarget;   // per buff: not 0 = the target, 0 = the user
  std::int32_t magicID = 0;
  std::int32_t attackNum = 0;       // hits; see TablesExtensions::realAttackNum
  std::int32_t actionTipMagic = 0;  // effect whose picture announces a monster's next action

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("skillName", skillName);
    v("skillDec", skillDec);
    v("childSkill", childSkill);
    v("childWeight", childWeight);
    v("target", target);
    v("attackPer", attackPer);
    v("attackValue", attackValue);
    v("buff", buff);
    v("buffTarget", buffTarget);
    v("magicID", magicID);
    v("attackNum", attackNum);
    v("actionTipMagic", actionTipMagic);
  }

  void fromData(ByteArray& bytes) override;
};
