#pragma once
// The answers to the card choices the rules ask the player for. Whoever shows a choice (the hand
// view, the standard card choice view, the simulator, a test) picks the cards and calls the answer
// here; only the answer moves cards.
#include <cstdint>
#include <vector>

#include "battle/buffs/standard_card_choice.h"
#include "battle/model/battle_model.h"
#include "frame/event_data.h"

namespace modules::battle {

// A choice in the hand: "StartSelectDropCard" values (int count, bool upToCount, callback,
// bool returnCards, int BuffParamType).
struct HandCardChoice {
  std::int32_t count = 0;
  bool upToCount = false;  // any number up to count, else exactly count
  SelectCardsCallback callback;
  bool returnCards = false;  // the chosen cards the callback leaves in its list go back into the hand
  std::int32_t paramType = 0;

  static HandCardChoice of(const kestrel::basic::EventData& event);
  // Whether the player has anything to choose: some hand card with upToCount, more hand cards than
  // count without. A choice that asks nothing is answered with the whole hand.
  bool asksPlayer(const CardList& hand) const;
};

// A choice that asks the player nothing is answered at once, as the hand view does, with the hand
// itself; true when it was.
bool answerUnasked(const HandCardChoice& choice);
// The chosen cards (those still in the hand) leave the hand for the callback; with returnCards
// those it leaves in the list come back at the end of the hand.
void answerHandChoice(const HandCardChoice& choice, CardList chosen);

// A choice from a list of cards: "ShowStandardCardView" values (cards, int count, callback).
struct PileCardChoice {
  CardList offered;
  std::int32_t count = 0;  // the most cards that may be picked
  StandardCardViewCallback callback;

  static PileCardChoice of(const kestrel::basic::EventData& event);
};

// The callback gets the picked cards that were offered, in the order picked, at most count of them.
void answerPileChoice(const PileCardChoice& choice, const CardList& picked);

// The first `count` cards of the list (all of them when it holds fewer; none for count < 1).
CardList firstCards(const CardList& cards, std::int32_t count);

}  // namespace modules::battle
