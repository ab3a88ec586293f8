// The life of a fight: set-up, the rhythm of the turns, the draw and the reshuffle, the monsters'
// phase, victory and defeat, leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/battle_event.h"
#include "fight_stand.h"
#include "platform/random.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Runs whole fights without a screen and checks what the game does in game time. A test first
// writes monster, card and skill records, a layout and a deck, because startFight loads the fight
// from them and returns once the first hand is drawn. From there endTurn, play or plain stepping
// moves the fight on, and the checks read the shared model, the hero's HP in topInfo and the
// outcomes that the stand collects. Where the rhythm matters, a Timeline subscribed beforehand
// stamps the events as they are dispatched.
class FightFlowTest : public FightStand {
 protected:
  FightFlowTest() {
    // gtest builds a fresh fixture for each test, so these three records are written anew before
    // each body and a test may change them freely.
    skillRecord(100, {4}).target = SkillTargetEnum::SINGLE_ENEMY;  // strike for 4
    skillRecord(200, {});                                          // a monster that only watches
    // One act of this monster costs the hero 2 * 5 = 10 HP, in two separate hurt events; the
    // timing and HP figures below rest on that.
    skillRecord(201, {5}).attackNum = 2;                           // a monster that hits 5 twice
  }
  // Game time of every dispatch of the named events.
  struct Timeline {
    // Kept in order of dispatch, with all the recorded names mixed; at() picks one name out.
    std::vector<std::pair<std::string, double>> seen;
    void on(kestrel::basic::EventData& e) { seen.emplace_back(e.eventType, engine::Time::time()); }
    // Gives an empty list for an event that never came, so callers assert the size before using []
    // or go through .at(0), which throws.
    std::vector<double> at(const std::string& name) const {
      std::vector<double> times;
      for (const auto& [event, t] : seen)
        if (event == name) times.push_back(t);
      return times;
    }
  };
  // The listener gets the address of the timeline, which therefore has to stay in place while
  // events are dispatched. Dispatches before this call are not stamped, so where a test calls it
  // decides which turn it sees.
  void record(Timeline& line, std::initializer_list<const char*> names) {
    for (const char* name : names)
      game.dispatchers.global.AddEventListener(name, kestrel::basic::Listener::of(&line, &Timeline::on));
  }
  // A hero of 7 HP ends the first turn against a monster using `skill` (by default: 5, twice).
  void loseTheFirstTurn(std::int32_t skill = 201) {
    // With skill 201 the first blow takes 7 HP to 2 and the second one kills, so the fight is lost
    // within the monster's first act.
    monsterRecord(1, 50, skill);
    fightOf({1});
    cardRecord(10, 100);
    deck({10, 10, 10, 10, 10});
    topInfo.model->hp = 7;
    startFight();
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // check the outcomes again before relying on the defeat.
    ASSERT_TRUE(endTurn(20));
  }
  // Card instances are shared pointers, so piles are compared through their record IDs, which
  // keeps both content and order.
  static std::vector<std::int32_t> ids(const CardList& cards) {
    std::vector<std::int32_t> out;
    for (const auto& c : cards) out.push_back(c->ID);
    return out;
  }
};

// Waits end on a frame boundary, so the timings below are compared with a tolerance of a few
// frames, wider for events that come after more waits.
constexpr double kFrame = 1.0 / 60;

TEST_F(FightFlowTest, AFightIsSetUpAndItsFirstTurnComesInItsRhythm) {
  monsterRecord(1, 20, 200);
  monsterRecord(2, 30, 200);
  fightOf({1, 2});
  // Seven cards for a hand of five leave two in the draw pile, which tells a drawn hand from a
  // merely copied deck.
  for (int id = 10; id < 17; ++id) cardRecord(id, 100);
  deck({10, 11, 12, 13, 14, 15, 16});
  Timeline line;
  record(line, {BattleEvent::BattleStart, BattleEvent::BattleStartAfterRolesInit, BattleEvent::MyTurnStart,
                BattleEvent::AddMyTurnCards, BattleEvent::CreateEnemy});
  const double t0 = engine::Time::time();
  startFight();
  ASSERT_EQ(line.at(BattleEvent::BattleStart).size(), 1u);
  // Later times are measured from this event and not from t0, because the loading before it takes
  // a varying number of frames.
  const double start = line.at(BattleEvent::BattleStart)[0];
  EXPECT_LT(start - t0, 0.2);  // the panel and the pack take a few frames
  EXPECT_NEAR(line.at(BattleEvent::BattleStartAfterRolesInit).at(0) - start, 1.5, 2 * kFrame);
  EXPECT_NEAR(line.at(BattleEvent::MyTurnStart).at(0) - start, 1.5, 2 * kFrame);
  // The cards come 2 s after the turn itself starts: 1.5 + 2.0 = 3.5.
  EXPECT_NEAR(line.at(BattleEvent::AddMyTurnCards).at(0) - start, 3.5, 3 * kFrame);
  EXPECT_EQ(line.at(BattleEvent::CreateEnemy).size(), 2u);
  ASSERT_EQ(model.enemyStates.size(), 2u);
  EXPECT_EQ(model.enemyStates[0]->hp(), 20);
  EXPECT_EQ(model.enemyStates[1]->monsterID, 2);
  EXPECT_TRUE(model.enemyStates[0]->roleObject);
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
  EXPECT_EQ(model.drawcardList.size(), 2u);
  // The stand's role record gives a power of 3, and the turn starts with all of it.
  EXPECT_EQ(model.myState->mp, 3);
  EXPECT_EQ(model.battleTurnState, BattleTurnState::MY_TURN);
}

