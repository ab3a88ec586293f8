// A role's two combat formulas: the damage of its attacks and how it takes a hit.
#include <algorithm>

#include "battle/battle_event.h"
#include "battle/battle_vos_extends.h"
#include "battle/buffs/passive_kinds.h"
#include "battle/roles/base_role_logic.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "data/records/battle/tables_extensions.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
// The record of the skill's first buff, or none.
const BuffBaseVo* firstBuffRecord(const SkillBaseVo& skill) {
  if (!skill.buff || skill.buff->empty()) return nullptr;
  const auto found = BaseData::BuffBaseMap.find(skill.buff->front());
  return found != BaseData::BuffBaseMap.end() ? &found->second : nullptr;
}

// A missing list or a list that is too short reads as 0.
std::int32_t paramAt(const BuffBaseVo& record, std::size_t index) {
  return record.paramValue && index < record.paramValue->size() ? (*record.paramValue)[index] : 0;
}

// Strength of this attack: STRENGTH, plus the first ADD_ATTACK_FOR_CARDS buff naming the skill.
std::int32_t strengthFor(const BaseRoleLogic& attacker, const SkillBaseVo& skill) {
  std::int32_t strength = attacker.GetBuffValue(BuffParamType::STRENGTH);
  for (const auto& buff : attacker.getBuffs(BuffParamType::ADD_ATTACK_FOR_CARDS)) {
    const auto& ids = buff->baseVo->paramValue;
    // The skill IDs start at index 1, so the first parameter is not compared. The first matching
    // buff ends the search, and further ones add nothing.
    if (ids && ids->size() > 1 && std::find(ids->begin() + 1, ids->end(), skill.ID) != ids->end())
      return strength + buff->leftCount;
  }
  return strength;
}

// Adds value ten-thousandths to the damage and cuts the fraction: 2500 on 20 gives 25, and 5000 on
// 7 gives 10.
std::int32_t perTenThousandFactor(std::int32_t value, std::int32_t dmg) {
  return static_cast<std::int32_t>((static_cast<float>(value) / 10000.0f + 1.0f) * static_cast<float>(dmg));
}
}  // namespace

// The order of the steps matters: flat parts are summed, scaled by ATTACK_ADD, raised by the
// skill's first buff, and only then adjusted for the target. Without a target the last step is
// left out; without a card its growth and kill bonus are.
std::int32_t BaseRoleLogic::getAttackValue(const CardInstVo* card, std::int32_t rolePower, const SkillBaseVo& skill,
                                           const BaseRoleLogic* target) const {
  const std::int32_t base = card ? card->instBaseAttack() : 0;
  const std::int32_t raw = std::max(0, rolePower + base + strengthFor(*this, skill) + TablesExtensions::attack(skill));
  // Held at 0 or above, so a strong reduction cannot turn damage negative. At -2500 the factor is
  // 0.75, and a raw 10 becomes 7.
  const float attackFactor =
      std::max(0.0f, static_cast<float>(GetBuffValue(BuffParamType::ATTACK_ADD)) / 10000.0f + 1.0f);
  std::int32_t dmg = static_cast<std::int32_t>(attackFactor * static_cast<float>(raw));
  if (const BuffBaseVo* b = firstBuffRecord(skill)) {
    if (b->paramType == BuffParamType::CARD_KILLED_FOR_ATTACK && card) {
      // Kills are kept under the level-0 ID, so all levels of a card share one count: 3 kills at 2
      // each add 6.
      const auto& kills = battleModel().cardKilledCountDic;
      if (const auto found = kills.find(BattleVosExtends::ID_level0(*card)); found != kills.end())
        dmg += found->second * battleModel().getDynamicParams(*b);
    } else if (b->paramType == BuffParamType::HARM_PERCENT_FROM_BUFF) {
      // Parameter 0 names the buff type to read and parameter 1 the percentage: an amount of 15 at
      // 50 adds 7, the fraction being cut.
      dmg += GetBuffValue(paramAt(*b, 0)) * paramAt(*b, 1) / 100;
    }
  }
  if (target) {
    dmg = perTenThousandFactor(target->GetBuffValue(BuffParamType::EASY_HURT), dmg);
    // Damage below the first parameter is replaced by the second: with 5 and 1, a hit of 4 becomes
    // 1 while a hit of 5 stays.
    if (const auto limit = target->getBuff(BuffParamType::ATTACK_LIMIT); limit && dmg < paramAt(*limit->baseVo, 0))
      dmg = paramAt(*limit->baseVo, 1);
  }
  return dmg;
}

