#include "stand_ins/card_choice_stand_in.h"

#include <algorithm>

#include "battle/battle_event.h"
#include "battle/buffs/standard_card_choice.h"
#include "battle/roles/battle_access.h"
#include "frame/modules_manager.h"

namespace standins {

using modules::battle::BattleEvent;

CardChoiceStandIn::CardChoiceStandIn() {
  hear(BattleEvent::StartSelectDropCard, &CardChoiceStandIn::onHandChoice);
  hear(BattleEvent::ShowStandardCardView, &CardChoiceStandIn::onPileChoice);
}

// values (int count, bool upToCount, callback, bool returnCards, int BuffParamType): the first
// `count` hand cards leave the hand for the callback; with returnCards those it leaves come back.
void CardChoiceStandIn::onHandChoice(kestrel::basic::EventData& e) {
  if (!ModulesManager::battle) return;
  modules::battle::CardList& hand = modules::battle::battleModel().myCurrentCardList;
  const auto count = static_cast<std::size_t>(std::max(e.arg<std::int32_t>(0), 0));
  const auto callback = e.arg<modules::battle::SelectCardsCallback>(2);
  const bool returnCards = e.arg<bool>(3);
  const bool shown = e.arg<bool>(1) ? !hand.empty() : count < hand.size();
  if (!shown) {  // nothing to choose: the whole hand is the answer, as the hand view gives it
    callback(hand);
    return;
  }
  modules::battle::CardList chosen(hand.begin(),
                                   hand.begin() + static_cast<std::ptrdiff_t>(std::min(count, hand.size())));
  for (const auto& card : chosen) std::erase(hand, card);
  callback(chosen);
  if (returnCards) hand.insert(hand.end(), chosen.begin(), chosen.end());
}

// values (list of cards, int count, callback): the first `count` cards of the list.
void CardChoiceStandIn::onPileChoice(kestrel::basic::EventData& e) {
  const auto pile = e.arg<modules::battle::CardList>(0);
  const auto count = std::min(static_cast<std::size_t>(std::max(e.arg<std::int32_t>(1), 0)), pile.size());
  e.arg<modules::battle::StandardCardViewCallback>(2)(
      modules::battle::CardList(pile.begin(), pile.begin() + static_cast<std::ptrdiff_t>(count)));
}

}  // namespace standins
