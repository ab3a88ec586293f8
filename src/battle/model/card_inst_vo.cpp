/*
 * Makes the card instances of a fight and keeps the two values that may drift from the record,
 * cost and play count, resettable at the moment the card names.
 */
#include "battle/model/card_inst_vo.h"

#include "battle/battle_enums.h"
#include "data/base_data.h"

namespace modules::battle {

std::shared_ptr<CardInstVo> CardInstVo::create(const CardBaseVo& card) {
  auto inst = std::make_shared<CardInstVo>();
  // Copies the record part only; resetParams() then reads the copied cost, so it has to come
  // second.
  static_cast<CardBaseVo&>(*inst) = card;
  inst->resetParams();
  return inst;
}

std::int32_t CardInstVo::instBaseAttack() const {
  if (instUsedCountInBattle == 0 || skill == 0) return 0;
  const auto found = BaseData::SkillBaseMap.find(skill);
  if (found == BaseData::SkillBaseMap.end() || !found->second.buff) return 0;
  for (const std::int32_t buffID : *found->second.buff) {
    if (buffID <= 0) continue;
    const auto buff = BaseData::BuffBaseMap.find(buffID);
    if (buff == BaseData::BuffBaseMap.end() || buff->second.paramType != BuffParamType::ADD_CARD_BASE_ATTACK) continue;
    const auto& values = buff->second.paramValue;
    // The first matching buff decides, even when it has no values: 3 plays with values 2 and 5
    // give 6.
    return values && !values->empty() ? instUsedCountInBattle * values->front() : 0;
  }
  return 0;
}

void CardInstVo::resetParams() {
  instMpCost = cost;
  instUsedCountInBattle = 0;
}

void CardInstVo::resetWhen(std::int32_t moment) {
  if (resetParamsType == moment) resetParams();
}

void CardInstVo::resetOnUsed() { resetWhen(ResetParamsType::USED); }
void CardInstVo::resetOnDroped() { resetWhen(ResetParamsType::DROPED); }
void CardInstVo::resetOnTurnFinish() { resetWhen(ResetParamsType::TURN_FINISH); }
void CardInstVo::resetOnBattleFinish() { resetWhen(ResetParamsType::BATTLE_FINISH); }

}  // namespace modules::battle
