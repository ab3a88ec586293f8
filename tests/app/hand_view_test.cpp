// The hand of the battle screen: the magnifier under the pointer and the push of the neighbours, a
// lone card never magnified, the spacing of the row, the glows by energy, press-to-play, the arrow
// of a single-enemy card (a release over no monster plays nothing, over a monster attacks it), the
// highlights of hovered cards and every highlight off once a card has left the hand.
#include <cmath>

#include "battle_view/monster.h"
#include "hand_fixture.h"
#include "platform/time.h"
#include "screens/battle/hand_magnifier.h"

namespace handtest {
namespace {


namespace hand_math = modules::battle::hand;

// Adds a sized hand and two geometry helpers to the booted fight. A card is a node, placed by the
// row, with the face as its child, moved by the magnifier. Comparing the two separates the
// magnifier's push from the row's spacing, and the helpers run frames until the shown positions
// have caught up with the layout.
class HandViewTest : public HandFixture {
 protected:
  // `count` cards of the table in the hand.
  void dealCards(std::size_t count) {
    CardList cards;
    // newCard returns the first matching record of the table, so these are separate instances of
    // the same one-cost card: only their number matters here. It throws when no record fits.
    for (std::size_t i = 0; i < count; ++i) cards.push_back(newCard([](const CardBaseVo& c) { return c.cost == 1; }));
    holdCards(cards);
  }
  GameObject& node(std::size_t i) const { return *face(i).gameObject().parent(); }
  // How far card i's face stands right of its node, in world units.
  float pushOf(std::size_t i) const {
    // Both positions are taken in world space, so the row's own placement cancels out. A negative
    // result means the face was pushed to the left.
    return face(i).transform().position().x - node(i).transform().position().x;
  }
  // The pointer at the row's height, over card i.
  void pointAtCard(std::size_t i) {
    // Aims at the node and not the face, because the face rises when magnified and would move the
    // aim with it.
    const engine::Vector2 at = engine::Camera::main()->worldToScreen(node(i).transform().position().xy());
    pointAt(at);
    settle();
  }
};

TEST_F(HandViewTest, TheCardUnderThePointerIsMagnifiedAndRaisedAndItsNeighboursStepAside) {
  dealCards(5);
  // Both ends and the middle, so the push is checked with neighbours on one side only and on both.
  for (const int g : {0, 2, 4}) {
    SCOPED_TRACE("pointer over card " + std::to_string(g));
    pointAtCard(static_cast<std::size_t>(g));
    // Asserted first, since every expected value below depends on which card is magnified.
    ASSERT_EQ(hand->magnifiedCard(), g);
    for (std::size_t i = 0; i < 5; ++i) {
      const int at = static_cast<int>(i);
      // The push shrinks with distance, and cards to the right get a further 0.5. With the pointer
      // over card 2, cards 0 to 4 are pushed by -0.25, -0.5, 0, 1.0 and 0.75.
      const float expected = at == g ? 0 : at > g ? 0.5f / static_cast<float>(at - g) + 0.5f : 0.5f / static_cast<float>(at - g);
      EXPECT_NEAR(pushOf(i), expected, 1e-3) << "card " << i;
      const float scale = face(i).transform().localScale().x;
      EXPECT_FLOAT_EQ(scale, at == g ? 0.65f : 0.5f) << "card " << i;
      EXPECT_FLOAT_EQ(face(i).transform().localPosition().y, at == g ? -70.0f : -100.0f) << "card " << i;
      // The higher order draws the magnified face over the neighbours it overlaps.
      EXPECT_EQ(face(i).gameObject().GetComponent<engine::Canvas>()->sortingOrder, at == g ? 102 : 101) << "card " << i;
    }
  }
  // Far above the row every weight is near 0: nothing is magnified and nothing steps aside.
  pointAt({960, 40});
  settle();
  // -1 stands for no magnified card; 0 would be the first card of the row.
  EXPECT_EQ(hand->magnifiedCard(), -1);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(pushOf(i), 0, 1e-3) << "card " << i;
}

TEST_F(HandViewTest, ALoneCardIsNeverMagnifiedWhereverThePointerIs) {
  dealCards(1);
  // The first point lies right on the card, where a fuller row would magnify; the other two are
  // near the left and right of the screen.
  for (const engine::Vector2 at : {engine::Camera::main()->worldToScreen(node(0).transform().position().xy()),
                                   engine::Vector2{100, 1000}, engine::Vector2{1800, 900}}) {
    pointAt(at);
    settle();
    EXPECT_EQ(hand->magnifiedCard(), -1) << at.x << "," << at.y;
    EXPECT_FLOAT_EQ(face(0).transform().localScale().x, 0.5f);
  }
}

TEST_F(HandViewTest, CardsStand164ApartWhileTheyFitAndCloserWhenTheRowIsFull) {
  // A row 1000 wide.
  hand->gameObject().rectTransform()->sizeDelta.x = 1000;
  struct Case {
    std::size_t cards;
    float apart;
  };
  // Two cards would have 500 each in a row of 1000, yet stand 164 apart. Ten at 164 would need
  // 1640, so they close up to 1000 / 10 = 100.
  for (const Case c : {Case{2, 164}, Case{10, 100}}) {
    dealCards(c.cards);
    // Node positions are read in the row's own space, so a push of the faces cannot disturb the
    // spacing.
    const auto local = [&](std::size_t i) { return node(i).transform().localPosition().x; };
    for (std::size_t i = 1; i < c.cards; ++i) EXPECT_NEAR(local(i) - local(i - 1), c.apart, 0.01) << c.cards << " cards";
  }
  // The same full row, asked of the spacing function directly, without any scene objects.
  EXPECT_NEAR(hand_math::rowSpacing(1000, 10), 100, 1e-3);
}

TEST_F(HandViewTest, ACardTheHeroCannotPayGlowsRedWithItsCostMarkedAndAPayableOneGreen) {
  // One energy puts the two cards on either side of the limit: cost 2 is out of reach, while cost
  // 1 equals what the hero has and still counts as payable.
  model().myState->mp = 1;
  const auto dear = newCard([](const CardBaseVo& c) { return c.cost == 2; });
  const auto cheap = newCard([](const CardBaseVo& c) { return c.cost == 1; });
  // New cards are appended, so the old count is the index of the dear card and the cheap one
  // follows it. They are added to the view only; the model's hand stays as dealt.
  const std::size_t first = hand->cardCount();
  hand->addCards({dear, cheap});
  game.app.runFrames(2);
  const auto glows = [&](std::size_t i, const char* glow) { return face(i).gameObject().Find(glow)->activeSelf(); };
  EXPECT_TRUE(glows(first, "eff_ui_select_red"));
  EXPECT_FALSE(glows(first, "eff_ui_select"));
  EXPECT_TRUE(face(first).showsUnpayable());
  EXPECT_TRUE(glows(first + 1, "eff_ui_select"));
  EXPECT_FALSE(glows(first + 1, "eff_ui_select_red"));
  EXPECT_FALSE(face(first + 1).showsUnpayable());
}

TEST_F(HandViewTest, PressingACardPlaysItAtOnceAndItFliesOffAndDissolves) {
  const std::size_t self = handCardAiming(SkillTargetEnum::SELF);
  // handCardAiming returns the list's size when nothing matches, so this must hold before the
  // index is used.
  ASSERT_LT(self, model().myCurrentCardList.size()) << "the first hand holds a card on the hero";
  // Keeps its own shared pointer, so the card can still be looked for after it has left the hand.
  const auto played = model().myCurrentCardList[self];
  const std::size_t before = hand->cardCount();
  ASSERT_EQ(before, model().myCurrentCardList.size());
  game.engine.input.injectPointerMove(screenOfCard(self));
  game.app.runFrames(1);
  // The button stays down for a whole frame before the checks, which proves that the press alone
  // plays the card.
  game.engine.input.injectPointerDown();
  game.app.runFrames(1);
  EXPECT_EQ(hand->cardCount(), before - 1) << "played on the press, before any release";
  EXPECT_EQ(std::ranges::find(model().myCurrentCardList, played), model().myCurrentCardList.end());
  game.engine.input.injectPointerUp();
  // The copy flying off dissolves after 0.25 s and is gone after 1 s.
  GameObject* flying = hand->gameObject().parent()->Find(BattleCardView::kNodeName);
  ASSERT_NE(flying, nullptr) << "a copy of the card flies off";
  const engine::Ref<CardUI> burning = flying->GetComponentInChildren<CardUI>(true);
  // typeid ignores the const of `played`, so this checks that the copy's data holds a shared
  // pointer to a card instance, as a hand card's does.
  EXPECT_EQ(burning->data.type(), typeid(played));
  EXPECT_FALSE(burning->gameObject().Find("destroyEffect")->activeSelf());
  // 0.3 s is just past the start of the dissolve; the further second below brings the total to 1.3
  // s, past the copy's removal.
  game.app.advanceSeconds(0.3);
  EXPECT_TRUE(burning->gameObject().Find("destroyEffect")->activeSelf()) << "it dissolves after 0.25 s";
  game.app.advanceSeconds(1);
  EXPECT_EQ(hand->gameObject().parent()->Find(BattleCardView::kNodeName), nullptr);
}

TEST_F(HandViewTest, ASingleEnemyCardAimsWithTheArrowAndAReleaseOverNoMonsterPlaysNothing) {
  const std::size_t strike = handCardAiming(SkillTargetEnum::SINGLE_ENEMY);
  ASSERT_LT(strike, model().myCurrentCardList.size()) << "the first hand holds a card on one enemy";
  const std::size_t before = hand->cardCount();
  stand.dragBetween(screenOfCard(strike), {960, 700});
  // The whole list is compared, so a second report from the same release would fail as well.
  EXPECT_EQ(arrowResults, std::vector<int>{0}) << "released once, attacking nothing";
  EXPECT_FALSE(arrowObject->activeSelf()) << "the arrow closes on release";
  EXPECT_EQ(hand->cardCount(), before) << "nothing was played";
  EXPECT_EQ(model().myCurrentCardList.size(), before);
}

TEST_F(HandViewTest, TheArrowFollowsThePointerOnItsCurveAndAReleaseOverAMonsterAttacksIt) {
  const std::size_t strike = handCardAiming(SkillTargetEnum::SINGLE_ENEMY);
  ASSERT_LT(strike, model().myCurrentCardList.size());
  const auto monster = model().enemyStates.front();
  // The empty root lets this stand look up the monster's body by name at the stage's top level;
  // the fixture's own stand looks under the interface.
  const testsupport::ScreenStand world{game.app, game.engine.render, ""};
  const engine::Vector2 body = world.screenPoint(monster->roleObject->name);
  const std::size_t before = hand->cardCount();
  game.engine.input.injectPointerMove(screenOfCard(strike));
  game.app.runFrames(1);
  game.engine.input.injectPointerDown();
  game.app.runFrames(1);
  ASSERT_TRUE(arrowObject->activeSelf());
  auto* arrow = arrowObject->GetComponent<modules::battle::CardTargetArrow>();
  // Index 21 is the head, which the curve parameter 21 / 22 below relies on.
  ASSERT_EQ(arrow->points.size(), 22u);
  game.engine.input.injectPointerMove(body);
  game.app.runFrames(2);
  // The head sits on the curve at t = 21 / 22 and the beads grow from the card to the head.
  const engine::Vector2 to = arrowObject->transform().InverseTransformPoint(game.engine.input.pointerWorldPosition());
  // curveAt and the points' local positions share the arrow's space, so the pointer is converted
  // to it first. At t of about 0.95 the head stops a little short of the pointer.
  const engine::Vector2 head = arrow->curveAt(to, 21.0f / 22.0f);
  EXPECT_NEAR(arrow->points.back()->transform().localPosition().x, head.x, 0.5);
  EXPECT_NEAR(arrow->points.back()->transform().localPosition().y, head.y, 0.5);
  EXPECT_NEAR(arrow->points.front()->transform().localScale().x, 0.6f, 1e-4);
  EXPECT_GT(arrow->points.back()->transform().localScale().x, 1.5f);
  // The target is already chosen while the button is down; the release then attacks it.
  EXPECT_EQ(model().selectedTarget, monster) << "the body under the pointer is aimed at";
  game.engine.input.injectPointerUp();
  game.app.runFrames(1);
  EXPECT_EQ(arrowResults, std::vector<int>{1});
  EXPECT_FALSE(arrowObject->activeSelf());
  // The attack plays on after the release, so the hand is counted only once it has finished.
  ASSERT_TRUE(game.runUntil([this] { return !model().attacking; }, 600));
  EXPECT_EQ(hand->cardCount(), before - 1);
}

TEST_F(HandViewTest, HoveringAnAllEnemiesCardLightsEveryMonsterAndEveryHighlightGoesOffAfterUseCard) {
  // Serves only to supply an ID; the battle logic below makes the card that is really held.
  const auto sweep = newCard([](const CardBaseVo& c) { return targetOf(c) == SkillTargetEnum::ALL_ENEMIES && c.cost <= 1; });
  // The sweep alone in the hand, so that no other card comes under the pointer once it has gone.
  hand->clearCards();
  model().myCurrentCardList.clear();
  // Going through the logic fills the model's hand and the shown one together, which the size
  // check below confirms.
  modules::battle::battleLogic().addTurnCard(1, sweep->ID, false);
  settle();
  const std::size_t last = hand->cardCount() - 1;
  ASSERT_EQ(model().myCurrentCardList.size(), hand->cardCount());
  pointAt(screenOfCard(last));
  // A monster that never got a report reads as false here, because the map's operator[] inserts
  // that default, so a missing highlight fails too.
  for (const auto& monster : model().enemyStates) EXPECT_TRUE(highlights[monster.get()]) << "every monster lights up";
  EXPECT_FALSE(highlights[model().myState.get()]);
  pointAt({960, 40});
  EXPECT_FALSE(anyHighlighted()) << "leaving the card clears every highlight";

  // The position is worked out again and the card hovered once more, so the highlights are on when
  // it is played.
  pointAt(screenOfCard(last));
  game.engine.input.injectPointerDown();
  game.app.runFrames(1);
  game.engine.input.injectPointerUp();
  ASSERT_TRUE(game.runUntil([this] { return !model().attacking; }, 600));
  // The pointer has not moved since the press, so it is the card's leaving that must clear them.
  EXPECT_FALSE(anyHighlighted()) << "after UseCard every highlight is off";
}

}  // namespace
}  // namespace handtest
