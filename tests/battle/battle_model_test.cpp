// The battle model's queries: piles, turn counters, random targets, energy and the amounts buffs
// take from the state of the fight.
#include "battle/model/battle_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_event.h"
#include "battle_fixture.h"
#include "platform/random.h"

using modules::battle::BaseRoleLogic;
using modules::battle::BattleEvent;
using modules::battle::BuffVo;
using modules::battle::CardInstVo;
using modules::battle::CardKind;
using modules::battle::CardList;
using modules::battle::HeroLogic;
using modules::battle::MonsterLogic;
using modules::battle::MonsterType;

namespace {

class BattleModelTest : public battletest::BattleFixture {
 protected:
  // A card instance over a fresh record of that kind, with the record's cost of 1.
  static std::shared_ptr<CardInstVo> inst(std::int32_t id, std::int32_t kind) {
    return CardInstVo::create(card(id, kind));
  }
  // A buff record with only the fields getDynamicParams is tested on. The default duration of 2 is
  // a fixed one, which the amount cases expect to get back unchanged.
  static BuffBaseVo buffRecord(std::int32_t dynamicParamsIndex, std::vector<std::int32_t> paramValue,
                               std::int32_t lastTime = 2) {
    BuffBaseVo vo;
    vo.ID = 77;
    vo.dynamicParamsIndex = dynamicParamsIndex;
    vo.paramValue = std::move(paramValue);
    vo.lastTime = lastTime;
    return vo;
  }
};

TEST_F(BattleModelTest, AllCardsAreTheDrawPileTheHandAndTheDiscardPileButNotTheConsumed) {
  model.drawcardList = {inst(1, CardKind::ATTACK), inst(2, CardKind::SKILL)};
  model.myCurrentCardList = {inst(3, CardKind::ATTACK)};
  model.discardList = {inst(4, CardKind::CURSE)};
  model.consumptionList = {inst(5, CardKind::ABILITY)};
  const CardList all = model.getAllCards();
  // The order is part of the check: draw pile, hand, discard pile. Card 5 was consumed and must be
  // absent.
  EXPECT_EQ(all,
            (CardList{model.drawcardList[0], model.drawcardList[1], model.myCurrentCardList[0], model.discardList[0]}));
  all.front()->instMpCost = 9;  // the same instances
  EXPECT_EQ(model.drawcardList[0]->instMpCost, 9);
}

TEST_F(BattleModelTest, CardsPlayedThisTurnAreCountedByKind) {
  EXPECT_EQ(model.thisTurnUsedAttackCard(), 0);
  model.thisTurnUsedCards = {inst(1, CardKind::ATTACK), inst(2, CardKind::SKILL), inst(3, CardKind::ATTACK),
                             inst(4, CardKind::ABILITY)};
  EXPECT_EQ(model.thisTurnUsedAttackCard(), 2);
  // Kind 0 matches no single kind but counts all four cards.
  EXPECT_EQ(model.getThisTurnUsedCard(0), 4);
  EXPECT_EQ(model.getThisTurnUsedCard(CardKind::SKILL), 1);
  EXPECT_EQ(model.getThisTurnUsedCard(CardKind::CURSE), 0);
}

TEST_F(BattleModelTest, ARandomTargetIsDrawnAmongTheLivingMonstersThatAreNoGhosts) {
  const auto ghost = monster(1, MonsterType::GHOST);
  const auto dead = monster(2, MonsterType::NORMAL);
  dead->isDead = true;
  const auto boss = monster(3, MonsterType::BOSS);
  const auto elite = monster(4, MonsterType::JINGYING);
  model.enemyStates = {ghost, dead, boss, elite};
  // The seed is set twice: first to note 20 draws, then to replay them through the model.
  engine::Random::InitState(42);
  std::vector<int> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(engine::Random::Range(0, 2));
  engine::Random::InitState(42);
  // Range excludes its upper end, so a draw is 0 or 1 and picks from the two candidates in list
  // order. The sequence only matches if each call makes exactly one draw over exactly two
  // candidates, so a ghost or dead monster counted in, or an extra draw, would shift it.
  for (const int draw : draws) EXPECT_EQ(model.getRandomSelTarget(), draw == 0 ? boss : elite);

  ASSERT_TRUE(model.randomSelTarget());
  EXPECT_TRUE(model.selectedTarget == boss || model.selectedTarget == elite);
}

TEST_F(BattleModelTest, WithOnlyGhostsAndTheDeadLeftThereIsNoTargetAndNoDraw) {
  const auto dead = monster(2, MonsterType::NORMAL);
  dead->isDead = true;
  model.enemyStates = {monster(1, MonsterType::GHOST), dead};
  model.selectedTarget = dead;
  engine::Random::InitState(7);
  // Notes the first number after the seed, then seeds again. If the same number still comes at the
  // end, the calls in between drew nothing.
  const int next = engine::Random::Range(0, 1000);
  engine::Random::InitState(7);
  EXPECT_EQ(model.getRandomSelTarget(), nullptr);
  EXPECT_FALSE(model.randomSelTarget());
  EXPECT_EQ(model.selectedTarget, dead);  // unchanged
  EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST_F(BattleModelTest, EnergyHasNoCapAndItsChangeNamesTheRole) {
  const auto hero = std::make_shared<HeroLogic>();
  hero->mp = hero->mpMax = 3;
  std::vector<kestrel::basic::EventData> seen;
  // A listener is an object with a member function, so the vector is wrapped in a small struct.
  // Both have to live until the last event of the test.
  struct Recorder {
    std::vector<kestrel::basic::EventData>* seen;
    void on(kestrel::basic::EventData& e) { seen->push_back(e); }
  } recorder{&seen};
  game.dispatchers.global.AddEventListener(BattleEvent::MpHpUpdate,
                                           kestrel::basic::Listener::of(&recorder, &Recorder::on));
  // Starts at the maximum of 3, so 3 + 2 = 5 shows that mpMax does not limit the gain.
  model.addMp(hero, 2);
  EXPECT_EQ(hero->mp, 5);
  ASSERT_EQ(seen.size(), 1u);
  // The payload is read as a pointer to the base role, the type under which the event carries it,
  // and must be the same object as the hero.
  EXPECT_EQ(seen[0].dataAs<std::shared_ptr<BaseRoleLogic>>(), hero);
}

TEST_F(BattleModelTest, TheHerosHPIsTheRunsHP) {
  // Hero logic holds no HP of its own but reads and writes the run's model, so damage in a fight
  // lasts beyond it.
  HeroLogic hero;
  topInfo.model->hp = 25;
  topInfo.model->hpMax = 40;
  EXPECT_EQ(hero.hp(), 25);
  EXPECT_EQ(hero.hpMax(), 40);
  hero.setHpMax(30);
  // The maximum was lowered to 30 first, so 35 lies above it and would come back as 30 if the
  // setter capped it.
  hero.setHp(35);  // stored as it is
  EXPECT_EQ(topInfo.model->hp, 35);
  EXPECT_EQ(topInfo.model->hpMax, 30);
}

TEST_F(BattleModelTest, BuffAmountsComeFromTheStateOfTheFight) {
  // The state the cases below draw on: 3 energy, a hit of 45, 2 hurts, 2 attack cards among 3
  // played, and a selected card played 4 times.
  model.thisTurnleftMp = 3;
  model.thisAttackHurt = 45;
  model.thisTurnHeroHurtCount = 2;
  model.thisTurnUsedCards = {inst(1, CardKind::ATTACK), inst(2, CardKind::ATTACK), inst(3, CardKind::SKILL)};
  model.selectedCard = inst(4, CardKind::ATTACK);
  model.selectedCard->instUsedCountInBattle = 4;
  auto attacker = monster(9, MonsterType::NORMAL);
  // 30 HP are missing here, and half of that is 15. For the key -7 the sum is (50 − 20) × 10 / 100
  // = 3.
  attacker->setHpMax(80);
  attacker->setHp(50);
  model.currentAttacker = attacker;
  model.myState = std::make_shared<HeroLogic>();
  BuffBaseVo poison;
  poison.paramType = 12;
  BuffBaseVo guard;
  guard.paramType = 3;
  // The two poison buffs add up to 7 + 5 = 12, half of which is 6. The guard's 100 has another
  // paramType and must not be counted. Buffs only point at their records, so the records must live
  // as long as amounts are read.
  for (auto [record, amount] : {std::pair{&poison, 7}, std::pair{&guard, 100}, std::pair{&poison, 5}}) {
    auto held = std::make_shared<BuffVo>();
    held->baseVo = record;
    held->leftCount = amount;
    model.myState->buffs.push_back(held);
  }

  // `index` is the one-based place of the key in `values`, and the numbers after the key are its
  // operands. In {2, {0, -5, 3, 4}} the key is -5 with operands 3 and 4, giving 3 × (2 + 4) = 18.
  // Index 0 means there is no key and the first value is the amount.
  struct Case {
    std::int32_t index;
    std::vector<std::int32_t> values;
    std::int32_t want;
  };
  const Case cases[] = {
      {0, {6, -1, 2}, 6},      // the first parameter as it is
      {2, {0, -1, 4}, 12},     // energy spent × 4
      {2, {0, -2, 4}, 16},     // 4 × (energy spent + 1)
      {2, {0, -3, 50}, 22},    // half the hit's damage, rounded toward zero
      {2, {0, -3, -50}, 0},    // never below 0
      {2, {0, -4, 3}, 5},      // attack cards × 3 − 1
      {2, {0, -5, 3}, 6},      // 3 × hurts, without a fourth parameter
      {2, {0, -5, 3, 4}, 18},  // 3 × (hurts + 4)
      {2, {0, -6, 50}, 15},    // half the attacker's missing HP
      {1, {-7, 20, 10}, 3},    // (HP − 20) × 10 / 100
      {1, {-8, 2}, 6},         // plays of the selected card + 2
      {1, {-9, 12, 50}, 6},    // half the hero's poison
      {2, {0, -10, 50}, 0},    // an unknown key
      {3, {0, 0, -1}, 0},      // the amount beyond the record's parameters reads as 0
  };
  for (const Case& c : cases) {
    const BuffBaseVo record = buffRecord(c.index, c.values);
    // Starts at 0, so reading 2 afterwards proves that the call wrote the duration. The overload
    // without it must give the same amount.
    std::int32_t lastTime = 0;
    EXPECT_EQ(model.getDynamicParams(record, lastTime), c.want) << "index " << c.index << " key " << c.values[0];
    EXPECT_EQ(lastTime, 2);
    EXPECT_EQ(model.getDynamicParams(record), c.want);
  }
}

TEST_F(BattleModelTest, WithoutAnAttackCardTheCountKeyGivesZeroNotMinusOne) {
  // No attack card was played, so the formula comes to 0 × 3 − 1 = −1, which is raised to 0.
  EXPECT_EQ(model.getDynamicParams(buffRecord(2, {0, -4, 3})), 0);
}

// Nothing is set up here, so each key meets its missing source. What does not depend on that
// source still counts: plays of the selected card are 0, and 0 + 2 leaves 2.
TEST_F(BattleModelTest, WithoutAnAttackerOrASelectedCardTheirKeysCountNothing) {
  EXPECT_EQ(model.getDynamicParams(buffRecord(2, {0, -6, 50})), 0);
  EXPECT_EQ(model.getDynamicParams(buffRecord(1, {-7, 20, 10})), 0);
  EXPECT_EQ(model.getDynamicParams(buffRecord(1, {-8, 2})), 2);
  EXPECT_EQ(model.getDynamicParams(buffRecord(1, {-9, 12, 50})), 0);
}

TEST_F(BattleModelTest, ADynamicDurationComesFromTheFightAndTheAmountIsTheFirstParameter) {
  model.thisTurnleftMp = 3;
  model.thisAttackHurt = 14;
  struct Case {
    std::int32_t recordTime, wantTime;
  };
  // A negative recordTime is a key of its own: -3 takes the hit's damage, 14, -2 the energy plus
  // one, 3 + 1 = 4, and -1 the energy, 3. A positive one is the duration itself.
  for (const Case& c : {Case{-3, 14}, Case{-2, 4}, Case{-1, 3}, Case{2, 2}}) {
    std::int32_t lastTime = 0;
    // With index -1 the -1 inside the values is no key, and the amount is the plain first value,
    // 8.
    EXPECT_EQ(model.getDynamicParams(buffRecord(-1, {8, -1, 5}, c.recordTime), lastTime), 8);
    EXPECT_EQ(lastTime, c.wantTime) << c.recordTime;
  }
  EXPECT_EQ(model.getDynamicParams(buffRecord(-1, {}, -1)), 0);  // a buff without parameters
}

}  // namespace
