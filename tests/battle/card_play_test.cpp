// Playing cards: the tests before a play, paying, the hits and their targets, and the moves
// between the hand and the piles.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_event.h"
#include "fight_stand.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Plays cards in a running fight and compares the energy, the piles and the recorded events with
// what the skill and card records ask for. The order matters: records and deck are set first, then
// startFight deals the hand, and play or playInstance runs a card. The constructor prepares two
// monsters and starts listening before any fight begins. Several tests change a skill or card
// record through the reference they were given, and hits turns the hurt log into the damage done
// to monsters.
class CardPlayTest : public FightStand {
 protected:
  CardPlayTest() {
    LanguageBaseVo tip;
    tip.ID = "txt_tips_1";
    tip.cnLanguage = tip.tcLanguage = tip.enLanguage = std::vector<std::string>{"Not enough qi"};
    BaseData::LanguageBaseMap[tip.ID] = tip;
    // Both monsters have 100 HP and use skill 200, which has no attack values, so by default they
    // outlast the cards and do not hurt the hero.
    monsterRecord(1, 100, 200);
    monsterRecord(2, 100, 200);
    skillRecord(200, {});
    fightOf({1, 2});
    listen(hurts, BattleEvent::OnRoleHurt);
    listen(tips, BattleEvent::ShowHeroTip);
  }
  // A fight whose deck holds five copies of a card of skill `skillID` (1 energy unless given).
  SkillBaseVo& fightWith(std::int32_t skillID, std::int32_t attack, std::int16_t target, std::int32_t cost = 1) {
    // The reference stays useful after the fight has started: a changed target is obeyed by the
    // next play.
    SkillBaseVo& skill = skillRecord(skillID, {attack});
    skill.target = target;
    cardRecord(10, skillID, cost);
    deck({10, 10, 10, 10, 10});
    return skill;
  }
  // Damage of the hurt events on monsters, in order.
  std::vector<int> hits() const {
    std::vector<int> out;
    // The cast drops hurt events of the hero. A death is logged as an extra entry of -2 after the
    // damage, so a kill adds two numbers to the result.
    for (const auto& e : hurts.seen)
      if (std::dynamic_pointer_cast<MonsterLogic>(e.arg<std::shared_ptr<BaseRoleLogic>>(0)))
        out.push_back(e.arg<int>(1));
    return out;
  }
  EventLog hurts, tips;
};

TEST_F(CardPlayTest, TheNumberOfHitsFollowsTheSkillWithinOneToTenAndXSpendsAllEnergy) {
  struct Case {
    std::int32_t attackNum, cost, expectedHits, mpLeft, leftMp;
  } cases[] = {{0, 1, 1, 2, 0}, {3, 1, 3, 2, 0}, {15, 1, 10, 2, 0}, {999, 999, 3, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackNum);
    hurts.seen.clear();
    fightWith(100, 1, SkillTargetEnum::SINGLE_ENEMY, c.cost).attackNum = c.attackNum;
    startFight();
    play(0, model.enemyStates[0]);
    EXPECT_EQ(hits().size(), static_cast<std::size_t>(c.expectedHits));
    EXPECT_EQ(model.myState->mp, c.mpLeft);
    EXPECT_EQ(model.thisTurnleftMp, c.leftMp);
    EXPECT_EQ(model.thisTurnUsedCards.size(), 1u);
    EXPECT_EQ(model.discardList.size(), 1u);
    EXPECT_EQ(arrowsShown, 1);
    arrowsShown = 0;
    // The fight is left and given two frames to close, so the next case starts with full energy
    // and empty piles.
    game.dispatchers.global.DispatchEvent(BattleEvent::ExitBattle, kestrel::basic::Args{});
    game.app.runFrames(2);
  }
}

TEST_F(CardPlayTest, HitsComeFourTenthsOfASecondApart) {
  fightWith(100, 1, SkillTargetEnum::ALL_ENEMIES).attackNum = 3;
  startFight();
  std::vector<double> at;
  // AttackTarget is sent once per hit, however many monsters are struck, so its times measure the
  // gap between hits.
  struct Clock {
    std::vector<double>* at;
    void on(kestrel::basic::EventData&) { at->push_back(engine::Time::time()); }
  } clock{&at};
  game.dispatchers.global.AddEventListener(BattleEvent::AttackTarget, kestrel::basic::Listener::of(&clock, &Clock::on));
  play(0);
  ASSERT_EQ(at.size(), 3u);
  // Hits can only happen on a frame, so the gap may be off by up to two frames of 1/60 second.
  EXPECT_NEAR(at[1] - at[0], 0.4, 2.0 / 60);
  EXPECT_NEAR(at[2] - at[1], 0.4, 2.0 / 60);
  EXPECT_EQ(hits().size(), 6u);  // two monsters struck by each hit
}

