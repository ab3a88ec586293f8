// Buffs that add, lengthen or scale other buffs. An instant record that adds itself again would
// never end; the guard of these effects stops the repeat.
#include <algorithm>
#include <limits>

#include "battle/battle_logic.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/roles/battle_access.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

// A held defence or agility that fires is gained once more, at its record's amount.
Result gainAgain(const BuffFiring& f) {
  f.holder->addBuff(f.record, 0);
  return nullptr;
}

// When the hero (v[0] ≠ 0) or the selected target (0) holds a buff of paramType v[1], the hero
// adds the buffs v[2], v[3], ….
Result createBuffsWhenHasBuff(const BuffFiring& f) {
  const BattleModel& model = battleModel();
  const std::shared_ptr<BaseRoleLogic> tested =
      paramAt(f.record, 0) != 0 ? std::shared_ptr<BaseRoleLogic>(model.myState) : model.selectedTarget;
  if (!tested || !tested->getBuff(paramAt(f.record, 1))) return nullptr;
  for (std::size_t j = 2; j < paramCount(f.record); ++j)
    if (const BuffBaseVo* made = buffNamedBy(f.record, paramAt(f.record, j))) model.myState->addBuff(*made, 0);
  return nullptr;
}

// A product of buff values kept within the range of a table integer: a buff doubled every turn
// would otherwise overflow in a long fight.
std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The turns left of the holder's first buff of paramType v[0] are multiplied by v[1].
Result addBuffTime(const BuffFiring& f) {
  if (const auto buff = f.holder->getBuff(paramAt(f.record, 0)))
    buff->leftTime = saturated(std::int64_t{buff->leftTime} * paramAt(f.record, 1));
  return nullptr;
}

// Who receives the buffs a CREATE_BUFF record makes, by its target.
RoleList createBuffRecipients(const BuffFiring& f) {
  const BattleModel& model = battleModel();
  switch (f.record.target) {
    case BuffTargetType::SELF:
      return {f.holder};
    case BuffTargetType::ALL_ENEMY: {
      RoleList alive;
      for (const auto& monster : model.enemyStates)
        if (!monster->isDead) alive.push_back(monster);
      return alive;
    }
    case BuffTargetType::ENIMY:
    case BuffTargetType::RANDOM_ENEMY:
      if (model.selectedTarget) return {model.selectedTarget};
      return {};
    default:
      return {};
  }
}

// Every buff named by v goes to the record's target.
Result createBuff(const BuffFiring& f) {
  for (std::size_t j = 0; j < paramCount(f.record); ++j) {
    const BuffBaseVo* made = buffNamedBy(f.record, paramAt(f.record, j));
    if (!made) continue;
    for (const auto& role : createBuffRecipients(f)) role->addBuff(*made, 0);
  }
  return nullptr;
}

// Each of the holder's buffs of paramType v[0] is scaled by v[1] percent, never below 1.
Result buffTypeMultiply(const BuffFiring& f) {
  const std::int64_t percent = paramAt(f.record, 1);
  for (const auto& buff : f.holder->getBuffs(paramAt(f.record, 0)))
    buff->leftCount = saturated(std::max<std::int64_t>(1, buff->leftCount * percent / 100));
  return nullptr;
}

// The holder adds the buff v[2] as many times as the fight gives the record.
Result multiCreateBuff(const BuffFiring& f) {
  const BuffBaseVo* made = buffNamedBy(f.record, paramAt(f.record, 2));
  if (!made) return nullptr;
  for (std::int32_t n = battleModel().getDynamicParams(f.record); n > 0; --n) f.holder->addBuff(*made, 0);
  return nullptr;
}
}  // namespace

void registerBuffMakingEffects(BuffEffectTable& table) {
  table[P::DEFENCE] = notReentrant(gainAgain);
  table[P::AGILITY] = notReentrant(gainAgain);
  table[P::CREATE_BUFFS_WHEN_HAS_BUFF] = notReentrant(createBuffsWhenHasBuff);
  table[P::ADD_BUFF_TIME] = notReentrant(addBuffTime);
  table[P::CREATE_BUFF] = notReentrant(createBuff);
  table[P::BUFF_TYPE_MULTIPLY] = notReentrant(buffTypeMultiply);
  table[P::MULTI_CREATE_BUFF] = notReentrant(multiCreateBuff);
}

}  // namespace modules::battle