// Uses the same steps as addBuff() with an addParam of 0, and gives 0 unless the skill's first
// buff is DEFENCE.
std::int32_t BaseRoleLogic::getSkillDefenceValue(const SkillBaseVo* skill) const {
  const BuffBaseVo* b = skill ? firstBuffRecord(*skill) : nullptr;
  if (!b || b->paramType != BuffParamType::DEFENCE) return 0;
  return defenceGained(*this, battleModel().getDynamicParams(*b));
}

void BaseRoleLogic::costHP(std::int32_t cost, std::int32_t& finalCost, bool& fullDefence,
                           const std::shared_ptr<BaseRoleLogic>& attacker) {
  fullDefence = false;
  // Defence absorbs first. With 5 held, a cost of 3 leaves 2, a cost of 5 uses it up and still
  // counts as full defence, and a cost of 8 lets 3 through.
  if (const auto defence = getBuff(BuffParamType::DEFENCE); cost >= 1 && defence) {
    if (cost < defence->leftCount) {
      defence->leftCount -= cost;
      cost = 0;
      fullDefence = true;
    } else {
      // The local pointer keeps the buff alive, so its amount can still be read after the removal.
      removeBuff(defence);
      if (cost == defence->leftCount) {
        cost = 0;
        fullDefence = true;
      } else {
        cost -= defence->leftCount;
      }
    }
  }
  if (const auto limit = getBuff(BuffParamType::HURT_LIMIT); limit && cost < paramAt(*limit->baseVo, 0))
    cost = paramAt(*limit->baseVo, 1);
  // The reported loss is capped at the HP left: a cost of 9 against 4 HP reports 4, while the
  // later steps go on with 9.
  finalCost = std::min(hp(), cost);
  tryTriggerBuff(BuffTriggerType::ON_UNDER_ATTACK);
  // A hit that costs nothing has fired ON_UNDER_ATTACK but sets off neither the HP and hurt
  // triggers nor the attacker's.
  if (cost <= 0 && hp() > 0) return;
  setHp(hp() - cost);
  tryTriggerBuff(BuffTriggerType::HP_LOWER);
  tryTriggerBuff(BuffTriggerType::ON_HURT);
  if (attacker) {
    BattleLogic& logic = battleLogic();
    logic.tryTriggerBuffForRole(BuffTriggerType::CREATE_HURT, attacker, nullptr);
    if (const auto step = attacker->getBuffByTrigger(BuffTriggerType::CREATE_HURT_EVERY_VALUE);
        step && step->baseVo->triggerValue != 0) {
      // One firing for each full step of damage: a cost of 17 with a step of 5 fires 3 times. The
      // test for 0 above guards this division.
      for (std::int32_t n = cost / step->baseVo->triggerValue; n > 0; --n)
        logic.tryTriggerBuffForRole(BuffTriggerType::CREATE_HURT_EVERY_VALUE, attacker, nullptr);
    }
  }
  // Checked after all the triggers, so HP changed by their effects counts. isDead is set before
  // onDie(), which can rely on it.
  if (hp() <= 0) {
    isDead = true;
    onDie();
  }
}

void BaseRoleLogic::hurtByBuff(const BuffVo& buff, std::int32_t hurt) {
  // Held for the whole call, so the role outlives its own death and can still be passed to the
  // event.
  const std::shared_ptr<BaseRoleLogic> self = shared_from_this();
  battleLogic().playMagicCmd(self, nullptr, buff.baseVo->magicID);
  std::int32_t finalCost = 0;
  bool fullDefence = false;
  // Without an attacker nobody's CREATE_HURT buffs fire for this damage.
  costHP(hurt, finalCost, fullDefence, nullptr);
  if (isDead && roleObject) engine::Destroy(roleObject.get());
  // A value of -1 tells listeners that defence took the whole hit, as opposed to a loss of 0.
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      BattleEvent::OnRoleHurt, kestrel::basic::Args{self, fullDefence ? -1 : finalCost});
}

}  // namespace modules::battle