TEST_F(FightFlowTest, TwelveCardsLastTwoTurnsAndTheThirdReshufflesBeneathTheTwoLeft) {
  monsterRecord(1, 20, 200);
  fightOf({1});
  std::vector<std::int32_t> cards;
  for (int id = 10; id < 22; ++id) {
    cardRecord(id, 100);
    cards.push_back(id);
  }
  deck(cards);
  startFight();
  // 12 cards less a hand of 5 leave 7; the second turn takes 5 more and leaves 2, with the first
  // hand in the discard pile.
  EXPECT_EQ(model.drawcardList.size(), 7u);
  ASSERT_TRUE(endTurn());
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
  EXPECT_EQ(model.drawcardList.size(), 2u);
  EXPECT_EQ(model.discardList.size(), 5u);
  // Has to be read before the next endTurn, which draws these two cards away.
  const std::vector<std::int32_t> lastTwo = ids(model.drawcardList);
  ASSERT_TRUE(endTurn());
  const std::vector<std::int32_t> hand = ids(model.myCurrentCardList);
  ASSERT_EQ(hand.size(), 5u);
  // The third hand takes the two old cards first and then three of the ten reshuffled ones, so 10
  // - 3 = 7 stay in the draw pile. Were the reshuffled cards put on top, the hand would not begin
  // with lastTwo.
  EXPECT_EQ(std::vector<std::int32_t>(hand.begin(), hand.begin() + 2), lastTwo);
  EXPECT_EQ(model.drawcardList.size() + model.discardList.size(), 7u);
  EXPECT_TRUE(model.discardList.empty());
}

TEST_F(FightFlowTest, InherentCardsAreInTheFirstHand) {
  monsterRecord(1, 20, 200);
  fightOf({1});
  std::vector<std::int32_t> cards;
  for (int id = 10; id < 22; ++id) {
    cardRecord(id, 100).inherent = id % 4 == 0 ? 1 : 0;  // 12, 16, 20
    cards.push_back(id);
  }
  deck(cards);
  // A plain shuffle of 12 cards puts these three on top once in 220 times, so twenty seeds in a
  // row rule out luck.
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    // No fight is started here: rebuilding the draw pile is enough, and it is done again from each
    // seed.
    battle.logic->refreshDrawcard();
    const std::vector<std::int32_t> top = ids(CardList(model.drawcardList.begin(), model.drawcardList.begin() + 3));
    EXPECT_TRUE(std::ranges::all_of(top, [](std::int32_t id) { return id % 4 == 0; })) << "seed " << seed;
  }
}

TEST_F(FightFlowTest, CardsJoiningTheHandAreCappedPerFrameAndByTheForbiddenFlag) {
  monsterRecord(1, 20, 200);
  fightOf({1});
  std::vector<std::int32_t> cards(40, 10);
  cardRecord(10, 100);
  cardRecord(99, 100);
  deck(cards);
  startFight();
  const std::size_t hand = model.myCurrentCardList.size();
  // Two calls of ten pass within one frame and the eleven after them are refused. The refusal is
  // whole, as the hand has grown by exactly 20 and not by a part of the eleven.
  EXPECT_EQ(battle.logic->addTurnCard(10, 0, true)->size(), 10u);
  EXPECT_EQ(battle.logic->addTurnCard(10, 99, true)->size(), 10u);
  EXPECT_FALSE(battle.logic->addTurnCard(11, 0, true));
  EXPECT_EQ(model.myCurrentCardList.size(), hand + 20);
  EXPECT_EQ(model.myCurrentCardList.back()->ID, 99);
  game.app.runFrame();
  // The same eleven pass here, so it was the running count of the frame that refused them before
  // and not the size of the request.
  EXPECT_EQ(battle.logic->addTurnCard(11, 99, true)->size(), 11u);  // a new frame, a new count
  EXPECT_FALSE(battle.logic->addTurnCard(0, 99, true));
  // Another frame clears the count again, so the refusal below can come from the flag alone.
  game.app.runFrame();
  model.forbiddenDrawInTurn = true;
  EXPECT_FALSE(battle.logic->addTurnCard(1, 99, true));
}

