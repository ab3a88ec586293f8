// Poison, healing, the damage buffs deal and the run's max HP.
#include <string>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "run/modules_extension.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

// Poison hurts its holder by the turns it has left.
Result poison(const BuffFiring& f) {
  if (const auto held = heldInstance(f)) f.holder->hurtByBuff(*held, held->leftTime);
  return nullptr;
}

Result addHp(const BuffFiring& f) {
  battleLogic().addRoleHP(f.holder, battleModel().getDynamicParams(f.record));
  return nullptr;
}

bool heldByHero(const BuffFiring& f) { return dynamic_cast<const HeroLogic*>(f.holder.get()) != nullptr; }

// Whom a HURT_ROLE buff strikes: itself, the role whose hit is being resolved, or the hero's foes
// (or, for a monster, the hero) by the record's target.
RoleList hurtRoleTargets(const BuffFiring& f) {
  const BattleModel& model = battleModel();
  switch (f.record.target) {
    case BuffTargetType::SELF:
      return {f.holder};
    case BuffTargetType::TURN_ATTACKER:
      if (model.currentAttacker && model.currentAttacker != f.holder) return {model.currentAttacker};
      return {};
    default:
      break;
  }
  if (!heldByHero(f)) return f.record.target == BuffTargetType::ENIMY ? RoleList{model.myState} : RoleList{};
  switch (f.record.target) {
    case BuffTargetType::ALL_ENEMY:
      return RoleList(model.enemyStates.begin(), model.enemyStates.end());
    case BuffTargetType::RANDOM_ENEMY:
      if (auto drawn = model.getRandomSelTarget()) return {drawn};
      return {};
    case BuffTargetType::ENIMY:
      if (model.selectedTarget) return {model.selectedTarget};
      return {};
    default:
      return {};
  }
}

// A dead role takes no more hurt from a buff: it would die a second time.
Result hurtRole(const BuffFiring& f) {
  const BattleModel& model = battleModel();
  const std::int32_t amount = amountOf(f);
  for (const auto& target : hurtRoleTargets(f)) {
    if (!target || target->isDead) continue;
    battleLogic().playMagicCmd(model.myState, target, f.record.magicID);
    std::int32_t finalCost = 0;
    bool fullDefence = false;
    target->costHP(amount, finalCost, fullDefence, f.holder);
    if (target->isDead && target->roleObject) engine::Destroy(target->roleObject.get());
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
        BattleEvent::OnRoleHurt, kestrel::basic::Args{target, fullDefence ? -1 : finalCost});
  }
  return nullptr;
}

// The holder takes v[1] while it holds any buff of paramType v[0].
Result extraAttackForBuff(const BuffFiring& f) {
  if (f.holder->getBuff(paramAt(f.record, 0))) f.holder->hurtByBuff(asHeldBuff(f), paramAt(f.record, 1));
  return nullptr;
}

// Every other living monster takes v[0] percent of the holder's max HP.
Result allEnemyHurtWithHpMax(const BuffFiring& f) {
  const std::int32_t hurt = f.holder->hpMax() * paramAt(f.record, 0) / 100;
  const BuffVo shown = asHeldBuff(f);
  const auto monsters = battleModel().enemyStates;  // a death must not shift the walk
  for (const auto& monster : monsters)
    if (!monster->isDead && monster != f.holder) monster->hurtByBuff(shown, hurt);
  return nullptr;
}

// Always the hero's: the run's max HP grows by v[0], and HP by as much when it is a gain.
Result addHpMax(const BuffFiring& f) {
  r3::shared::ModulesExtension::getUserLogic()->addHPMax(paramAt(f.record, 0));
  return nullptr;
}
}  // namespace

void registerHpEffects(BuffEffectTable& table) {
  table[P::POISIONING] = notReentrant(poison);
  table[P::ADD_HP] = notReentrant(addHp);
  table[P::HURT_ROLE] = notReentrant(hurtRole);
  table[P::EXTRA_ATTACK_FOR_BUFF] = notReentrant(extraAttackForBuff);
  table[P::ALL_ENEMY_HURT_WITH_HPMAX] = notReentrant(allEnemyHurtWithHpMax);
  table[P::ADD_HP_MAX] = notReentrant(addHpMax);
}

}  // namespace modules::battle
