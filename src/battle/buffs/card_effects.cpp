// Draws, discards, copies and consumed cards that need no choice of the player. Draws and discards
// may set one another off without a guard: a discard needs a card in the hand, and the per-frame
// cap on cards added to the hand ends every chain of draws.
#include <algorithm>

#include "battle/battle_logic.h"
#include "battle/battle_vos_extends.h"
#include "battle/buffs/effect_kinds.h"
#include "battle/buffs/effect_support.h"
#include "battle/roles/battle_access.h"

namespace modules::battle {

namespace {
using P = BuffParamType;
using Result = std::shared_ptr<BuffResultVo>;

std::int32_t handSize() { return static_cast<std::int32_t>(battleModel().myCurrentCardList.size()); }

Result moreCard(const BuffFiring& f) {
  battleLogic().addTurnCard(amountOf(f), 0, true);
  return nullptr;
}

Result randomDropCard(const BuffFiring& f) {
  battleLogic().dropTrunCards(paramAt(f.record, 0));
  return nullptr;
}

// New cards of the records v[1], v[2], … by the mode v[0]: to the hand, discarded, or shuffled
// into the draw pile.
Result copyToTurnCard(const BuffFiring& f) {
  constexpr std::int32_t kIntoDrawPile = 1, kDiscarded = 2, kToHand = 3;
  const std::int32_t mode = paramAt(f.record, 0);
  if (mode != kIntoDrawPile && mode != kDiscarded && mode != kToHand) return nullptr;
  BattleLogic& logic = battleLogic();
  CardList made;
  for (std::size_t k = 1; k < paramCount(f.record); ++k) {
    const CardBaseVo* record = cardNamedBy(f.record, paramAt(f.record, k));
    if (!record) continue;
    if (mode == kToHand)
      logic.addTurnCard(1, record->ID, false);
    else
      made.push_back(CardInstVo::create(*record));
  }
  if (mode == kDiscarded) logic.dropTrunSelectedCards(made);
  if (mode == kIntoDrawPile) logic.pushSelectedCardsToDrawList(made, -1);
  return nullptr;
}

// Discards, in hand order, the cards of kind v[0] (v[0] ≥ 1), of any kind but −v[0] (v[0] < 0),
// or all of them (0).
Result dropCardByKind(const BuffFiring& f) {
  const std::int32_t kind = paramAt(f.record, 0);
  const auto matches = [kind](const CardInstVo& card) {
    return kind == 0 || (kind > 0 ? card.kind == kind : card.kind != -kind);
  };
  const CardList& hand = battleModel().myCurrentCardList;
  CardList dropping;
  std::ranges::copy_if(hand, std::back_inserter(dropping), [&](const auto& card) { return matches(*card); });
  for (const auto& card : dropping) {
    // Discard triggers may have moved the card meanwhile: it is discarded only from the hand.
    if (const auto at = std::ranges::find(hand, card); at != hand.end())
      battleLogic().dropTrunCard(static_cast<std::size_t>(at - hand.begin()));
  }
  return nullptr;
}

Result drawCardToCount(const BuffFiring& f) {
  battleLogic().addTurnCard(paramAt(f.record, 0) - handSize(), 0, true);
  return nullptr;
}

// The whole hand is discarded and v[0] + 1 more cards than it held are drawn, or made of card
// v[1] when it is set.
Result dropAndDrawCard(const BuffFiring& f) {
  const std::int32_t held = handSize();
  BattleLogic& logic = battleLogic();
  logic.dropTrunCards(held);
  logic.addTurnCard(held + paramAt(f.record, 0) + 1, paramAt(f.record, 1), true);
  return nullptr;
}

// Draws v[0]; the hero adds the buff v[2] for every drawn card of kind v[1].
Result drawCardAndCreateBuff(const BuffFiring& f) {
  const auto drawn = battleLogic().addTurnCard(paramAt(f.record, 0), 0, true);
  if (!drawn) return nullptr;
  const BattleModel& model = battleModel();
  for (const auto& card : *drawn) {
    if (card->kind != paramAt(f.record, 1)) continue;
    if (const BuffBaseVo* made = buffNamedBy(f.record, paramAt(f.record, 2))) model.myState->addBuff(*made, 0);
  }
  return nullptr;
}

// The card chosen when the buff was made joins the hand as many times as the buff's amount.
Result copySelectToTurnCard(const BuffFiring& f) {
  const auto held = heldInstance(f);
  if (held && !held->waitingSelectCards.empty())
    battleLogic().addTurnCard(held->leftCount, held->waitingSelectCards.front()->ID, true);
  return nullptr;
}

// The hand cards that pass the filter v[0] are consumed; v[1] + 1 more cards than that are drawn,
// or made of card v[2].
Result comsumeAndDrawCard(const BuffFiring& f) {
  CardList consumed;
  std::ranges::copy_if(battleModel().myCurrentCardList, std::back_inserter(consumed), [&](const auto& card) {
    return BattleVosExtends::matchCardKind(card.get(), paramAt(f.record, 0));
  });
  const auto count = static_cast<std::int32_t>(consumed.size());
  BattleLogic& logic = battleLogic();
  logic.comsumeTrunSelectedCards(consumed);
  logic.addTurnCard(count + paramAt(f.record, 1) + 1, paramAt(f.record, 2), true);
  return nullptr;
}
}  // namespace

void registerCardEffects(BuffEffectTable& table) {
  table[P::MORE_CARD] = moreCard;
  table[P::RANDOM_DROP_CARD] = randomDropCard;
  // Copies that are discarded or shuffled away are not added to the hand, so no cap bounds them.
  table[P::COPY_TO_TURN_CARD] = notReentrant(copyToTurnCard);
  table[P::DROP_CARD_BY_KIND] = dropCardByKind;
  table[P::DRAW_CARD_TO_COUNT] = drawCardToCount;
  table[P::DROP_AND_DRAW_CARD] = dropAndDrawCard;
  table[P::DRAW_CARD_AND_CREATE_BUFF] = drawCardAndCreateBuff;
  table[P::COPY_SELECT_TO_TURN_CARD] = copySelectToTurnCard;
  table[P::COMSUME_AND_DRAW_CARD] = comsumeAndDrawCard;
}

}  // namespace modules::battle