TEST_F(FightFlowTest, TheMonstersActOneAfterTheOtherInTheirRhythmAndTheTurnComesBack) {
  monsterRecord(1, 20, 201);
  monsterRecord(2, 20, 201);
  fightOf({1, 2});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  startFight();
  // Recording starts after startFight, so the first MyTurnStart seen is the turn coming back and
  // not the opening one.
  Timeline line;
  record(line,
         {BattleEvent::EnimyTurnStart, BattleEvent::RoleActStart, BattleEvent::OnRoleHurt, BattleEvent::MyTurnStart});
  const double t0 = engine::Time::time();
  ASSERT_TRUE(endTurn());
  // A monster's first hit lands 1.0 s after its act starts and its second 0.4 s later: 2.0 gives
  // 3.0 and 3.4. The next monster follows 3.4 s after the first, at 5.4, and the hero's turn
  // another 3.4 s on, at 8.8.
  const std::vector<double> expectedActs = {2.0, 5.4}, expectedHurts = {3.0, 3.4, 6.4, 6.8};
  ASSERT_EQ(line.at(BattleEvent::RoleActStart).size(), 2u);
  ASSERT_EQ(line.at(BattleEvent::OnRoleHurt).size(), 4u);
  EXPECT_NEAR(line.at(BattleEvent::EnimyTurnStart).at(0) - t0, 0, kFrame);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_NEAR(line.at(BattleEvent::RoleActStart)[i] - t0, expectedActs[i], 4 * kFrame) << "act " << i;
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(line.at(BattleEvent::OnRoleHurt)[i] - t0, expectedHurts[i], 6 * kFrame) << "hit " << i;
  EXPECT_NEAR(line.at(BattleEvent::MyTurnStart).at(0) - t0, 8.8, 8 * kFrame);
  EXPECT_EQ(topInfo.model->hp, 40);  // four hits of 5
  EXPECT_EQ(model.myState->mp, 3);
  // Cards only move between the three piles, so their sum stays at the deck's five wherever each
  // one lies.
  EXPECT_TRUE(model.discardList.size() + model.drawcardList.size() + model.myCurrentCardList.size() == 5u);
}

TEST_F(FightFlowTest, AMonsterKilledByPoisonAtThePhaseStartDoesNotAct) {
  monsterRecord(1, 2, 201);
  monsterRecord(2, 20, 200);
  fightOf({1, 2});
  BuffBaseVo& venom = buffRecord(50, BuffParamType::POISIONING);
  venom.lastTime = 3;
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  startFight();
  // The buff can be added only now, since the monsters are made when the fight loads.
  model.enemyStates[0]->addBuff(venom, 0);
  Timeline line;
  record(line, {BattleEvent::RoleActStart});
  ASSERT_TRUE(endTurn());
  EXPECT_TRUE(model.enemyStates[0]->isDead);
  ASSERT_EQ(line.seen.size(), 1u);  // only the watcher
  // The event count does not tell which monster acted. The untouched 60 HP does, since the
  // poisoned one would have taken 10.
  EXPECT_EQ(topInfo.model->hp, 60);
}

TEST_F(FightFlowTest, KillingTheLastRealMonsterWinsTwoSecondsLaterEvenWithAGhostLeft) {
  monsterRecord(1, 4, 200);
  monsterRecord(2, 50, 200, MonsterType::GHOST);
  fightOf({1, 2});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  startFight();
  play(0, model.enemyStates[0]);
  EXPECT_TRUE(model.enemyStates[0]->isDead);
  // Stamped after play has stepped through the card's hits, so somewhat later than the death
  // itself; hence the wide tolerance of half a second.
  const double killed = engine::Time::time();
  ASSERT_TRUE(stepUntil([this] { return finished(); }, 5));
  EXPECT_NEAR(engine::Time::time() - killed, 2.0, 0.5);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_TRUE(model.allEnmDead);
  EXPECT_TRUE(model.myCurrentCardList.empty());  // the hand went to the discard pile
  // The played card and the four left in the hand: 1 + 4 = 5.
  EXPECT_EQ(model.discardList.size(), 5u);
}

TEST_F(FightFlowTest, TheHerosDeathLosesTheFightTwoSecondsLater) {
  loseTheFirstTurn();
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_LE(topInfo.model->hp, 0);
}

