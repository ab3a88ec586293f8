// Buff effects on the turn: energy, the draw and cost flags, and the hits counted from the hand.
#include <gtest/gtest.h>

#include "effect_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Each test fires a record for the hero and looks where that effect leaves its result. Energy is
// on the hero's state, the draw and cost flags show through the battle logic's answers, extra hits
// come back in the result of fire, and extra plays are in the logic's extraUseCardNum.
class EffectTurnTest : public EffectFixture {
 protected:
  EffectTurnTest() { hero(50); }
};

TEST_F(EffectTurnTest, AddMpGivesEnergyBeyondTheTurnsEnergy) {
  model.myState->mp = model.myState->mpMax = 3;
  fire(instant(1, P::ADD_MP, {2}), model.myState);
  // 3 + 2 + 4 = 9, well over the max of 3; the record's own 1 would give 6.
  auto held = model.myState->addBuff(buffRecord(2, P::ADD_MP, {1}), 4);
  fire(*held->baseVo, model.myState, held);  // a held one gives its own amount
  EXPECT_EQ(model.myState->mp, 9);
}

TEST_F(EffectTurnTest, ForbiddenDrawAndZeroCostStopsDrawsAndMakesCardsFree) {
  turnWith({1}, {9, 9});
  EventLog updates;
  listen(updates, BattleEvent::UpdateTurnCards);
  fire(instant(1, P::FORBIDDEN_DRAW_ADN_ZERO_COST), model.myState);
  EXPECT_EQ(updates.seen.size(), 1u);
  // Two cards wait in the draw pile, so the refusal cannot come from an empty one.
  EXPECT_FALSE(battle.logic->addTurnCard(1, 0, true));
  // Starts at -1 so that a cost of 0 must have been written by isMPReady.
  std::int32_t cost = -1;
  model.myState->mp = 0;
  EXPECT_TRUE(battle.logic->isMPReady(*model.myCurrentCardList[0], cost));
  EXPECT_EQ(cost, 0);
}

TEST_F(EffectTurnTest, MultiAttackByCardKindCountsTheHandCardsOfTheKind) {
  cardOf(2, CardKind::SKILL);
  turnWith({1, 2, 1, 2, 2});
  BuffBaseVo& vo = instant(1, P::MULTI_ATTACK_BY_CARD_KIND, {CardKind::SKILL, 6});
  vo.magicID = 55;
  const auto result = fire(vo, model.myState);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->extraAttackNum, 3);
  EXPECT_EQ(result->extraAttackValue, 6);
  EXPECT_TRUE(magics.empty());
  turnWith({1});
  // With no card of the kind in hand a result still comes back, carrying zero extra hits.
  ASSERT_TRUE(fire(vo, model.myState));
  EXPECT_EQ(fire(vo, model.myState)->extraAttackNum, 0);
}

TEST_F(EffectTurnTest, ExeMoreTimesNextCardSpendsOneUseAPlayAndMarksItselfToGo) {
  BuffBaseVo& vo = buffRecord(1, P::EXE_MORE_TIMES_NEXT_CARD, {0, 3});
  auto held = model.myState->addBuff(vo, 2);
  fire(vo, model.myState, held);
  // The record's 3 counts all runs of the card, so two are extra.
  EXPECT_EQ(battle.logic->extraUseCardNum, 2);
  EXPECT_EQ(held->leftCount, 1);
  EXPECT_FALSE(held->distroyAfterEffect);
  battle.logic->extraUseCardNum = 0;
  fire(vo, model.myState, held);
  // The last use only marks the instance; it still exists and can be fired again below.
  EXPECT_TRUE(held->distroyAfterEffect);
  battle.logic->extraUseCardNum = 0;
  fire(vo, model.myState, held);  // spent: the play runs once
  EXPECT_EQ(battle.logic->extraUseCardNum, 0);
}

}  // namespace
}  // namespace battletest
