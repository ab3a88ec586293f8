#pragma once
// A visual effect of skills, buffs and deaths: how it moves, what follows it, its line and sound.
#include <cstdint>
#include <string>

#include "data/i_byte_vo.h"

// Movement (type), when the child effect plays (childType) and how the effect ends
// (disappearType) of a MagicBaseVo.
struct MagicTypeEnum {
  static constexpr std::int16_t TYPE_CHONG_FENG = 1;  // the user rushes at the target
  static constexpr std::int16_t TYPE_BASIC = 2;       // plays in place
  static constexpr std::int16_t TYPE_FLY = 3;         // flies from one role to the other
  static constexpr std::int16_t GEN_NONE = 0;
  static constexpr std::int16_t GEN_HIT = 1;
  static constexpr std::int16_t GEN_TIME = 2;
  static constexpr std::int16_t DES_HIT = 1;
  static constexpr std::int16_t DES_LIFE = 2;
};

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
