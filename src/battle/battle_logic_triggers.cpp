// Firing buffs: one buff, one role's scan across several roles, and the triggers of one card.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/battle_presentation.h"
#include "battle/battle_vos_extends.h"
#include "battle/buffs/buff_effects.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "platform/log.h"

namespace modules::battle {

namespace {
kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

bool answers(const BuffBaseVo& record, std::int32_t triggerType) {
  return record.trigger == triggerType || record.trigger2 == triggerType;
}

// Looks at the triggers only, not at the card conditions, so a true answer means that a scan is
// worthwhile, not that a buff will fire.
bool holdsBuffFor(const BaseRoleLogic& role, std::int32_t triggerType) {
  return std::ranges::any_of(role.buffs, [&](const auto& buff) { return answers(*buff->baseVo, triggerType); });
}

// ON_USE_CARD fires on every m-th matching card of the turn, ON_GET_TURN_CARD on matching cards.
bool cardConditionMet(const BuffBaseVo& record, const CardInstVo* card, const BattleModel& model) {
  if (record.trigger == BuffTriggerType::ON_USE_CARD) {
    if (!BattleVosExtends::matchCardKind(card, record.triggerValue)) return false;
    // A missing or empty list means every matching card, and the lower bound of 1 keeps the
    // remainder below from dividing by zero.
    const std::int32_t every = record.triggerValueExts && !record.triggerValueExts->empty()
                                   ? std::max(1, record.triggerValueExts->front())
                                   : 1;
    // With 3 in the list the buff fires when the turn's count of matching cards is 3 or 6, but not
    // at 4, where the remainder is 1.
    return model.getThisTurnUsedCard(record.triggerValue) % every == 0;
  }
  if (record.trigger == BuffTriggerType::ON_GET_TURN_CARD)
    return BattleVosExtends::matchCardKind(card, record.triggerValue);
  return true;
}
}  // namespace

// Either buffVo or buff must be given. With an instance its own record is used and buff is
// ignored; a bare record fires exactly once.
std::shared_ptr<BuffResultVo> BattleLogic::tryTriggerBuff(std::int32_t triggerType,
                                                          const std::shared_ptr<BuffVo>& buffVo, const BuffBaseVo* buff,
                                                          const std::shared_ptr<BaseRoleLogic>& buffOwnner) {
  std::int32_t times = 1;
  if (buffVo) {
    // executeExtraTimes 2 gives three firings and 0 gives one; -1 gives none, and then the magic
    // weapon is not announced either.
    times = buffVo->executeExtraTimes + 1;
    if (times < 1) return nullptr;
    if (buffVo->fromMagicWeapon)
      events().DispatchEvent("MagicWeaponApply", kestrel::basic::Args{buffVo->fromMagicWeapon});
  }
  for (; times > 0; --times) {
    // Read inside the loop because an effect may change the instance's record between two
    // repetitions.
    const BuffBaseVo& record = buffVo ? *buffVo->baseVo : *buff;
    const BuffEffect* effect = findBuffEffect(record.paramType);
    // An unknown paramType also ends the repetitions still to come.
    if (!effect) {
      engine::Log::error("buff " + std::to_string(record.ID) + " fired with paramType " +
                         std::to_string(record.paramType) + ", which has no effect");
      return nullptr;
    }
    // The first effect that gives a result ends the loop: no further repetition runs and the
    // record's magic effect is not played here. tryTriggerBuffForRole does not use the returned
    // result.
    if (auto result = (*effect)(BuffFiring{buffOwnner, triggerType, record, buffVo})) return result;
    playMagicCmd(buffOwnner, nullptr, record.magicID);
  }
  return nullptr;
}

void BattleLogic::tryTriggerBuffForAllRoles(std::int32_t triggerType, const RoleList& roles, const CardInstVo* card) {
  for (const auto& role : roles) tryTriggerBuffForRole(triggerType, role, card);
}

void BattleLogic::tryTriggerBuffForRole(std::int32_t triggerType, const std::shared_ptr<BaseRoleLogic>& given,
                                        const CardInstVo* card) {
  // The dead are left out here, at the moment their turn in the scan comes, so a role killed by an
  // earlier role's buff no longer fires.
  if (!given || given->isDead || !holdsBuffFor(*given, triggerType)) return;
  const std::shared_ptr<BaseRoleLogic> role = given;  // `given` may be a model field a firing replaces
  const BattleModel& model = battleModel();
  // The buffs held when the scan began: one a firing adds waits for the next scan, one a firing
  // takes away does not fire, and no buff is passed over when the list shifts.
  const std::vector<std::shared_ptr<BuffVo>> scanned = role->buffs;
  for (const auto& buff : scanned) {
    // Compared by instance, not by record, so a new buff with the same record does not stand in
    // for one that was taken away.
    if (std::ranges::find(role->buffs, buff) == role->buffs.end()) continue;
    const BuffBaseVo& record = *buff->baseVo;
    if (!answers(record, triggerType) || !cardConditionMet(record, card, model)) continue;
    tryTriggerBuff(triggerType, buff, &record, role);
    if (!buff->distroyAfterEffect) continue;
    // Looked up again because the firing may have removed the buff itself or shifted the list. If
    // it is already gone, there is no second removal and no second event.
    if (const auto held = std::ranges::find(role->buffs, buff); held != role->buffs.end()) {
      // Erased before the event, so listeners see the role without the buff. The buff itself stays
      // alive through the scanned copy.
      role->buffs.erase(held);
      events().DispatchEvent(BattleEvent::OnBuffRemoved, kestrel::basic::Args{role, buff});
    }
  }
}

void BattleLogic::tryTriggerBuffForAllRoles(std::int32_t triggerType, const CardInstVo* card, bool forHero,
                                            bool forAllEnemy) {
  const BattleModel& model = battleModel();
  // Nothing fires when no role holds a buff for the trigger (a firing needs one held at the start).
  const bool heroTakesPart = forHero && model.myState;
  const auto answering = [&](const auto& role) { return holdsBuffFor(*role, triggerType); };
  // Leaves before the role list is built, which keeps triggers that nobody answers cheap.
  if (!(heroTakesPart && answering(model.myState)) && !(forAllEnemy && std::ranges::any_of(model.enemyStates, answering)))
    return;
  // A list of its own, hero first, so that monsters joining or leaving during a firing cannot
  // upset the walk. A monster that joins meanwhile does not take part in this trigger.
  RoleList roles;
  roles.reserve(1 + model.enemyStates.size());
  if (heroTakesPart) roles.push_back(model.myState);
  if (forAllEnemy) roles.insert(roles.end(), model.enemyStates.begin(), model.enemyStates.end());
  tryTriggerBuffForAllRoles(triggerType, roles, card);
}

// Roles' buffs fire before the card's own. Both run inside the one try block, so an exception from
// a role's buff also skips the card's own buffs.
void BattleLogic::tryTriggerBuffSpecilTriger(std::int32_t skillID, std::int32_t triggerType, const CardInstVo* card,
                                             bool createCardBuff) {
  try {
    tryTriggerBuffForAllRoles(triggerType, card, true, true);
    if (!createCardBuff) return;
    const auto skill = BaseData::SkillBaseMap.find(skillID);
    if (skill == BaseData::SkillBaseMap.end() || !skill->second.buff) return;
    const std::shared_ptr<BaseRoleLogic> hero = battleModel().myState;
    for (const std::int32_t id : *skill->second.buff) {
      const auto found = BaseData::BuffBaseMap.find(id);
      // An ID that is missing from the buff table is passed over and the skill's other buffs still
      // fire.
      if (found == BaseData::BuffBaseMap.end()) continue;
      const BuffBaseVo& record = found->second;
      // Without a card the kind is not checked. The every-m-th-card rule of cardConditionMet does
      // not apply to a card's own buffs, which are matched by kind and trigger alone.
      if ((!card || BattleVosExtends::matchCardKind(card, record.triggerValue)) && answers(record, triggerType))
        tryTriggerBuff(triggerType, nullptr, &record, hero);
    }
  } catch (const std::exception& e) {
    // A card's trigger that cannot run ends here; the play goes on.
    engine::Log::info(std::string("card trigger of skill ") + std::to_string(skillID) + " stopped: " + e.what());
  }
}

void BattleLogic::onBuffAdded(kestrel::basic::EventData& event) {
  // Arguments are read by position, so whoever dispatches the event must give the role first and
  // the buff second.
  const auto role = event.arg<std::shared_ptr<BaseRoleLogic>>(0);
  const auto buff = event.arg<std::shared_ptr<BuffVo>>(1);
  if (buff->baseVo) playMagicCmd(role, nullptr, buff->baseVo->magicID);
}

void BattleLogic::playMagicCmd(const std::shared_ptr<BaseRoleLogic>& attacker,
                               const std::shared_ptr<BaseRoleLogic>& target, std::int32_t magicID) const {
  // Callers hand over a record's magicID unchecked; 0 or less means the record has no effect to
  // play.
  if (magicID > 0) battlePresentation().playMagic(attacker, target, magicID);
}

}  // namespace modules::battle
