// A role's buffs: lookups, storing and stacking, the per-turn countdown, its own trigger scan and
// removal.
#include <algorithm>

#include "battle/battle_event.h"
#include "battle/buffs/passive_kinds.h"
#include "battle/drops/item_hooks.h"
#include "battle/roles/base_role_logic.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;

void dispatch(const char* event, Args args) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(event, std::move(args));
}

// A record can name two triggers, and either one is enough.
bool answers(const BuffBaseVo& record, std::int32_t triggerType) {
  return record.trigger == triggerType || record.trigger2 == triggerType;
}
}  // namespace

// Adds up the amounts of all buffs of this type, so separate buffs of 2 and 3 give 5, and a role
// without one gives 0.
std::int32_t BaseRoleLogic::GetBuffValue(std::int32_t paramType) const {
  std::int32_t sum = 0;
  for (const auto& b : buffs)
    if (b->baseVo->paramType == paramType) sum += b->leftCount;
  return sum;
}

// False for a sum of 0 or less, even if such a buff is held; `value` is set either way.
bool BaseRoleLogic::GetBuffValue(std::int32_t paramType, std::int32_t& value) const {
  value = GetBuffValue(paramType);
  return value > 0;
}

std::shared_ptr<BuffVo> BaseRoleLogic::getBuff(std::int32_t paramType) const {
  const auto found = std::ranges::find_if(buffs, [&](const auto& b) { return b->baseVo->paramType == paramType; });
  return found != buffs.end() ? *found : nullptr;
}

std::shared_ptr<BuffVo> BaseRoleLogic::getBuffByTrigger(std::int32_t triggerType) const {
  const auto found = std::ranges::find_if(buffs, [&](const auto& b) { return answers(*b->baseVo, triggerType); });
  return found != buffs.end() ? *found : nullptr;
}

// A new list in the order the buffs were added, which stays valid when the role's own list
// changes.
std::vector<std::shared_ptr<BuffVo>> BaseRoleLogic::getBuffs(std::int32_t paramType) const {
  std::vector<std::shared_ptr<BuffVo>> found;
  for (const auto& b : buffs)
    if (b->baseVo->paramType == paramType) found.push_back(b);
  return found;
}

// Reads the first DEFENCE buff alone, the same one that costHP() uses up.
std::int32_t BaseRoleLogic::getDefend() const {
  const auto defence = getBuff(BuffParamType::DEFENCE);
  return defence ? defence->leftCount : 0;
}

std::shared_ptr<BuffVo> BaseRoleLogic::addBuff(const BuffBaseVo& buff, std::int32_t addParam) {
  std::shared_ptr<BuffResultVo> result;
  return addBuff(buff, result, addParam);
}

// Either fires the buff at once, stacks it onto a held one of the same group, or stores a new one.
// Returns the held buff, or null when nothing was stored; `result` is set only by a buff fired at
// once.
std::shared_ptr<BuffVo> BaseRoleLogic::addBuff(const BuffBaseVo& buff, std::shared_ptr<BuffResultVo>& result,
                                               std::int32_t addParam) {
  result = nullptr;
  BattleModel& model = battleModel();
  if (buff.triggerCondition == BuffConditionType::DROP_CARD && !model.thisTurnDropedCard) return nullptr;
  std::int32_t lastTime = buff.lastTime;
  // An addParam of 0 means the amount comes from the record and the state of the fight, which may
  // also change the duration. Any other amount is taken as given, with the record's own duration.
  if (addParam == 0) addParam = model.getDynamicParams(buff, lastTime);
  if (buff.paramType == BuffParamType::DEFENCE) addParam = defenceGained(*this, addParam);
  const std::shared_ptr<BaseRoleLogic> self = shared_from_this();

  // Such a buff takes effect now and never enters the list; the BuffVo made here exists for the
  // event alone. AFTER_ATTACK buffs are excepted, since they have to be held until that trigger
  // comes.
  if (buff.superposition == BuffAddType::NOT_ADD && buff.trigger != BuffTriggerType::AFTER_ATTACK) {
    result = battleLogic().tryTriggerBuff(BuffTriggerType::None, nullptr, &buff, self);
    auto announced = std::make_shared<BuffVo>();
    announced->baseVo = &buff;
    announced->leftCount = addParam;
    announced->leftTime = lastTime;
    dispatch(BattleEvent::OnBuffAdded, Args{self, announced});
    return nullptr;
  }

  std::shared_ptr<BuffVo> held;
  // Group 0 never stacks: each such buff gets its own entry.
  if (buff.marshalling != 0) {
    const auto found =
        std::ranges::find_if(buffs, [&](const auto& b) { return b->baseVo->marshalling == buff.marshalling; });
    if (found != buffs.end()) held = *found;
  }
  if (held) {
    // The new record decides how it stacks, and one value changes at most: 3 held for 2 turns plus
    // 2 under ADD_PARAMS gives 5, still for 2 turns.
    switch (buff.superposition) {
      case BuffAddType::ADD_PARAMS:
        held->leftCount += addParam;
        break;
      case BuffAddType::ADD_TURNS:
        held->leftTime += lastTime;
        break;
      case BuffAddType::ADD_EXECUTE_TIMES:
        held->executeExtraTimes += 1;
        break;
      default:
        break;
    }
    if (!buff.icon.empty()) held->lastAddbaseVo = &buff;
  } else {
    held = std::make_shared<BuffVo>();
    held->baseVo = &buff;
    held->leftCount = addParam;
    held->leftTime = lastTime;
    held->waitingSelectCards = model.waitingSelectCards.value_or(CardList{});
    if (const auto& creating = ItemHooks::instance().creatingMagicWeapon) held->fromMagicWeapon = creating();
    buffs.push_back(held);
  }
  // Also set anew when stacking, so the latest record decides whether the held buff goes away
  // after firing.
  held->distroyAfterEffect =
      buff.trigger == BuffTriggerType::AFTER_ATTACK || buff.trigger == BuffTriggerType::ON_CARD_KILL;
  // The limit changes what getAttackValue() returns, so this has to follow the change to the list.
  if (buff.paramType == BuffParamType::ATTACK_LIMIT) battleLogic().updateAllRolesNextSkill();
  dispatch(BattleEvent::MpHpUpdate, Args{self});
  dispatch(BattleEvent::OnBuffAdded, Args{self, held});
  return held;
}

