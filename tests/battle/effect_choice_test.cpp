// Buff effects that let the player choose cards: discards, cards put back into the draw pile, and
// cards picked from the discard pile.
#include <gtest/gtest.h>

#include "effect_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Each test sets up a hand and piles, fires one record for the hero and then answers the choice as
// the player would. Choices from the hand reach the fixture's handView and are answered with pick;
// choices from the discard pile arrive as an event whose callback the derived fixture stores. The
// effect moves cards only inside that callback, so the piles are checked after the answer. The
// constructor makes the hero because these tests fire for model.myState.
class EffectChoiceTest : public EffectFixture {
 protected:
  EffectChoiceTest() { hero(50); }
};

TEST_F(EffectChoiceTest, SelectDropCardDiscardsExactlyThePickedCards) {
  turnWith({1, 2, 3, 4});
  fire(instant(1, P::SELECT_DROP_CARD, {2}), model.myState);
  ASSERT_TRUE(handView.open());
  EXPECT_EQ(handView.open()->count, 2);
  EXPECT_FALSE(handView.open()->upToCount);
  EXPECT_FALSE(handView.open()->returnCards);
  EXPECT_EQ(handView.open()->paramType, P::SELECT_DROP_CARD);
  // Indices 1 and 3 are cards 2 and 4. The view takes them out of the hand before the callback
  // runs.
  handView.pick({1, 3});
  EXPECT_EQ(idsOf(model.discardList), (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(model.thisTurnDropedCard);
}

TEST_F(EffectChoiceTest, SelectDropCardTakesTheWholeHandWhenItHoldsNoMore) {
  turnWith({1, 2});
  // A count of 2 is not below the hand of 2, so the view answers at once with the hand itself and
  // removes nothing; emptying the hand is left to the effect.
  fire(instant(1, P::SELECT_DROP_CARD, {2}), model.myState);
  EXPECT_FALSE(handView.open());
  EXPECT_TRUE(model.myCurrentCardList.empty());
  EXPECT_EQ(idsOf(model.discardList), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(EffectChoiceTest, CardsDrawnByDiscardTriggersWhileTheWholeHandIsDiscardedStayInTheHand) {
  turnWith({1, 2}, {9, 9, 9});
  BuffBaseVo& drawOnDrop = buffRecord(2, P::MORE_CARD, {1});
  drawOnDrop.trigger = BuffTriggerType::ON_DROP_CARD;
  model.myState->addBuff(drawOnDrop, 1);
  // Each of the two discards draws a 9 while the hand is still being discarded. Clearing the hand
  // after the triggers would lose those cards.
  fire(instant(1, P::SELECT_DROP_CARD, {2}), model.myState);
  EXPECT_EQ(idsOf(model.discardList), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{9, 9}));  // one drawn per discard
}

TEST_F(EffectChoiceTest, PutToDrawListMakesThePickedCardsFreeAndPutsThemWhereItSays) {
  // Picked cards 1 and 3 go in one after the other: at the front the later one ends up first,
  // giving 3, 1; at the back they keep their order.
  struct Case {
    std::int32_t pos;
    std::vector<std::int32_t> draw;
  } cases[] = {{0, {3, 1, 9, 9}}, {1, {9, 9, 1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    turnWith({1, 2, 3}, {9, 9});
    fire(instant(1, P::PUT_TO_DRAW_LIST, {2, c.pos}), model.myState);
    ASSERT_TRUE(handView.open());
    EXPECT_TRUE(handView.open()->upToCount);
    handView.pick({0, 2});
    EXPECT_EQ(idsOf(model.drawcardList), c.draw);
    EXPECT_EQ(idsOf(model.myCurrentCardList), (std::vector<std::int32_t>{2}));
    for (const auto& card : model.drawcardList) {
      if (card->ID != 9) {
        EXPECT_EQ(card->instMpCost, 0);
      }
    }
  }
}

TEST_F(EffectChoiceTest, PutToDrawListWithAnEmptyHandAsksNothing) {
  turnWith({}, {9});
  // The view also answers an empty hand at once, so this holds whether or not a request was sent.
  fire(instant(1, P::PUT_TO_DRAW_LIST, {2, -1}), model.myState);
  EXPECT_FALSE(handView.open());
  EXPECT_EQ(model.drawcardList.size(), 1u);
}

class SelFromDropToDrawTest : public EffectChoiceTest {
 protected:
  SelFromDropToDrawTest() {
    game.dispatchers.global.AddEventListener(BattleEvent::ShowStandardCardView,
                                             kestrel::basic::Listener::of(this, &SelFromDropToDrawTest::onShow));
  }
  void onShow(kestrel::basic::EventData& e) {
    shown = e.arg<CardList>(0);
    count = e.arg<std::int32_t>(1);
    callback = e.arg<StandardCardViewCallback>(2);
  }
  // Empty until the first event, which is how a test sees that nothing was asked.
  std::optional<CardList> shown;
  std::int32_t count = 0;
  StandardCardViewCallback callback;
};

TEST_F(SelFromDropToDrawTest, PickedDiscardsGoOnTopOrToTheBottomOfTheDrawPile) {
  struct Case {
    std::int32_t bottom;
    std::vector<std::int32_t> draw;
  } cases[] = {{0, {3, 1, 9}}, {1, {9, 1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    turnWith({}, {9});
    model.discardList = cards({1, 2, 3});
    fire(instant(1, P::SEL_FROM_DROP_TO_DRAW, {2, c.bottom}), model.myState);
    ASSERT_TRUE(shown);
    EXPECT_EQ(idsOf(*shown), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(count, 2);
    // The callback gets the shown instances themselves. Nothing has left the discard pile yet, so
    // the effect must take them out, leaving card 2.
    callback(CardList{(*shown)[0], (*shown)[2]});
    EXPECT_EQ(idsOf(model.drawcardList), c.draw);
    EXPECT_EQ(idsOf(model.discardList), (std::vector<std::int32_t>{2}));
  }
}

TEST_F(SelFromDropToDrawTest, NothingIsAskedWithAnEmptyDiscardPileAndOnlyDiscardsMove) {
  turnWith({1});
  fire(instant(1, P::SEL_FROM_DROP_TO_DRAW, {1, 0}), model.myState);
  EXPECT_FALSE(shown);
  model.discardList = cards({2});
  // A single discard for a count of one still opens the view, unlike a hand choice of that size.
  fire(instant(1, P::SEL_FROM_DROP_TO_DRAW, {1, 0}), model.myState);
  ASSERT_TRUE(shown);
  callback(CardList{model.myCurrentCardList[0]});  // a card that is not in the discard pile
  EXPECT_TRUE(model.drawcardList.empty());
  EXPECT_EQ(model.myCurrentCardList.size(), 1u);
}

}  // namespace
}  // namespace battletest
