// Buff effects that draw, discard, copy and consume cards without a choice of the player.
#include <gtest/gtest.h>

#include "effect_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Fires card effects at a hand and a draw pile laid out by turnWith, then compares the card IDs in
// each pile. Cards 1, 2 and 3 are an attack, a skill and a curse, so an effect that filters by
// kind can be followed by ID, while 9 marks the cards that come off the draw pile. The drops log
// collects the DropCard events from the start of each test.
class EffectCardTest : public EffectFixture {
 protected:
  EffectCardTest() {
    hero(50);
    cardOf(1, CardKind::ATTACK);
    cardOf(2, CardKind::SKILL);
    cardOf(3, CardKind::CURSE);
    listen(drops, BattleEvent::DropCard);
  }
  EventLog drops;
};

TEST_F(EffectCardTest, DropAndDrawDiscardsTheWholeHandAndDrawsByItsSize) {
  struct Case {
    std::vector<std::int32_t> v;
    std::vector<std::int32_t> hand;  // the hand afterwards
  } cases[] = {
      {{-1, 0}, {9, 9, 9, 9}},       // four discarded, four drawn
      {{1, 0}, {9, 9, 9, 9, 9, 9}},  // two more than were held
      {{-1, 3}, {3, 3, 3, 3}},       // copies of card 3 instead of draws
  };
  for (const Case& c : cases) {
    nextFrame();
    // Eight cards in the draw pile cover the largest draw of six, so the pile never runs out.
    turnWith({1, 2, 1, 2}, {9, 9, 9, 9, 9, 9, 9, 9});
    model.discardList.clear();
    // The first parameter shifts the number drawn: with four held, -1 draws 4 and 1 draws 6. A
    // card ID in the second makes that many copies of the card instead.
    fire(instant(1, P::DROP_AND_DRAW_CARD, c.v), model.myState);
    EXPECT_EQ(idsOf(model.myCurrentCardList), c.hand);
    EXPECT_EQ(model.discardList.size(), 4u);
  }
}

TEST_F(EffectCardTest, DropCardByKindDiscardsMatchingCardsInHandOrder) {
  struct Case {
    std::int32_t kind;
    std::vector<std::int32_t> kept, discarded;
  } cases[] = {
      {CardKind::SKILL, {1, 3, 1}, {2, 2}},
      {-CardKind::SKILL, {2, 2}, {1, 3, 1}},
      {0, {}, {1, 2, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    turnWith({1, 2, 3, 2, 1});
    model.discardList.clear();
    // A positive kind discards the cards of that kind, a negative one everything else, and 0 the
    // whole hand.
    fire(instant(1, P::DROP_CARD_BY_KIND, {c.kind}), model.myState);
    EXPECT_EQ(idsOf(model.myCurrentCardList), c.kept);
    EXPECT_EQ(idsOf(model.discardList), c.discarded);
  }
  EXPECT_TRUE(model.thisTurnDropedCard);
}

TEST_F(EffectCardTest, RandomDropCardDiscardsAtMostTheHand) {
  turnWith({1, 2, 3});
  fire(instant(1, P::RANDOM_DROP_CARD, {2}), model.myState);
  EXPECT_EQ(model.myCurrentCardList.size(), 1u);
  // Only one card is left, so asking for five discards just that one.
  fire(instant(1, P::RANDOM_DROP_CARD, {5}), model.myState);
  EXPECT_TRUE(model.myCurrentCardList.empty());
  // One event per card really discarded: 2 + 1, not 2 + 5.
  EXPECT_EQ(drops.seen.size(), 3u);
}

TEST_F(EffectCardTest, DrawCardToCountFillsTheHandToTheCountAndNoFurther) {
  turnWith({1, 2}, {9, 9, 9, 9});
  fire(instant(1, P::DRAW_CARD_TO_COUNT, {5}), model.myState);
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
  // The hand of five is already above three, so nothing is drawn and nothing is discarded either.
  fire(instant(1, P::DRAW_CARD_TO_COUNT, {3}), model.myState);
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
}

TEST_F(EffectCardTest, MoreCardDrawsItsAmountUnlessDrawingIsForbidden) {
  turnWith({}, {9, 9, 9, 9});
  // The buff is added with an amount of 2 while its record says 1; the two cards drawn show that
  // the held amount counts.
  auto held = model.myState->addBuff(buffRecord(1, P::MORE_CARD, {1}), 2);
  fire(*held->baseVo, model.myState, held);
  EXPECT_EQ(model.myCurrentCardList.size(), 2u);
  model.forbiddenDrawInTurn = true;
  fire(*held->baseVo, model.myState, held);
  EXPECT_EQ(model.myCurrentCardList.size(), 2u);
}

TEST_F(EffectCardTest, DrawCardAndCreateBuffGivesTheHeroABuffPerDrawnCardOfTheKind) {
  turnWith({}, {1, 2, 1, 3});
  buffRecord(5, P::STRENGTH, {2});
  // Draws 1, 2 and 1 in the order of the pile; each of the two attacks gives buff 5, a strength of
  // 2.
  fire(instant(1, P::DRAW_CARD_AND_CREATE_BUFF, {3, CardKind::ATTACK, 5}), model.myState);
  EXPECT_EQ(model.myCurrentCardList.size(), 3u);
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 4);  // two attacks among the three drawn
  model.forbiddenDrawInTurn = true;
  fire(instant(1, P::DRAW_CARD_AND_CREATE_BUFF, {3, CardKind::ATTACK, 5}), model.myState);
  // Nothing could be drawn, so there was no attack to count and the strength stays as it was.
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 4);
}

