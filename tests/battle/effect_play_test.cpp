// Buff effects seen through a whole fight: a card played again, extra hits with their own damage,
// and cards kept over the end of the turn.
#include <gtest/gtest.h>

#include "effect_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

class EffectPlayTest : public EffectFight {
 protected:
  EffectPlayTest() {
    monsterRecord(1, 100, 200);
    skillRecord(200, {});  // the monster's action does nothing
    fightOf({1});
    listen(hurts, BattleEvent::OnRoleHurt);
  }
  // A deck of that many cards 10, 11, … of a single-target skill dealing `attack` once.
  SkillBaseVo& deckOf(std::int32_t size, std::int32_t attack) {
    SkillBaseVo& skill = skillRecord(100, {attack});
    skill.target = SkillTargetEnum::SINGLE_ENEMY;
    skill.attackNum = 1;
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < size; ++i) ids.push_back(cardRecord(10 + i, 100, 0).ID);
    deck(ids);
    return skill;
  }
  std::vector<int> monsterHits() const {
    std::vector<int> out;
    for (const auto& e : hurts.seen)
      if (std::dynamic_pointer_cast<MonsterLogic>(e.arg<std::shared_ptr<BaseRoleLogic>>(0)))
        out.push_back(e.arg<int>(1));
    return out;
  }
  EventLog hurts;
};

TEST_F(EffectPlayTest, MultiAttackAddsHitsThatDealItsValueAfterTheFirstComputedOne) {
  SkillBaseVo& skill = deckOf(5, 3);
  BuffBaseVo& flurry = instant(30, P::MULTI_ATTACK, {2, 0, 5});
  flurry.magicID = 77;
  skill.buff = std::vector<std::int32_t>{30};
  skill.buffTarget = std::vector<std::int32_t>{0};
  startFight();
  play(0, model.enemyStates[0]);
  EXPECT_EQ(monsterHits(), (std::vector<int>{3, 5, 5}));
  EXPECT_EQ(std::ranges::count(magics, 77), 0);  // a multi-hit result shows no effect of its own
}

TEST_F(EffectPlayTest, ExeMoreTimesNextCardRunsOneCardsHitsTwiceAndThenLeaves) {
  deckOf(5, 3);
  BuffBaseVo& again = buffRecord(31, P::EXE_MORE_TIMES_NEXT_CARD, {0, 2});
  again.trigger = BuffTriggerType::ON_USE_CARD;
  startFight();
  model.myState->addBuff(again, 1);
  play(0, model.enemyStates[0]);
  EXPECT_EQ(monsterHits(), (std::vector<int>{3, 3}));
  EXPECT_FALSE(model.myState->getBuff(P::EXE_MORE_TIMES_NEXT_CARD));
  hurts.seen.clear();
  play(0, model.enemyStates[0]);
  EXPECT_EQ(monsterHits(), (std::vector<int>{3}));
}

TEST_F(EffectPlayTest, CopySelectToTurnCardAsksForACardAndCopiesItAtTheEndOfTheSameHit) {
  deckOf(5, 3);
  SkillBaseVo& echo = skillRecord(101, {}, {33});
  echo.target = SkillTargetEnum::SELF;
  echo.buffTarget = std::vector<std::int32_t>{0};
  buffRecord(33, P::COPY_SELECT_TO_TURN_CARD, {2}).trigger = BuffTriggerType::AFTER_ATTACK;
  cardRecord(20, 101, 0, CardKind::SKILL);
  startFight();
  // Plays a new echo card and answers its choice with the hand cards at those indices.
  const auto playEcho = [this](std::vector<std::size_t> picks) {
    const auto echoCard = CardInstVo::create(BaseData::CardBaseMap[20]);
    model.myCurrentCardList.push_back(echoCard);
    bool immediate = false;
    battle.logic->useCardForFight(echoCard, {}, immediate);
    ASSERT_TRUE(stepUntil([this] { return handView.open().has_value(); }, 5));
    EXPECT_EQ(handView.open()->count, 1);
    EXPECT_TRUE(handView.open()->upToCount);
    EXPECT_TRUE(handView.open()->returnCards);
    EXPECT_EQ(handView.open()->paramType, P::COPY_SELECT_TO_TURN_CARD);
    handView.pick(std::move(picks));
    ASSERT_TRUE(stepUntil([this] { return !model.attacking; }, 5));
  };

  const std::int32_t picked = model.myCurrentCardList[1]->ID;
  playEcho({1});
  EXPECT_EQ(model.myCurrentCardList.size(), 7u);  // the picked card came back, two copies joined it
  EXPECT_EQ(std::ranges::count(idsOf(model.myCurrentCardList), picked), 3);
  EXPECT_FALSE(model.myState->getBuff(P::COPY_SELECT_TO_TURN_CARD));  // fired at the end of the hit and gone

  playEcho({});  // nothing chosen: no buff, no copies
  EXPECT_EQ(model.myCurrentCardList.size(), 7u);
  EXPECT_FALSE(model.myState->getBuff(P::COPY_SELECT_TO_TURN_CARD));
}

