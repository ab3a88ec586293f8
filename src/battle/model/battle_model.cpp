/*
 * Answers questions about the running fight and turns buff records into amounts. The battle flow
 * writes the piles, roles and turn counters, and the functions here mostly read them, so a result
 * depends on when it is asked for. Dynamic amounts in particular need currentAttacker,
 * selectedCard and the turn counters to be set before the call. The shorter getDynamicParams
 * forwards to the longer one and drops the duration.
 */
#include "battle/model/battle_model.h"

#include <algorithm>

#include "battle/battle_event.h"
#include "frame/event_dispatcher.h"
#include "platform/random.h"

namespace modules::battle {

namespace {
// Entry i of a buff's parameters; an entry the record does not hold reads as 0.
std::int32_t param(const BuffBaseVo& buff, std::int32_t i) {
  const auto& values = buff.paramValue;
  return values && i >= 0 && static_cast<std::size_t>(i) < values->size() ? (*values)[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

CardList BattleModel::getAllCards() const {
  CardList all;
  all.reserve(drawcardList.size() + myCurrentCardList.size() + discardList.size());
  // The list is new but shares the card instances, so resetting a card through it changes the one
  // in the pile.
  for (const CardList* pile : {&drawcardList, &myCurrentCardList, &discardList})
    all.insert(all.end(), pile->begin(), pile->end());
  return all;
}

std::int32_t BattleModel::thisTurnUsedAttackCard() const { return getThisTurnUsedCard(CardKind::ATTACK); }

std::int32_t BattleModel::getThisTurnUsedCard(std::int32_t kind) const {
  return static_cast<std::int32_t>(std::count_if(thisTurnUsedCards.begin(), thisTurnUsedCards.end(),
                                                 [kind](const auto& card) { return kind == 0 || card->kind == kind; }));
}

std::shared_ptr<MonsterLogic> BattleModel::getRandomSelTarget() const {
  std::vector<std::shared_ptr<MonsterLogic>> targets;
  std::copy_if(enemyStates.begin(), enemyStates.end(), std::back_inserter(targets),
               [](const auto& monster) { return monster->isValidAttackTarget(); });
  if (targets.empty()) return nullptr;
  // Drawn after filtering, so each valid target is equally likely.
  return targets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))];
}

bool BattleModel::randomSelTarget() {
  std::shared_ptr<MonsterLogic> target = getRandomSelTarget();
  if (!target) return false;
  selectedTarget = std::move(target);
  return true;
}

void BattleModel::addMp(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t v) {
  // Adds without a limit and expects a role; a negative v takes energy away.
  role->mp += v;
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::MpHpUpdate,
                                                                    kestrel::basic::Args{role});
}

std::int32_t BattleModel::getDynamicParams(const BuffBaseVo& buff) const {
  std::int32_t lastTime = 0;
  return getDynamicParams(buff, lastTime);
}

std::int32_t BattleModel::getDynamicParams(const BuffBaseVo& buff, std::int32_t& lastTime) const {
  lastTime = buff.lastTime;
  const std::int32_t k = buff.dynamicParamsIndex;
  // Index -1 makes the duration dynamic and leaves the amount fixed at entry 0. A lastTime of -1
  // with 2 energy spent lasts 2, and one of -2 lasts 3.
  if (k == -1) {
    if (buff.lastTime == -3) lastTime = thisAttackHurt;
    if (buff.lastTime == -2) lastTime = thisTurnleftMp + 1;
    if (buff.lastTime == -1) lastTime = thisTurnleftMp;
    return param(buff, 0);
  }
  if (k == 0) return param(buff, 0);
  const std::int32_t value = param(buff, k);
  // Entry k - 1 selects the rule and entry k is its factor: parameters {-1, 3} with index 1 and 2
  // energy spent give 6.
  switch (param(buff, k - 1)) {
    case -1:
      return thisTurnleftMp * value;
    case -2:
      return value * (thisTurnleftMp + 1);
    case -3:
      // Percentages use integer division: 15 damage at 50 percent gives 7.
      return std::max(0, thisAttackHurt * value / 100);
    case -4:
      // The floor matters when no attack card was played: 0 × 2 - 1 would be -1. Three played
      // cards give 5.
      return std::max(0, thisTurnUsedAttackCard() * value - 1);
    case -5:
      return value * (thisTurnHeroHurtCount + param(buff, 3));
    case -6:
      // Scales with missing HP: 50 of 80 HP left and a factor of 50 give 50 × 30 / 100 = 15.
      return currentAttacker ? value * (currentAttacker->hpMax() - currentAttacker->hp()) / 100 : 0;
    case -7:
      // Entry 1 is an HP threshold and entry 2 a percentage, whatever k is: 50 HP, threshold 20
      // and 50 percent give 15.
      return currentAttacker ? std::max(0, currentAttacker->hp() - param(buff, 1)) * param(buff, 2) / 100 : 0;
    case -8:
      return (selectedCard ? selectedCard->instUsedCountInBattle : 0) + param(buff, 1);
    case -9: {
      std::int32_t held = 0;
      // Sums leftCount over the hero's buffs whose paramType equals entry 1; entry 2 is then the
      // percentage taken of that sum.
      if (myState)
        for (const auto& heroBuff : myState->buffs)
          if (heroBuff->baseVo->paramType == param(buff, 1)) held += heroBuff->leftCount;
      return held * param(buff, 2) / 100;
    }
    default:
      return 0;
  }
}

}  // namespace modules::battle