TEST_F(EffectCardTest, CopyToTurnCardSendsNewCardsWhereItsModeSays) {
  turnWith({}, {9, 9, 9});
  // The first parameter is the mode, 3 for the hand, 2 for the discards and 1 for the draw pile;
  // the others are the card IDs to make.
  fire(instant(1, P::COPY_TO_TURN_CARD, {3, 1, 2}), model.myState);
  EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{1, 2}));
  fire(instant(1, P::COPY_TO_TURN_CARD, {2, 3, 3}), model.myState);
  EXPECT_EQ(idsOf(model.discardList), (std::vector<std::int32_t>{3, 3}));
  EXPECT_TRUE(model.thisTurnDropedCard);  // they arrive as discards
  fire(instant(1, P::COPY_TO_TURN_CARD, {1, 2}), model.myState);
  EXPECT_EQ(model.drawcardList.size(), 4u);
  EXPECT_EQ(std::ranges::count(idsOf(model.drawcardList), 2), 1);
  fire(instant(1, P::COPY_TO_TURN_CARD, {4, 1}), model.myState);
  // Two in the hand, two discarded and four in the draw pile make 8.
  EXPECT_EQ(model.getAllCards().size(), 8u);  // any other mode makes nothing
}

TEST_F(EffectCardTest, ComsumeAndDrawConsumesTheFilteredCardsAndDrawsOneMoreThanThat) {
  turnWith({1, 2, 3, 2}, {9, 9, 9, 9, 9});
  EventLog used;
  listen(used, BattleEvent::UseCard);
  fire(instant(1, P::COMSUME_AND_DRAW_CARD, {CardKind::SKILL, 0, 0}), model.myState);
  EXPECT_EQ(idsOf(model.consumptionList), (std::vector<std::int32_t>{2, 2}));
  // Two skills were consumed, so 2 + 1 = 3 cards are drawn behind the two that stayed.
  EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{1, 3, 9, 9, 9}));
  // Each consumed card is announced as a used card.
  EXPECT_EQ(used.seen.size(), 2u);
}

TEST_F(EffectCardTest, CopySelectToTurnCardAddsCopiesOfTheKeptChoice) {
  turnWith({});
  BuffBaseVo& vo = buffRecord(1, P::COPY_SELECT_TO_TURN_CARD, {1});
  model.waitingSelectCards = cards({2});
  // The amount of 3 is the number of copies made of the chosen card.
  auto held = model.myState->addBuff(vo, 3);
  fire(vo, model.myState, held);
  EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{2, 2, 2}));
  // The copies are made from the buff's own list, so emptying it leaves the second firing nothing
  // to add.
  held->waitingSelectCards.clear();
  fire(vo, model.myState, held);
  EXPECT_EQ(model.myCurrentCardList.size(), 3u);
}

}  // namespace
}  // namespace battletest
