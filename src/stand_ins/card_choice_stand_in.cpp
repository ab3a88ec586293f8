/*
 * Answers a request to choose hand cards at once, without a player. Choices that answerUnasked
 * settles end there; for the rest it takes the first choice.count cards of the current hand list.
 */
#include "stand_ins/card_choice_stand_in.h"

#include "battle/battle_event.h"
#include "battle/card_choices.h"
#include "battle/roles/battle_access.h"
#include "frame/modules_manager.h"

namespace standins {

using modules::battle::BattleEvent;

CardChoiceStandIn::CardChoiceStandIn() {
  hear(BattleEvent::StartSelectDropCard, &CardChoiceStandIn::onHandChoice);
}

// The first cards the choice may take.
void CardChoiceStandIn::onHandChoice(kestrel::basic::EventData& e) {
  // Without a battle module there is no hand to choose from.
  if (!ModulesManager::battle) return;
  const auto choice = modules::battle::HandCardChoice::of(e);
  if (!modules::battle::answerUnasked(choice))
    modules::battle::answerHandChoice(
        choice, modules::battle::firstCards(modules::battle::battleModel().myCurrentCardList, choice.count));
}

}  // namespace standins
