#pragma once
// Up to three effects applied together when an event option is taken.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// What an option does to the run: EventEffectBaseVo::effectType1..3 (0 = no effect). The
// personality effects move the axes 0, 2 and 1 in that order.
#define CLOUDPEAK_EVENT_EFFECT_TYPES(X) \
  X(CARD_ADD, 101)                      \
  X(MAGIC_WEAPON_ADD, 102)              \
  X(CARD_REM, 111)                      \
  X(MAGIC_WEAPON_REM, 112)              \
  X(CARD_SEL_LEVELUP, 121)              \
  X(CARD_SEL_CHANGE, 122)               \
  X(CARD_SEL_REMOVE, 134)               \
  X(CARD_SEL_GET, 137)                  \
  X(MAGIC_WEAPON_RANDOM_ADD, 151)       \
  X(LOOT_GET_AS_BATTLE, 152)            \
  X(DRUG_RANDOM_ADD, 153)               \
  X(HP_ADD, 201)                        \
  X(HP_REM, 202)                        \
  X(HP_MAX_ADD, 203)                    \
  X(HP_MAX_REM, 204)                    \
  X(MONEY_ADD, 301)                     \
  X(MONEY_REM, 302)                     \
  X(MONEY_REM_PER, 303)                 \
  X(BATTLE, 401)                        \
  X(PERSONALITY_0, 451)                 \
  X(PERSONALITY_1, 452)                 \
  X(PERSONALITY_2, 453)                 \
  X(TREASURE, 999)
CLOUDPEAK_RECORD_KINDS(EventEffectType, CLOUDPEAK_EVENT_EFFECT_TYPES)
#undef CLOUDPEAK_EVENT_EFFECT_TYPES

struct EventEffectBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t effectType1 = 0;  // EventEffectType; 0 = none
  std::optional<std::vector<std::int32_t>> value1;
  std::int32_t effectType2 = 0;
  std::optional<std::vector<std::int32_t>> value2;
  std::int32_t effectType3 = 0;
  std::optional<std::vector<std::int32_t>> value3;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("effectType1", effectType1);
    v("value1", value1);
    v("effectType2", effectType2);
    v("value2", value2);
    v("effectType3", effectType3);
    v("value3", value3);
  }

  void fromData(ByteArray& bytes) override;
};
