// Energy, a card played again, the turn's draw and cost flags, and the extra hits a card's buff
// gives its play.
#include <algorithm>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

Result addMp(const BuffFiring& f) {
  battleModel().addMp(f.holder, amountOf(f));
  return nullptr;
}

// The card being played runs its hits v[1] times in all; each use spends one of the buff's
// count, and the buff goes with the last.
Result exeMoreTimesNextCard(const BuffFiring& f) {
  const auto held = heldInstance(f);
  if (!held || held->leftCount < 1) return nullptr;
  battleLogic().extraUseCardNum = std::max(0, paramAt(f.record, 1) - 1);
  if (--held->leftCount < 1) held->distroyAfterEffect = true;
  return nullptr;
}

// No more cards join the hand this turn, and every card costs nothing, until the next turn's draw.
Result forbiddenDrawAndZeroCost(const BuffFiring&) {
  BattleModel& model = battleModel();
  model.forbiddenDrawInTurn = true;
  model.zeroCostMPInTurn = true;
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::UpdateTurnCards,
                                                                    kestrel::basic::Args{});
  return nullptr;
}

Result multiHit(std::int32_t extraAttackNum, std::int32_t extraAttackValue) {
  return std::make_shared<BuffResultVo>(BuffResultVo{extraAttackNum, extraAttackValue});
}

Result multiAttack(const BuffFiring& f) {
  return multiHit(battleModel().getDynamicParams(f.record), paramAt(f.record, 2));
}

// One more series of hits per hand card of kind v[0], each hit dealing v[1].
Result multiAttackByCardKind(const BuffFiring& f) {
  const auto sameKind = std::ranges::count_if(battleModel().myCurrentCardList,
                                              [&](const auto& card) { return card->kind == paramAt(f.record, 0); });
  return multiHit(static_cast<std::int32_t>(sameKind), paramAt(f.record, 1));
}
}  // namespace

void registerTurnEffects(BuffEffectTable& table) {
  table[P::ADD_MP] = notReentrant(addMp);
  table[P::EXE_MORE_TIMES_NEXT_CARD] = notReentrant(exeMoreTimesNextCard);
  table[P::FORBIDDEN_DRAW_ADN_ZERO_COST] = notReentrant(forbiddenDrawAndZeroCost);
  table[P::MULTI_ATTACK] = multiAttack;
  table[P::MULTI_ATTACK_BY_CARD_KIND] = multiAttackByCardKind;
}

}  // namespace modules::battle
