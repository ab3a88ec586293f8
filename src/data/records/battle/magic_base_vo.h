#pragma once
// A visual effect of skills, buffs and deaths: how it moves, what follows it, its line and sound.
#include <cstdint>
#include <string>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// Movement (type): the user rushes at the target, the effect plays in place, or it flies from one
// role to the other.
#define CLOUDPEAK_MAGIC_TYPES(X) X(TYPE_CHONG_FENG, 1) X(TYPE_BASIC, 2) X(TYPE_FLY, 3)
// When the child effect plays (childType).
#define CLOUDPEAK_MAGIC_CHILD_TYPES(X) X(GEN_NONE, 0) X(GEN_HIT, 1) X(GEN_TIME, 2)
// How the effect ends (disappearType).
#define CLOUDPEAK_MAGIC_DISAPPEAR_TYPES(X) X(DES_HIT, 1) X(DES_LIFE, 2)

// The three enumerations of a MagicBaseVo share one set of names.
struct MagicTypeEnum {
  CLOUDPEAK_MAGIC_TYPES(CLOUDPEAK_KIND_CONSTANT)
  CLOUDPEAK_MAGIC_CHILD_TYPES(CLOUDPEAK_KIND_CONSTANT)
  CLOUDPEAK_MAGIC_DISAPPEAR_TYPES(CLOUDPEAK_KIND_CONSTANT)
  static constexpr auto types = CLOUDPEAK_KIND_TABLE(CLOUDPEAK_MAGIC_TYPES);
  static constexpr auto childTypes = CLOUDPEAK_KIND_TABLE(CLOUDPEAK_MAGIC_CHILD_TYPES);
  static constexpr auto disappearTypes = CLOUDPEAK_KIND_TABLE(CLOUDPEAK_MAGIC_DISAPPEAR_TYPES);
};
#undef CLOUDPEAK_MAGIC_TYPES
#undef CLOUDPEAK_MAGIC_CHILD_TYPES
#undef CLOUDPEAK_MAGIC_DISAPPEAR_TYPES

struct MagicBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t type = 0;
  std::int32_t childID = 0;
  std::int32_t childType = 0;
  std::int32_t childValue = 0;  // milliseconds before a GEN_TIME child
  std::int32_t disappearType = 0;
  std::string resource;  // effect template; empty = no visual
  std::int32_t speed = 0;
  std::int32_t initialPosition = 0;  // 1 = starts at the user, else at the target
  std::int32_t loop = 0;
  std::int32_t shakeID = 0;
  std::string randomDialogue;  // language key of the lines a monster may say
  std::int32_t delay = 0;      // milliseconds the line stays
  std::string sound;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("type", type);
    v("childID", childID);
    v("childType", childType);
    v("childValue", childValue);
    v("disappearType", disappearType);
    v("resource", resource);
    v("speed", speed);
    v("initialPosition", initialPosition);
    v("loop", loop);
    v("shakeID", shakeID);
    v("randomDialogue", randomDialogue);
    v("delay", delay);
    v("sound", sound);
  }

  void fromData(ByteArray& bytes) override;
};
