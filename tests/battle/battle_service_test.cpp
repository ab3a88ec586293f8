// The battle service's answers that the scene, the screens and the simulator only call: the hits on
// the monsters on the field, a monster's death, the card choices and the decided fight. No body,
// view or screen takes part.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/card_choices.h"
#include "effect_fixture.h"

namespace battletest {
namespace {

using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;
using modules::battle::BattleTurnState;
using modules::battle::CardList;
using modules::battle::HandCardChoice;
using modules::battle::PileCardChoice;
using ::testing::ElementsAreArray;

// Exercises the battle service without bodies or screens and reads the results from the model and
// the monsters' HP. For a hit, playAllEnemiesCard first puts a card into model.selectedCard, then
// strike sends AttackTarget through the global dispatcher. The choice tests instead call the
// answering functions directly, with a callback that records the cards it is handed, and compare
// those and the hand with the expected IDs.
class BattleServiceTest : public EffectFixture {
 protected:
  BattleServiceTest() { hero(50); }

  // The played card, its skill striking all enemies for `attack`.
  void playAllEnemiesCard(std::int32_t attack) {
    // The reference leads to the stored skill record, so the target set next is what the card
    // finds through skill 500.
    SkillBaseVo& skill = skillRecord(500, {attack});
    skill.target = SkillTargetEnum::ALL_ENEMIES;
    CardBaseVo record = card(9, 1);
    record.skill = 500;
    model.selectedCard = modules::battle::CardInstVo::create(record);
  }
  void strike() { game.dispatchers.global.DispatchEvent(BattleEvent::AttackTarget, 0); }
};

TEST_F(BattleServiceTest, HitReachesTheMonstersOnTheFieldAndOneThatJoinedThisFrameFromTheNext) {
  const auto standing = foe(1, 30);
  const auto dead = foe(2, 30);
  // Marked dead with HP left: the flag, not the HP, must keep the hit away.
  dead->isDead = true;
  const auto joined = foe(3, 30);
  // A monster whose joinedFrame is the current frame is passed over; runFrame below moves the
  // frame count on and makes it a target.
  joined->joinedFrame = engine::Time::frameCount();
  playAllEnemiesCard(6);
  strike();
  EXPECT_EQ(standing->hp(), 24);
  EXPECT_EQ(dead->hp(), 30);
  EXPECT_EQ(joined->hp(), 30) << "it is not on the field yet";
  // One monster was struck for 6; the two that were passed over add nothing.
  EXPECT_EQ(model.thisAttackHurt, 6);
  game.app.runFrame();
  strike();
  EXPECT_EQ(standing->hp(), 18);
  EXPECT_EQ(joined->hp(), 24);
}

TEST_F(BattleServiceTest, KillingHitKillsAMonsterWithoutABodyAndReportsTheDeath) {
  const auto a = foe(1, 4);
  EventLog hurt;
  listen(hurt, BattleEvent::OnRoleHurt);
  playAllEnemiesCard(10);
  strike();
  EXPECT_TRUE(a->isDead);
  EXPECT_EQ(a->hp(), 0);
  // Two reports come for the one hit. The first carries 4, the HP the monster had left, not the 10
  // of the attack.
  ASSERT_EQ(hurt.seen.size(), 2u);
  EXPECT_EQ(hurt.seen[0].arg<int>(1), 4);
  EXPECT_EQ(hurt.seen[1].arg<int>(1), -2);
  EXPECT_EQ(hurt.seen[1].arg<std::shared_ptr<BaseRoleLogic>>(0), std::shared_ptr<BaseRoleLogic>(a));
}

TEST_F(BattleServiceTest, HandChoiceAnswerMovesTheChosenCardsOutAndWhatTheCallbackLeavesBack) {
  const struct {
    const char* name;
    bool returnCards;
    bool callbackTakes;  // the callback takes every card handed to it
    // Positions in the hand {1, 2, 3}. Choosing {2, 0} hands over cards 3 and 1 in that order and
    // leaves card 2.
    std::vector<std::size_t> chosen;
    std::vector<std::int32_t> handed, handAfter;
  } cases[] = {
      {"chosen cards leave the hand", false, false, {2, 0}, {3, 1}, {2}},
      {"returned cards come back at the end", true, false, {0}, {1}, {2, 3, 1}},
      {"a taken card does not come back", true, true, {1}, {2}, {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    turnWith({1, 2, 3});
    CardList chosen;
    // Picked before the answer, which takes cards out of the hand and would shift the positions.
    for (const std::size_t i : c.chosen) chosen.push_back(model.myCurrentCardList[i]);
    std::vector<std::int32_t> handed;
    HandCardChoice choice;
    choice.count = 1;
    choice.upToCount = true;
    choice.returnCards = c.returnCards;
    // The callback may change the list it gets. With returnCards set, whatever it leaves there
    // goes to the end of the hand: card 1 out of {1, 2, 3} gives {2, 3, 1}.
    choice.callback = [&, takes = c.callbackTakes](CardList& cards) {
      handed = idsOf(cards);
      if (takes) cards.clear();
    };
    ASSERT_TRUE(choice.asksPlayer(model.myCurrentCardList));
    modules::battle::answerHandChoice(choice, chosen);
    EXPECT_THAT(handed, ElementsAreArray(c.handed));
    EXPECT_THAT(idsOf(model.myCurrentCardList), ElementsAreArray(c.handAfter));
  }
}

TEST_F(BattleServiceTest, HandChoiceThatAsksNothingIsAnsweredWithTheHandItself) {
  const struct {
    std::int32_t count;
    bool upToCount;
    std::vector<std::int32_t> hand;
    bool asks;
  } cases[] = {{2, false, {1, 2}, false}, {1, false, {1, 2}, true}, {5, true, {}, false}, {5, true, {1}, true}};
  // Exactly 2 out of 2 cards leaves nothing to decide, nor does an empty hand. Up to 5 out of 1
  // card still asks, since the player may take none.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << (c.upToCount ? " up to" : " exactly") << ", hand " << c.hand.size());
    turnWith(c.hand);
    const CardList* handed = nullptr;
    HandCardChoice choice;
    choice.count = c.count;
    choice.upToCount = c.upToCount;
    choice.callback = [&](CardList& cards) { handed = &cards; };
    EXPECT_EQ(modules::battle::answerUnasked(choice), !c.asks);
    // Compares addresses: unasked, the callback gets the live hand, so changes it makes change the
    // hand. If the player must be asked, it has not run and the pointer stays null.
    EXPECT_EQ(handed, c.asks ? nullptr : &model.myCurrentCardList);
  }
}

TEST_F(BattleServiceTest, PileChoiceAnswerHandsOnlyOfferedCardsInPickOrderUpToTheCount) {
  const CardList offered = cards({1, 2, 3});
  const CardList stranger = cards({7});
  std::vector<std::int32_t> handed;
  const PileCardChoice choice{offered, 2, [&](const CardList& picked) { handed = idsOf(picked); }};
  // Card 3 is taken, 7 was not offered, the second 3 is a repeat, 1 is taken, and 2 exceeds the
  // count of 2, giving {3, 1}.
  modules::battle::answerPileChoice(choice, {offered[2], stranger[0], offered[2], offered[0], offered[1]});
  EXPECT_THAT(handed, ElementsAreArray({3, 1}));
  EXPECT_THAT(idsOf(modules::battle::firstCards(offered, 2)), ElementsAreArray({1, 2}));
  // A negative count yields an empty list.
  EXPECT_TRUE(modules::battle::firstCards(offered, -1).empty());
}

TEST_F(BattleServiceTest, FinishedFightIsDecidedLootingAfterAWinAndExitAfterALoss) {
  const struct {
    kestrel::basic::Args values;
    BattleTurnState decided;
  } cases[] = {{{true}, BattleTurnState::LOOTING}, {{false}, BattleTurnState::EXIT}, {{}, BattleTurnState::MY_TURN}};
  for (const auto& c : cases) {
    // Reset for each row, because the row before may have decided the fight. The row without a
    // value must leave the state as set here.
    model.battleTurnState = BattleTurnState::MY_TURN;
    game.dispatchers.global.DispatchEvent(BattleEvent::BattleFinish, c.values);
    EXPECT_EQ(model.battleTurnState, c.decided) << c.values.size();
  }
}

}  // namespace
}  // namespace battletest