TEST_F(CardPlayTest, ASingleTargetDyingLosesTheRemainingHitsButARandomOneGoesOn) {
  // 5 HP against an attack of 10 means that the first hit kills. The logged damage is then 5, the
  // HP that was left, and not 10.
  monsterRecord(1, 5, 200);
  monsterRecord(2, 5, 200);
  SkillBaseVo& skill = fightWith(100, 10, SkillTargetEnum::SINGLE_ENEMY);
  skill.attackNum = 3;
  startFight();
  play(0, model.enemyStates[0]);
  EXPECT_EQ(hits(), (std::vector<int>{5, -2}));  // the kill, then the death; no more hits
  EXPECT_FALSE(model.enemyStates[1]->isDead);

  hurts.seen.clear();
  // The first monster is already dead, so a random pick can only find the second. Its death on the
  // first hit leaves no target for the other two.
  skill.target = SkillTargetEnum::RANDOM_ENEMY;
  monsterRecord(1, 5, 200);
  play(0);
  EXPECT_TRUE(model.enemyStates[1]->isDead);     // the next random target: the only one alive
  EXPECT_EQ(hits(), (std::vector<int>{5, -2}));  // then no valid target is left
}

TEST_F(CardPlayTest, AnAfterAttackBuffOfTheSkillIsStoredByEachHitFiresAtItsEndAndGoes) {
  BuffBaseVo& echo = buffRecord(70, BuffParamType::MUCUS, {1});
  echo.trigger = BuffTriggerType::AFTER_ATTACK;
  echo.magicID = 77;
  SkillBaseVo& skill = fightWith(100, 2, SkillTargetEnum::ALL_ENEMIES);
  skill.attackNum = 2;
  skill.buff = std::vector<std::int32_t>{70};
  skill.buffTarget = std::vector<std::int32_t>{0};
  startFight();
  play(0);
  // The count follows the hits and not the monsters: two hits on two monsters show the effect
  // twice, not four times.
  EXPECT_EQ(std::ranges::count(magics, 77), 2);  // once per hit
  EXPECT_TRUE(model.myState->buffs.empty());
}

TEST_F(CardPlayTest, TooLittleEnergyOrAnEntangledKindRefusesThePlay) {
  // The card costs 4 and the hero has 3 energy. A refused play must leave the energy, the hand and
  // the monsters as they were.
  fightWith(100, 3, SkillTargetEnum::ALL_ENEMIES, 4);
  startFight();
  play(0);
  ASSERT_EQ(tips.seen.size(), 1u);
  EXPECT_EQ(tips.seen[0].strVal, "Not enough qi");
  EXPECT_EQ(model.myState->mp, 3);
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
  EXPECT_TRUE(hits().empty());

  LanguageBaseVo limit;
  limit.ID = "tangled";
  limit.cnLanguage = limit.tcLanguage = limit.enLanguage = std::vector<std::string>{"Vines bind your sword"};
  BaseData::LanguageBaseMap[limit.ID] = limit;
  BuffBaseVo& vines = buffRecord(60, BuffParamType::ENTANGLE);
  vines.limitTips = "tangled";
  // The second argument is the card kind that the buff forbids.
  model.myState->addBuff(vines, CardKind::ATTACK);
  // The card is made affordable so that only the entangling buff can refuse it; otherwise the
  // energy tip would come up again.
  model.myCurrentCardList[0]->instMpCost = 1;
  play(0);
  ASSERT_EQ(tips.seen.size(), 2u);
  EXPECT_EQ(tips.seen[1].strVal, "Vines bind your sword");
  EXPECT_EQ(model.myState->mp, 3);
}

