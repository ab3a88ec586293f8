#pragma once
// A buff held by a role. Buffs travel as std::shared_ptr: the role's list, events and effects
// address the same buff.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/model/card_inst_vo.h"
#include "data/records/battle/buff_base_vo.h"

namespace modules::battle {

struct BuffVo {
  const BuffBaseVo* baseVo = nullptr;
  std::int32_t leftCount = 0;                 // the buff's amount; its meaning depends on what the buff does
  std::int32_t leftTime = 0;                  // turns left, counted down when the record's lastTime is not 0
  std::int32_t executeExtraTimes = 0;         // it fires executeExtraTimes + 1 times
  bool distroyAfterEffect = false;            // removed right after it fires through a trigger
  const BuffBaseVo* lastAddbaseVo = nullptr;  // the last record stacked onto it that has an icon
  std::vector<std::shared_ptr<CardInstVo>> waitingSelectCards;  // cards chosen for the buff
  const CardBaseVo* fromMagicWeapon = nullptr;                  // the magic weapon whose play made it, or none

  // The record the role views show: the last stacked record when it has an icon, else baseVo.
  const BuffBaseVo* shownVo() const;
  const std::string& icon() const;
  // The shown record's description in the current language.
  std::string desc() const;
  std::int32_t superposition() const;
};

}  // namespace modules::battle