TEST_F(EffectPlayTest, RemainCardsToNextTurnKeepsTwoCardsOverTheEndOfTheTurn) {
  deckOf(10, 1);
  BuffBaseVo& keep = buffRecord(32, P::REMAIN_CARDS_TO_NEXT_TURN, {});
  keep.trigger = BuffTriggerType::TURN_FINISH;
  keep.trigger2 = BuffTriggerType::TURN_START;
  startFight();
  model.myState->addBuff(keep, 2);
  const CardList firstHand = model.myCurrentCardList;
  ASSERT_EQ(firstHand.size(), 5u);

  battle.logic->finishTurn();
  ASSERT_TRUE(handView.open());
  EXPECT_EQ(handView.open()->count, 2);
  EXPECT_TRUE(handView.open()->upToCount);
  EXPECT_EQ(handView.open()->paramType, P::REMAIN_CARDS_TO_NEXT_TURN);
  stepSeconds(5);
  EXPECT_EQ(model.battleTurnState, BattleTurnState::MY_TURN);  // the end of the turn waits for the choice
  EXPECT_TRUE(model.suspending);

  handView.pick({1, 3});
  EXPECT_FALSE(model.suspending);
  EXPECT_FALSE(model.suspendAction);
  EXPECT_EQ(model.battleTurnState, BattleTurnState::ENEMY_TURN);
  EXPECT_EQ(model.discardList.size(), 3u);  // the kept two are in no pile
  const std::vector<std::int32_t> kept{firstHand[1]->ID, firstHand[3]->ID};

  // The kept cards come back when the next turn starts; the five of its draw follow them.
  ASSERT_TRUE(stepUntil([this] { return model.myCurrentCardList.size() == 7; }, 60));
  EXPECT_EQ(idsOf(CardList(model.myCurrentCardList.begin(), model.myCurrentCardList.begin() + 2)), kept);
  EXPECT_NE(model.myCurrentCardList[0], firstHand[1]);  // new instances of the kept cards
  EXPECT_TRUE(model.myState->getBuff(P::REMAIN_CARDS_TO_NEXT_TURN)->waitingSelectCards.empty());
}

TEST_F(EffectPlayTest, KeptCardsTheHandCannotTakeStayKeptForTheNextFiring) {
  deckOf(10, 1);
  BuffBaseVo& keep = buffRecord(32, P::REMAIN_CARDS_TO_NEXT_TURN, {});
  keep.trigger = BuffTriggerType::TURN_START;
  startFight();
  auto held = model.myState->addBuff(keep, 2);
  held->waitingSelectCards = cards({10});
  model.forbiddenDrawInTurn = true;
  fire(keep, model.myState, held, BuffTriggerType::TURN_START);
  EXPECT_EQ(idsOf(held->waitingSelectCards), (std::vector<std::int32_t>{10}));
  model.forbiddenDrawInTurn = false;
  const std::size_t before = model.myCurrentCardList.size();
  fire(keep, model.myState, held, BuffTriggerType::TURN_START);
  EXPECT_TRUE(held->waitingSelectCards.empty());
  EXPECT_EQ(model.myCurrentCardList.size(), before + 1);
}

}  // namespace
}  // namespace battletest
