#pragma once
// A monster: its HP, attack power, skills, look and AI graph.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// MonsterBaseVo::type; a GHOST is never an attack target.
#define CLOUDPEAK_MONSTER_TYPES(X) X(NORMAL, 1) X(JINGYING, 2) X(BOSS, 3) X(GHOST, 99)
CLOUDPEAK_RECORD_KINDS(MonsterType, CLOUDPEAK_MONSTER_TYPES)
#undef CLOUDPEAK_MONSTER_TYPES

struct MonsterBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::string name;       // language key
  std::int32_t type = 0;  // MonsterType
  std::int32_t minHp = 0;
  std::int32_t maxHp = 0;  // HP at creation
  std::int32_t power = 0;  // added to the damage of its skills
  std::int32_t buff = 0;
  std::optional<std::vector<std::int32_t>> skill;  // the first is its action without an AI graph
  std::optional<std::vector<std::int32_t>> skillRate;
  std::string resource;  // view template
  std::string fightAI;   // AI graph; empty = none
  std::int32_t dieMagic = 0;
  std::int32_t group = 0;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("name", name);
    v("type", type);
    v("minHp", minHp);
    v("maxHp", maxHp);
    v("power", power);
    v("buff", buff);
    v("skill", skill);
    v("skillRate", skillRate);
    v("resource", resource);
    v("fightAI", fightAI);
    v("dieMagic", dieMagic);
    v("group", group);
  }

  void fromData(ByteArray& bytes) override;
};
