// Effects that let the player choose cards: in the hand through "StartSelectDropCard", from the
// discard pile through "ShowStandardCardView", and the cards kept into the next turn.
#include <algorithm>
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/buffs/standard_card_choice.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

// The player discards exactly v[0] cards (the whole hand when it holds no more). The chosen list
// is then the hand itself, into which discard triggers may draw: the cards are taken out of it
// first, so that the walk over them stays valid and the drawn cards stay in the hand.
Result selectDropCard(const BuffFiring& f) {
  requestCardChoice(
      paramAt(f.record, 0), false,
      [](CardList& chosen) {
        if (!ModulesManager::battle) return;
        CardList dropping = std::exchange(chosen, {});
        battleLogic().dropTrunSelectedCards(dropping);
      },
      false, P::SELECT_DROP_CARD);
  return nullptr;
}

// Up to v[0] chosen cards cost nothing and go into the draw pile: at random places (v[1] < 0), on
// top (0) or at the bottom (1).
Result putToDrawList(const BuffFiring& f) {
  const auto pos = static_cast<float>(paramAt(f.record, 1));
  requestCardChoice(
      paramAt(f.record, 0), true,
      [pos](CardList& chosen) {
        if (!ModulesManager::battle) return;
        for (const auto& card : chosen) card->instMpCost = 0;
        battleLogic().pushSelectedCardsToDrawList(chosen, pos);
      },
      false, P::PUT_TO_DRAW_LIST);
  return nullptr;
}

// Up to v[0] cards picked from the discard pile go to the bottom of the draw pile (v[1] ≠ 0) or on
// top (0).
Result selFromDropToDraw(const BuffFiring& f) {
  const BattleModel& model = battleModel();
  if (model.discardList.empty()) return nullptr;
  const bool toBottom = paramAt(f.record, 1) != 0;
  const StandardCardViewCallback picked = [toBottom](const CardList& cards) {
    if (!ModulesManager::battle) return;
    BattleModel& fight = battleModel();
    for (const auto& card : cards) {
      // Only a card still in the discard pile moves: a card is in one pile at a time.
      const auto at = std::ranges::find(fight.discardList, card);
      if (at == fight.discardList.end()) continue;
      fight.discardList.erase(at);
      fight.drawcardList.insert(toBottom ? fight.drawcardList.end() : fight.drawcardList.begin(), card);
    }
  };
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      BattleEvent::ShowStandardCardView,
      kestrel::basic::Args{CardList(model.discardList), paramAt(f.record, 0), picked});
  return nullptr;
}

// At the end of the turn the player keeps up to leftCount cards out of every pile; the end of the
// turn waits for the choice.
void keepCardsAtTurnEnd(const std::shared_ptr<BuffVo>& buff) {
  battleModel().suspending = true;
  requestCardChoice(
      buff->leftCount, true,
      [buff](CardList& chosen) {
        if (!ModulesManager::battle) return;
        buff->waitingSelectCards.insert(buff->waitingSelectCards.end(), chosen.begin(), chosen.end());
        chosen.clear();
        BattleModel& model = battleModel();
        if (model.suspendAction) std::exchange(model.suspendAction, nullptr)();
        model.suspending = false;
      },
      false, P::REMAIN_CARDS_TO_NEXT_TURN);
}

// The kept cards come back to the hand as new cards. Those the hand cannot take now (a forbidden
// draw, the per-frame cap) stay kept for the next firing rather than being lost.
void bringKeptCardsBack(BuffVo& buff) {
  CardList refused;
  for (const auto& card : std::exchange(buff.waitingSelectCards, {}))
    if (!battleLogic().addTurnCard(1, card->ID, true)) refused.push_back(card);
  buff.waitingSelectCards.insert(buff.waitingSelectCards.begin(), refused.begin(), refused.end());
}

Result remainCardsToNextTurn(const BuffFiring& f) {
  const auto held = heldInstance(f);
  if (!held) return nullptr;
  if (f.triggerType == BuffTriggerType::TURN_FINISH)
    keepCardsAtTurnEnd(held);
  else
    bringKeptCardsBack(*held);
  return nullptr;
}
}  // namespace

void registerCardChoiceEffects(BuffEffectTable& table) {
  table[P::SELECT_DROP_CARD] = notReentrant(selectDropCard);
  table[P::PUT_TO_DRAW_LIST] = notReentrant(putToDrawList);
  table[P::SEL_FROM_DROP_TO_DRAW] = notReentrant(selFromDropToDraw);
  table[P::REMAIN_CARDS_TO_NEXT_TURN] = notReentrant(remainCardsToNextTurn);
}

}  // namespace modules::battle
