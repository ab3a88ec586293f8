// The hand's choice mode ("StartSelectDropCard"): a choice that asks nothing takes the whole hand at
// once, a choice of one swaps on a second press, a full choice ignores presses, "up to" confirms with
// none chosen, and a discard's title counts down to its done state; the chosen cards leave the hand
// only through the battle service's answer.
#include "hand_fixture.h"
#include "platform/ui/image.h"

namespace handtest {
namespace {



class HandChoiceTest : public HandFixture {
 protected:
  // A known hand of `kHand` cards.
  HandChoiceTest() {
    CardList cards;
    for (int i = 0; i < kHand; ++i) cards.push_back(newCard([](const CardBaseVo& c) { return c.cost == 1; }));
    holdCards(cards);
  }
  static constexpr int kHand = 4;

  void ask(std::int32_t count, bool upTo, bool returnCards = false, std::int32_t paramType = BuffParamType::SELECT_DROP_CARD) {
    modules::battle::SelectCardsCallback callback = [this](CardList& chosen) {
      answers.push_back(chosen);
      chosen.clear();
    };
    game.dispatchers.global.DispatchEvent(BattleEvent::StartSelectDropCard,
                                          kestrel::basic::Args{count, upTo, callback, returnCards, paramType});
    settle();
  }
  void pressHandCard(std::size_t i) {
    stand.clickAt(screenOfCard(i));
    settle();
  }
  void pressChosen(std::size_t i) {
    stand.clickAt(screenOf(*hand->targetGroup->child(i)->child(0)));
    settle();
  }
  std::size_t chosenCount() const { return hand->targetGroup->childCount(); }
  std::string title() const {
    return hand->gameObject().Find("drop/topTip")->GetComponent<engine::Image>()->sprite->name;
  }
  std::string dropPath() const { return handPath + "/drop"; }
  std::string okPath() const { return handPath + "/drop/btn_ok"; }
  bool okClickable() const { return stand.isInteractable(okPath()); }

  std::vector<CardList> answers;
};

TEST_F(HandChoiceTest, AChoiceOfAsManyCardsAsTheHandHoldsTakesTheWholeHandAtOnce) {
  holdCards({model().myCurrentCardList[0], model().myCurrentCardList[1]});
  const CardList whole = model().myCurrentCardList;
  ask(2, false);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], whole);
  EXPECT_FALSE(stand.isVisible(dropPath())) << "nothing is shown";
  EXPECT_EQ(hand->cardCount(), 0u) << "both cards flew off";
  EXPECT_FALSE(hand->selectMode);
}

TEST_F(HandChoiceTest, AChoiceOfOneSwapsTheChosenCardOnASecondPress) {
  const CardList dealt = model().myCurrentCardList;
  ask(1, false, false, BuffParamType::PUT_TO_DRAW_LIST);
  ASSERT_TRUE(stand.isVisible(dropPath()));
  EXPECT_EQ(title(), "bg_selcard_title_35");
  pressHandCard(0);
  EXPECT_EQ(hand->dropingCards, CardList{dealt[0]});
  EXPECT_TRUE(okClickable());
  pressHandCard(1);  // the hand's second card now is dealt[2]: dealt[0] went back to its place first
  EXPECT_EQ(hand->dropingCards, CardList{dealt[2]});
  EXPECT_EQ(chosenCount(), 1u);
  EXPECT_EQ(hand->cardCount(), 3u);
  stand.click(okPath());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], CardList{dealt[2]});
  EXPECT_EQ(model().myCurrentCardList, (CardList{dealt[0], dealt[1], dealt[3]})) << "the answer took the card";
  EXPECT_EQ(hand->cardCount(), 3u);
  EXPECT_FALSE(stand.isVisible(dropPath()));
}

TEST_F(HandChoiceTest, ADiscardOfTwoCountsDownInItsTitleIgnoresAThirdCardAndConfirmsAtTwo) {
  const CardList dealt = model().myCurrentCardList;
  ask(2, false);
  EXPECT_EQ(title(), "bg_diuqitip_2");
  EXPECT_FALSE(okClickable());
  pressHandCard(0);
  EXPECT_EQ(title(), "bg_diuqitip_2");
  EXPECT_FALSE(okClickable());
  stand.click(okPath());
  EXPECT_TRUE(answers.empty()) << "a confirm with a wrong count is ignored";
  pressHandCard(0);
  EXPECT_EQ(title(), "bg_diuqitip_0");
  EXPECT_TRUE(okClickable());
  pressHandCard(0);
  EXPECT_EQ(chosenCount(), 2u) << "a full choice ignores a further press";
  pressChosen(0);  // put back: dealt[0] returns to the front of the hand
  EXPECT_EQ(hand->dropingCards, CardList{dealt[1]});
  EXPECT_EQ(title(), "bg_diuqitip_2");
  pressHandCard(2);  // the row now is dealt[0], dealt[2], dealt[3]
  stand.click(okPath());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (CardList{dealt[1], dealt[3]}));
  EXPECT_EQ(model().myCurrentCardList, (CardList{dealt[0], dealt[2]}));
  EXPECT_EQ(hand->cardCount(), 2u);
  EXPECT_EQ(chosenCount(), 0u);
}

TEST_F(HandChoiceTest, AnUpToChoiceConfirmsWithNoneChosenAndReturnedCardsComeBackToTheRow) {
  const CardList dealt = model().myCurrentCardList;
  ask(2, true, true, BuffParamType::COPY_SELECT_TO_TURN_CARD);
  EXPECT_TRUE(okClickable()) << "none chosen is a valid answer";
  stand.click(okPath());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].empty());
  EXPECT_EQ(model().myCurrentCardList, dealt);
  EXPECT_EQ(hand->cardCount(), dealt.size());

  // Chosen cards the answer leaves in its list go back to the end of the hand, and of the row.
  modules::battle::SelectCardsCallback keep = [](CardList&) {};
  game.dispatchers.global.DispatchEvent(
      BattleEvent::StartSelectDropCard,
      kestrel::basic::Args{std::int32_t{1}, true, keep, true, std::int32_t{BuffParamType::COPY_SELECT_TO_TURN_CARD}});
  settle();
  pressHandCard(1);
  stand.click(okPath());
  settle();
  EXPECT_EQ(model().myCurrentCardList, (CardList{dealt[0], dealt[2], dealt[3], dealt[1]}));
  ASSERT_EQ(hand->cardCount(), dealt.size());
  EXPECT_EQ(std::any_cast<std::shared_ptr<CardInstVo>>(face(3).data), dealt[1]);
}

}  // namespace
}  // namespace handtest