// The defeat comes once however many blows follow the killing one, and only to the fight the hero
// fell in: a run left and begun again within the 2 s is not ended by it.
TEST_F(FightFlowTest, TheDefeatComesOnceHoweverManyBlowsFollow) {
  // The first blow of 20 already kills a hero of 7 HP, and three more land on him afterwards.
  skillRecord(202, {20}).attackNum = 4;
  loseTheFirstTurn(202);
  ASSERT_EQ(outcomes, std::vector<bool>{false});
  // The stand's onFinish has set EXIT. Taking that away means a second defeat could not be held
  // back by the turn state.
  model.battleTurnState = BattleTurnState::STARTING;  // nobody marks the lost fight decided
  stepSeconds(5);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(FightFlowTest, ADefeatDueAfterTheNextFightBeganDoesNotEndIt) {
  monsterRecord(1, 50, 201);
  monsterRecord(2, 50, 200);
  fightOf({1});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  topInfo.model->hp = 7;
  startFight();
  // Not endTurn, which would step on until the defeat is announced; this test has to leave between
  // the death and the announcement.
  battle.logic->finishTurn();
  ASSERT_TRUE(stepUntil([this] { return topInfo.model->hp <= 0; }, 10));
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
  topInfo.model->hp = 60;
  // The second monster only watches, so a defeat within the next 5 s could come from nowhere but
  // the first fight.
  fightOf({2});
  startFight();
  stepSeconds(5);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(FightFlowTest, TheHurtTallyNamesTheMostHurtMonsterOfTheTurn) {
  monsterRecord(1, 50, 200);
  monsterRecord(2, 50, 200);
  fightOf({1, 2});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  startFight();
  EXPECT_EQ(battle.logic->hurtMostMonster(), nullptr);
  // Each played card leaves the hand and the next one moves into slot 0. The three plays of cost 1
  // use up exactly the turn's 3 power.
  play(0, model.enemyStates[1]);
  play(0, model.enemyStates[0]);
  EXPECT_EQ(battle.logic->hurtMostMonster(), model.enemyStates[1]);  // the first of equals
  // Breaks the tie of 4 to 4: this monster now stands at 8.
  play(0, model.enemyStates[0]);
  EXPECT_EQ(battle.logic->hurtMostMonster(), model.enemyStates[0]);
  ASSERT_TRUE(endTurn());
  EXPECT_EQ(battle.logic->hurtMostMonster(), nullptr);
}

TEST_F(FightFlowTest, LeavingTheFightTakesTheBattlefieldAway) {
  monsterRecord(1, 5, 200);
  fightOf({1});
  cardRecord(10, 100);
  deck({10, 10, 10, 10, 10});
  startFight();
  ASSERT_NE(game.stage.Find("battle"), nullptr);
  // The stand's onExit answers this event by closing the battle screen, as the real screen does.
  game.dispatchers.global.DispatchEvent(BattleEvent::ExitBattle, kestrel::basic::Args{});
  game.app.runFrames(40);
  EXPECT_EQ(game.stage.Find("battle"), nullptr);
}

// A lost fight is not left through "ExitBattle": its field and the monsters still standing go when
// the fight's screen closes, and the next fight has its own.
TEST_F(FightFlowTest, ALostFightsBattlefieldGoesWithItsStandingMonstersWhenTheScreenCloses) {
  loseTheFirstTurn();
  ASSERT_EQ(outcomes, std::vector<bool>{false});
  const engine::Ref<engine::GameObject> body = model.enemyStates.at(0)->roleObject;
  ASSERT_TRUE(body);
  ASSERT_NE(game.stage.Find("battle"), nullptr);
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
  game.app.runFrame();
  EXPECT_EQ(game.stage.Find("battle"), nullptr);
  // Nothing assigns this reference in between: it turns false because the object it points to has
  // been destroyed.
  EXPECT_FALSE(body);

  // The hero starts the next fight with the HP left here, so he is brought back to life first. The
  // layout is still in the tables and needs no second fightOf.
  topInfo.model->hp = 60;
  startFight();
  ASSERT_EQ(model.enemyStates.size(), 1u);
  EXPECT_TRUE(model.enemyStates[0]->roleObject) << "the new fight's monster stands";
  EXPECT_NE(game.stage.Find("battle"), nullptr);
}

TEST_F(FightFlowTest, AMissingBattleMapGroupIsReported) {
  EXPECT_THROW(
      {
        try {
          battle.logic->loadBattle(1, 42);
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("battle map group 42"), std::string::npos);
          // EXPECT_THROW looks at the type alone, so the message is checked inside and the
          // exception thrown on for the macro to see.
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace battletest
