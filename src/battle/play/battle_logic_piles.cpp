// Moving cards between the hand and the piles, as plays and effects do.
#include <algorithm>
#include <utility>

#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "platform/random.h"

namespace modules::battle {

namespace {
using kestrel::basic::Args;

kestrel::basic::EventDispatcher& events() { return kestrel::basic::EventDispatcher::globalDispatcher(); }

// Takes the card out before any event or trigger runs, so both find a hand without it. The caller
// must put the returned card into a pile, or the piles lose it.
std::shared_ptr<CardInstVo> takeFromHand(std::size_t index) {
  CardList& hand = battleModel().myCurrentCardList;
  if (index >= hand.size())
    throw std::out_of_range("no card at index " + std::to_string(index) + " of a hand of " +
                            std::to_string(hand.size()));
  std::shared_ptr<CardInstVo> card = std::move(hand[index]);
  hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(index));
  return card;
}

void updateTurnCards() { events().DispatchEvent(BattleEvent::UpdateTurnCards, Args{}); }
}  // namespace

void BattleLogic::forEachCardOfSpecialCost(std::int32_t specialCost, const std::function<void(CardInstVo&)>& change) {
  for (const auto& card : battleModel().getAllCards())
    if (card->specialCost == specialCost) change(*card);
}

void BattleLogic::useTrunCard(std::size_t index) {
  BattleModel& model = battleModel();
  std::shared_ptr<CardInstVo> card = takeFromHand(index);
  (card->consumptionCard != 0 ? model.consumptionList : model.discardList).push_back(card);
  // Acts only on a card whose parameters reset when used. The attack loop counts the play after
  // its hits, so such a card ends each play from the hand with a count of 1.
  card->resetOnUsed();
  model.thisTurnUsedCards.push_back(card);
  // The index is the card's former place; the hand has already closed up behind it.
  events().DispatchEvent(BattleEvent::UseCard, static_cast<int>(index));
  updateTurnCards();
}

void BattleLogic::dropTrunCard(std::size_t index) {
  BattleModel& model = battleModel();
  std::shared_ptr<CardInstVo> card = takeFromHand(index);
  model.discardList.push_back(card);
  events().DispatchEvent(BattleEvent::DropCard, static_cast<int>(index));
  // Outside the player's turn the card is still discarded and onDropCard() still runs; only its
  // own drop buffs stay silent.
  if (model.battleTurnState == BattleTurnState::MY_TURN)
    tryTriggerBuffSpecilTriger(card->skill, BuffTriggerType::ON_DROP_CARD, nullptr, true);
  onDropCard(card);
}

void BattleLogic::dropTrunCards(std::int32_t count) {
  const CardList& hand = battleModel().myCurrentCardList;
  // The hand is read anew on each pass, because a drop trigger may change it. A count of 5 with 3
  // cards in hand stops after 3 when no trigger adds any.
  for (std::int32_t i = 0; i < count && !hand.empty(); ++i)
    dropTrunCard(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hand.size()))));
}

void BattleLogic::dropTrunSelectedCards(CardList& list) {
  BattleModel& model = battleModel();
  // Taken out first: a drop trigger may add cards to this list while it is walked; those stay.
  const CardList dropped = std::exchange(list, {});
  for (const auto& card : dropped) {
    model.discardList.push_back(card);
    if (model.battleTurnState == BattleTurnState::MY_TURN)
      tryTriggerBuffSpecilTriger(card->skill, BuffTriggerType::ON_DROP_CARD, nullptr, true);
    onDropCard(card);
  }
}

void BattleLogic::onDropCard(const std::shared_ptr<CardInstVo>& card) {
  // addBuff() tests this flag for buffs that need a dropped card. It is set after the card's own
  // drop triggers, so a buff added by those sees only earlier drops.
  battleModel().thisTurnDropedCard = true;
  card->resetOnUsed();
  // Comes after the reset, which would otherwise undo a reduction this same drop gives the card.
  // The cost stops at 0.
  forEachCardOfSpecialCost(CardSpecialCost::MINUS1_ON_DROP,
                           [](CardInstVo& each) { each.instMpCost = std::max(0, each.instMpCost - 1); });
  updateTurnCards();
}

void BattleLogic::comsumeTrunSelectedCards(CardList& list) {
  BattleModel& model = battleModel();
  CardList& hand = model.myCurrentCardList;
  const CardList consumed = list;  // the list may be the hand itself, which shrinks below
  for (const auto& card : consumed) {
    model.consumptionList.push_back(card);
    const auto inHand = std::ranges::find(hand, card);
    if (inHand == hand.end()) continue;  // already out of the hand: only consumed
    // Sent before the erase, unlike in useTrunCard(), so here the index still finds the card in
    // the hand.
    events().DispatchEvent(BattleEvent::UseCard, static_cast<int>(inHand - hand.begin()));
    hand.erase(inHand);
  }
  updateTurnCards();
}

// A negative pos means a random place; otherwise pos is a share of the pile. With 10 cards, 0
// inserts at the front, 0.5 at index 5 and 1 at the end. The size is read again for each card, and
// several cards pushed with pos 0 end up in reverse order.
void BattleLogic::pushSelectedCardsToDrawList(CardList& list, float pos) {
  CardList& draw = battleModel().drawcardList;
  for (const auto& card : list) {
    const int size = static_cast<int>(draw.size());
    const int at = pos < 0 ? (size > 0 ? engine::Random::Range(0, size) : 0)
                           : std::clamp(static_cast<int>(pos * static_cast<float>(size)), 0, size);
    draw.insert(draw.begin() + at, card);
  }
  list.clear();
}

}  // namespace modules::battle