TEST_F(CardPlayTest, AnElixirIsPlayedWithoutMovingACardOrCountingAsPlayed) {
  fightWith(100, 3, SkillTargetEnum::ALL_ENEMIES);
  CardBaseVo elixir = card(30, CardKind::SKILL, 0);
  elixir.skill = 100;
  elixir.itemType = CardItemType::DRUG;
  startFight();
  // The instance never was in the hand. It strikes both monsters, yet the five hand cards, the
  // used list and the discard pile stay untouched.
  playInstance(CardInstVo::create(elixir));
  EXPECT_EQ(hits().size(), 2u);
  EXPECT_EQ(model.myCurrentCardList.size(), 5u);
  EXPECT_TRUE(model.thisTurnUsedCards.empty());
  EXPECT_TRUE(model.discardList.empty());
}

TEST_F(CardPlayTest, DiscardingLowersDropCostsAndBeingHurtRaisesHurtCosts) {
  fightWith(100, 3, SkillTargetEnum::ALL_ENEMIES);
  cardRecord(11, 100, 1).specialCost = CardSpecialCost::MINUS1_ON_DROP;
  cardRecord(12, 100, 1).specialCost = CardSpecialCost::ADD1_ON_HURT;
  deck({10, 10, 10, 11, 11, 12, 12});
  monsterRecord(1, 100, 201);
  skillRecord(201, {4});
  // A single monster with an attack hurts the hero once in its turn, so the hurt cost rises by
  // exactly one step, from 1 to 2.
  fightOf({1});
  startFight();
  battle.logic->dropTrunCards(2);
  battle.logic->dropTrunCards(1);
  // The search covers all the piles because the cost changes wherever the card lies, not just in
  // the hand.
  for (const auto& c : model.getAllCards()) {
    if (c->ID == 11) {
      EXPECT_EQ(c->instMpCost, 0) << "down to 0, not below";
    }
  }
  EXPECT_TRUE(model.thisTurnDropedCard);
  EXPECT_EQ(model.discardList.size(), 3u);
  ASSERT_TRUE(endTurn());
  for (const auto& c : model.getAllCards()) {
    if (c->ID == 12) {
      EXPECT_EQ(c->instMpCost, 2);
    }
  }
}

TEST_F(CardPlayTest, PlayedCardsGoToTheDiscardOrTheConsumedPile) {
  fightWith(100, 3, SkillTargetEnum::ALL_ENEMIES);
  cardRecord(13, 100).consumptionCard = 1;
  deck({13, 10, 10, 10, 10});
  startFight();
  // The deck is just the five cards of the hand, so card 13 is certainly there, but its position
  // is not fixed and has to be searched for.
  for (std::size_t i = 0; i < model.myCurrentCardList.size(); ++i)
    if (model.myCurrentCardList[i]->ID == 13) {
      play(i);
      // Playing changes the hand this loop walks over, so it must end here.
      break;
    }
  play(0);
  EXPECT_EQ(model.consumptionList.size(), 1u);
  EXPECT_EQ(model.discardList.size(), 1u);
  EXPECT_EQ(model.thisTurnUsedCards.size(), 2u);
  ASSERT_TRUE(endTurn());
  EXPECT_EQ(model.consumptionList.size(), 1u);  // never reshuffled
}

TEST_F(CardPlayTest, CardsPushedIntoTheDrawPileGoToTheTopTheBottomOrAnywhere) {
  fightWith(100, 3, SkillTargetEnum::ALL_ENEMIES);
  cardRecord(20, 100);
  // Twelve cards leave seven in the draw pile after the hand of five is dealt. The two pushes make
  // nine and the last one ten.
  std::vector<std::int32_t> cards(12, 10);
  deck(cards);
  startFight();
  CardList top{CardInstVo::create(BaseData::CardBaseMap[20])};
  // The call empties the list it is given, so each push needs a named list of its own.
  battle.logic->pushSelectedCardsToDrawList(top, 0);
  CardList bottom{CardInstVo::create(BaseData::CardBaseMap[20])};
  battle.logic->pushSelectedCardsToDrawList(bottom, 1);
  EXPECT_TRUE(top.empty());
  ASSERT_EQ(model.drawcardList.size(), 9u);
  EXPECT_EQ(model.drawcardList.front()->ID, 20);
  EXPECT_EQ(model.drawcardList.back()->ID, 20);
  CardList anywhere{CardInstVo::create(BaseData::CardBaseMap[20])};
  // With -1 the position is open, so only the size of the pile can be relied on.
  battle.logic->pushSelectedCardsToDrawList(anywhere, -1);
  EXPECT_EQ(model.drawcardList.size(), 10u);
}

}  // namespace
}  // namespace battletest
