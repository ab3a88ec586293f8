/*
 * Unpacks card choices from events and answers them. A request carries the callback waiting for
 * the cards; the answer functions filter what was picked and then run it. Hand answers change the
 * battle model's current hand, so cards move there, while pile answers work on the list that came
 * with the request.
 */
#include "battle/card_choices.h"

#include <algorithm>

#include "battle/roles/battle_access.h"

namespace modules::battle {

HandCardChoice HandCardChoice::of(const kestrel::basic::EventData& event) {
  return HandCardChoice{event.arg<std::int32_t>(0), event.arg<bool>(1), event.arg<SelectCardsCallback>(2),
                        event.arg<bool>(3), event.arg<std::int32_t>(4)};
}

bool HandCardChoice::asksPlayer(const CardList& hand) const {
  // With count 2 and no upToCount, a hand of 2 asks nothing, while a hand of 3 does.
  return upToCount ? !hand.empty() : count < static_cast<std::int32_t>(hand.size());
}

bool answerUnasked(const HandCardChoice& choice) {
  CardList& hand = battleModel().myCurrentCardList;
  if (choice.asksPlayer(hand)) return false;
  choice.callback(hand);
  return true;
}

void answerHandChoice(const HandCardChoice& choice, CardList chosen) {
  CardList& hand = battleModel().myCurrentCardList;
  std::erase_if(chosen, [&hand](const auto& card) { return std::ranges::find(hand, card) == hand.end(); });
  // The cards leave the hand before the callback runs, so it sees the hand without them.
  for (const auto& card : chosen) std::erase(hand, card);
  choice.callback(chosen);
  if (choice.returnCards) hand.insert(hand.end(), chosen.begin(), chosen.end());
}

PileCardChoice PileCardChoice::of(const kestrel::basic::EventData& event) {
  return PileCardChoice{event.arg<CardList>(0), event.arg<std::int32_t>(1), event.arg<StandardCardViewCallback>(2)};
}

void answerPileChoice(const PileCardChoice& choice, const CardList& picked) {
  CardList taken;
  for (const auto& card : picked) {
    if (static_cast<std::int32_t>(taken.size()) >= choice.count) break;
    if (std::ranges::find(choice.offered, card) != choice.offered.end() && std::ranges::find(taken, card) == taken.end())
      taken.push_back(card);
  }
  choice.callback(taken);
}

CardList firstCards(const CardList& cards, std::int32_t count) {
  // A negative count is raised to 0 before the cast; cast directly, -1 would become a huge size
  // and take the whole list.
  const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), cards.size());
  return CardList(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace modules::battle