// Counts down the buffs whose countDownType matches. Poison fires first, so it still works in the
// turn in which its time runs out.
void BaseRoleLogic::updateBuffsEveryTurn(std::int32_t countDownType) {
  const std::shared_ptr<BaseRoleLogic> self = shared_from_this();
  BattleLogic& logic = battleLogic();
  if (const auto poison = getBuff(BuffParamType::POISIONING); poison && poison->baseVo->countDownType == countDownType)
    logic.tryTriggerBuff(BuffTriggerType::None, poison, nullptr, self);
  // Runs backwards so that erasing the current entry does not shift those still to be visited.
  for (std::size_t i = buffs.size(); i-- > 0;) {
    if (i >= buffs.size()) continue;  // a firing above removed buffs behind this index
    const std::shared_ptr<BuffVo> buff = buffs[i];
    // A record with lastTime 0 has no countdown and stays until something else removes it.
    if (buff->baseVo->lastTime == 0 || buff->baseVo->countDownType != countDownType) continue;
    if (--buff->leftTime > 0) continue;
    // Removed before its timeout effect fires, so that effect meets a role that no longer holds
    // the buff; the local pointer keeps it alive. With the extra times cleared it fires once.
    removeBuff(buff);
    if (answers(*buff->baseVo, BuffTriggerType::ON_BUFF_TIMEOUT)) {
      buff->executeExtraTimes = 0;
      logic.tryTriggerBuff(BuffTriggerType::ON_BUFF_TIMEOUT, buff, nullptr, self);
    }
  }
  dispatch(BattleEvent::MpHpUpdate, Args{self});
}

void BaseRoleLogic::tryTriggerBuff(std::int32_t triggerType) {
  if (!getBuffByTrigger(triggerType)) return;  // the scan below copies the list only when a buff may fire
  const std::shared_ptr<BaseRoleLogic> self = shared_from_this();
  BattleLogic& logic = battleLogic();
  // Firing can add or remove buffs, so the loop walks a copy; buffs added meanwhile wait for the
  // next trigger.
  const std::vector<std::shared_ptr<BuffVo>> scanned = buffs;
  for (const auto& buff : scanned) {
    if (!answers(*buff->baseVo, triggerType)) continue;
    if (triggerType == BuffTriggerType::HP_LOWER) {
      const std::int64_t max = hpMax();
      // HP share in ten-thousandths: 40 of 80 HP gives 5000, which meets a triggerValue of 5000.
      // The 64-bit product avoids overflow for large HP.
      const std::int64_t perTenThousand = max == 0 ? 0 : static_cast<std::int64_t>(hp()) * 10000 / max;
      if (perTenThousand > buff->baseVo->triggerValue) return;
      // Taken off before firing, so HP lost through its own effect cannot set it off again.
      removeBuff(buff);
    }
    logic.tryTriggerBuff(triggerType, buff, buff->baseVo, self);
  }
}

// Removes the first buff of the group and no more; without one, no event is sent.
void BaseRoleLogic::clearBuff(std::int32_t groupID) {
  const auto found = std::ranges::find_if(buffs, [&](const auto& b) { return b->baseVo->marshalling == groupID; });
  if (found == buffs.end()) return;
  removeBuff(*found);
  dispatch(BattleEvent::MpHpUpdate, Args{shared_from_this()});
}

void BaseRoleLogic::removeBuff(const std::shared_ptr<BuffVo>& buff) {
  // `buff` may be the very element of the list that is erased: hold it first.
  const std::shared_ptr<BuffVo> removed = buff;
  const auto found = std::ranges::find(buffs, removed);
  if (found == buffs.end()) return;
  // Erased before the event, so listeners see the list without the buff. A buff that is not held
  // ends above without an event.
  buffs.erase(found);
  dispatch(BattleEvent::OnBuffRemoved, Args{shared_from_this(), removed});
}

}  // namespace modules::battle
