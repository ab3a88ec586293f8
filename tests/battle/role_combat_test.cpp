// A role's damage formula, the hit pipeline, buff storage and the per-turn countdown.
#include <gtest/gtest.h>

#include "battle/battle_event.h"
#include "platform/log.h"
#include "role_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

class RoleCombatTest : public RoleFixture {};

// The buff's paramValue is the defence it gives, and defence pays before HP. A hit of 11 on 10
// defence leaves 0 defence and costs 1 HP, while a hit of 4 costs none and leaves 6. The full flag
// tells that nothing got through, and a defence buff used up is removed from the buffs.
TEST_F(RoleCombatTest, DefenceAbsorbsUpToItsAmountAndTheRestCostsHP) {
  struct Case {
    std::int32_t defence, hit, hpLeft, finalCost, defenceLeft;
    bool full;
  };
  for (const Case& c : {Case{10, 10, 50, 0, 0, true}, Case{10, 11, 49, 1, 0, false}, Case{10, 4, 50, 0, 6, true}}) {
    SCOPED_TRACE(c.hit);
    auto m = foe(1, 50);
    m->addBuff(buffRecord(30, BuffParamType::DEFENCE, {c.defence}), 0);
    // No case expects -9, so a costHP that forgot to write the out parameter would fail here.
    std::int32_t finalCost = -9;
    bool full = false;
    m->costHP(c.hit, finalCost, full, nullptr);
    EXPECT_EQ(m->hp(), c.hpLeft);
    EXPECT_EQ(finalCost, c.finalCost);
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(m->getDefend(), c.defenceLeft);
    EXPECT_EQ(m->buffs.size(), c.defenceLeft > 0 ? 1u : 0u);
  }
}

// The guard grants 5 on being added and 5 more when the hit of 0 fires its trigger. The full flag
// starts as true and must come back false: a hit of nothing is not a hit fully absorbed.
TEST_F(RoleCombatTest, AHitOfNothingStillFiresTheUnderAttackBuffs) {
  auto m = foe(1, 50);
  BuffBaseVo& guard = buffRecord(31, BuffParamType::DEFENCE, {5});
  guard.trigger = BuffTriggerType::ON_UNDER_ATTACK;
  guard.marshalling = 3;
  m->addBuff(guard, 0);
  std::int32_t finalCost = -9;
  bool full = true;
  m->costHP(0, finalCost, full, nullptr);
  EXPECT_EQ(finalCost, 0);
  EXPECT_FALSE(full);
  EXPECT_EQ(m->hp(), 50);
  EXPECT_EQ(m->getDefend(), 10);  // the guard was gained once more
}

// The two values are a threshold and the damage dealt below it. With {5, 1} a hit of 4 drops to 1
// and a hit of 0 rises to 1, while 5 is not below the threshold and lands whole.
TEST_F(RoleCombatTest, AHurtLimitRaisesSmallHitsOnly) {
  for (const auto& [hit, dealt] : {std::pair{4, 1}, std::pair{5, 5}, std::pair{0, 1}}) {
    SCOPED_TRACE(hit);
    auto m = foe(1, 50);
    m->addBuff(buffRecord(32, BuffParamType::HURT_LIMIT, {5, 1}), 0);
    std::int32_t finalCost = 0;
    bool full = false;
    m->costHP(hit, finalCost, full, nullptr);
    EXPECT_EQ(50 - m->hp(), dealt);
  }
}

// Factors count in ten-thousandths and strength is added before scaling: (10 + 2) * 1.5 = 18. An
// attack factor of 1 - 1.5 stops at 0, but the same sum on the target's side gives 10 * -0.5 = -5.
// The target's limit comes last: -5 is below 0 and becomes 3, 10 is below 11 and becomes 2, and 10
// against a threshold of 10 stays.
TEST_F(RoleCombatTest, TheAttackFactorIsBoundedAtZeroAndTheTargetsFactorIsNot) {
  const SkillBaseVo& skill = skillRecord(1, {10});
  struct Case {
    std::int32_t attackAdd, strength, easyHurt;
    std::vector<std::int32_t> attackLimit;
    std::int32_t damage;
  };
  for (const Case& c : {Case{0, 0, 0, {}, 10}, Case{5000, 2, 0, {}, 18}, Case{-15000, 0, 0, {}, 0},
                        Case{0, 0, 5000, {}, 15}, Case{0, 0, -15000, {}, -5}, Case{0, 0, -15000, {0, 3}, 3},
                        Case{0, 0, 0, {11, 2}, 2}, Case{0, 0, 0, {10, 2}, 10}}) {
    SCOPED_TRACE(c.damage);
    auto attacker = foe(1, 50);
    auto target = foe(2, 50);
    // A zero or an empty list in a case means that the buff is not held at all, rather than held
    // with no effect.
    if (c.attackAdd) attacker->addBuff(buffRecord(40, BuffParamType::ATTACK_ADD, {c.attackAdd}), 0);
    if (c.strength) attacker->addBuff(buffRecord(41, BuffParamType::STRENGTH, {c.strength}), 0);
    if (c.easyHurt) target->addBuff(buffRecord(42, BuffParamType::EASY_HURT, {c.easyHurt}), 0);
    if (!c.attackLimit.empty()) target->addBuff(buffRecord(43, BuffParamType::ATTACK_LIMIT, c.attackLimit), 0);
    EXPECT_EQ(attacker->getAttackValue(nullptr, 0, skill, target.get()), c.damage);
  }
}

// The damage formula can go below zero, as the case of -5 above shows. Such a hit must not heal:
// the cost is reported as it came, and the HP stays.
TEST_F(RoleCombatTest, ANegativeHitChangesNoHP) {
  auto m = foe(1, 50);
  std::int32_t finalCost = 0;
  bool full = false;
  m->costHP(-5, finalCost, full, nullptr);
  EXPECT_EQ(m->hp(), 50);
  EXPECT_EQ(finalCost, -5);
}

TEST_F(RoleCombatTest, CardBonusesComeFromPlaysKillsAndHeldBuffs) {
  auto h = hero(50);
  buffRecord(50, BuffParamType::CARD_KILLED_FOR_ATTACK, {3});
  const SkillBaseVo& killSkill = skillRecord(2, {4}, {50});
  // The map leads from the upgraded card 1002 to its base card 1001. Kills are kept under the base
  // card, so the 2 kills of 1001 count for the upgrade, at 3 damage each.
  BaseData::CardLevelIDMap[1002] = 1001;
  CardBaseVo upgraded = card(1002, CardKind::ATTACK);
  upgraded.skill = 2;
  auto inst = CardInstVo::create(upgraded);
  model.cardKilledCountDic[1001] = 2;
  EXPECT_EQ(h->getAttackValue(inst.get(), 0, killSkill, nullptr), 4 + 2 * 3);

  buffRecord(51, BuffParamType::HARM_PERCENT_FROM_BUFF, {BuffParamType::MUCUS, 50});
  const SkillBaseVo& mucusSkill = skillRecord(3, {4}, {51});
  h->addBuff(buffRecord(52, BuffParamType::MUCUS, {7}), 0);
  // The bonus is a percentage of the hero's own mucus in whole numbers: 7 * 50 / 100 gives 3, not
  // 3.5.
  EXPECT_EQ(h->getAttackValue(nullptr, 0, mucusSkill, nullptr), 4 + 7 * 50 / 100);

  // The 5 handed to addBuff is the bonus, and the values after the first name the skills that get
  // it. Skill 3 is listed, so it deals 4 + 5, plus the 3 still coming from mucus.
  h->addBuff(buffRecord(53, BuffParamType::ADD_ATTACK_FOR_CARDS, {9, 3}), 5);
  EXPECT_EQ(h->getAttackValue(nullptr, 0, mucusSkill, nullptr), 4 + 5 + 3);
  EXPECT_EQ(h->getAttackValue(nullptr, 0, skillRecord(9, {4}), nullptr), 4);  // 9 sits at index 0 only
}

// Agility is added before weakness scales the sum: (9 + 3) * 0.5 = 6, where scaling first would
// give 7. A skill without a defence buff yields 0, so agility alone grants nothing. Adding the
// defence buff itself goes through the same sum.
TEST_F(RoleCombatTest, DefenceGainedIsScaledByWeakAndRaisedByAgility) {
  auto m = foe(1, 50);
  m->addBuff(buffRecord(60, BuffParamType::WEAK, {-5000}), 0);
  m->addBuff(buffRecord(61, BuffParamType::AGILITY, {3}), 0);
  buffRecord(62, BuffParamType::DEFENCE, {9});
  EXPECT_EQ(m->getSkillDefenceValue(&skillRecord(4, {}, {62})), 6);
  EXPECT_EQ(m->getSkillDefenceValue(&skillRecord(5, {}, {60})), 0);
  m->addBuff(BaseData::BuffBaseMap[62], 0);
  EXPECT_EQ(m->getDefend(), 6);
}

// Adding a record twice keeps two buffs when marshalling is 0. In group 7 the second merges into
// the first, and superposition picks what grows: the count (4 + 4 = 8), the turns (2 + 2 = 4) or
// the extra executions (1). With 9 the held buff stays as it was.
TEST_F(RoleCombatTest, HeldBuffsStackByTheirRule) {
  struct Case {
    std::int32_t marshalling, superposition;
    std::size_t held;
    std::int32_t leftCount, leftTime, extraTimes;
  };
  for (const Case& c : {Case{0, BuffAddType::ADD_PARAMS, 2, 4, 2, 0}, Case{7, BuffAddType::ADD_PARAMS, 1, 8, 2, 0},
                        Case{7, BuffAddType::ADD_TURNS, 1, 4, 4, 0},
                        Case{7, BuffAddType::ADD_EXECUTE_TIMES, 1, 4, 2, 1}, Case{7, 9, 1, 4, 2, 0}}) {
    SCOPED_TRACE(c.superposition);
    auto m = foe(1, 50);
    BuffBaseVo& vo = buffRecord(70, BuffParamType::STRENGTH, {4});
    vo.marshalling = c.marshalling;
    vo.superposition = c.superposition;
    vo.lastTime = 2;
    m->addBuff(vo, 0);
    m->addBuff(vo, 0);
    ASSERT_EQ(m->buffs.size(), c.held);
    EXPECT_EQ(m->buffs[0]->leftCount, c.leftCount);
    EXPECT_EQ(m->buffs[0]->leftTime, c.leftTime);
    EXPECT_EQ(m->buffs[0]->executeExtraTimes, c.extraTimes);
  }
}

// A NOT_ADD record takes effect at once, so addBuff returns null and holds nothing. OnBuffAdded is
// still dispatched with a temporary BuffVo as its second argument, and listeners can read the
// count of 2 from it.
TEST_F(RoleCombatTest, AnInstantRecordFiresAndIsNotKept) {
  auto m = foe(1, 50);
  EventLog added;
  listen(added, BattleEvent::OnBuffAdded);
  BuffBaseVo& vo = buffRecord(80, BuffParamType::STRENGTH, {2});
  vo.superposition = BuffAddType::NOT_ADD;
  vo.magicID = 12;
  EXPECT_EQ(m->addBuff(vo, 0), nullptr);
  EXPECT_TRUE(m->buffs.empty());
  EXPECT_EQ(magics, std::vector<std::int32_t>{12});
  ASSERT_EQ(added.seen.size(), 1u);
  EXPECT_EQ(added.seen[0].arg<std::shared_ptr<BuffVo>>(1)->leftCount, 2);
}

// A null result here means that the condition refused the buff. The same record is accepted once
// the model's flag for this turn is set.
TEST_F(RoleCombatTest, ADropCardRecordNeedsADiscardThisTurn) {
  auto m = foe(1, 50);
  BuffBaseVo& vo = buffRecord(81, BuffParamType::STRENGTH, {2});
  vo.triggerCondition = BuffConditionType::DROP_CARD;
  EXPECT_EQ(m->addBuff(vo, 0), nullptr);
  model.thisTurnDropedCard = true;
  EXPECT_NE(m->addBuff(vo, 0), nullptr);
}

// Each tick costs as many HP as there are turns left before the countdown: 3, 2, then 1, taking 50
// to 47, 45 and 44. The fourth round finds no buff and changes nothing.
TEST_F(RoleCombatTest, PoisonTicksByItsTurnsLeftAndThenGoes) {
  auto m = foe(1, 50);
  BuffBaseVo& vo = buffRecord(90, BuffParamType::POISIONING, {1});
  vo.lastTime = 3;
  vo.countDownType = BuffCountDownType::AFTER_SELF_TEAM_ATTACK;
  m->addBuff(vo, 0);
  EventLog hurt;
  listen(hurt, BattleEvent::OnRoleHurt);
  m->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);  // not its countdown
  std::vector<std::int32_t> hp;
  for (int turn = 0; turn < 4; ++turn) {
    m->updateBuffsEveryTurn(BuffCountDownType::AFTER_SELF_TEAM_ATTACK);
    hp.push_back(m->hp());
  }
  EXPECT_EQ(hp, (std::vector<std::int32_t>{47, 45, 44, 44}));
  EXPECT_TRUE(m->buffs.empty());
  ASSERT_EQ(hurt.seen.size(), 3u);
  EXPECT_EQ(hurt.seen[2].arg<int>(1), 1);
}

TEST_F(RoleCombatTest, APoisonRecordFiredBareIsReportedAndHurtsNoOne) {
  auto m = foe(1, 50);
  BuffBaseVo& vo = buffRecord(92, BuffParamType::POISIONING, {1});
  vo.superposition = BuffAddType::NOT_ADD;
  // The capture has to stand before addBuff to collect the error. A poison that is fired without
  // being held has no turns left to tick by, so it is logged under its ID and skipped.
  engine::Log::Capture cap;
  m->addBuff(vo, 0);
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_NE(cap.errors()[0].find("buff 92"), std::string::npos);
  EXPECT_EQ(m->hp(), 50);
}

// The first tick of 3 takes 2 HP to -1, as HP is not cut off at zero. With no card selected and no
// attacker, the death adds nothing to the kill counts.
TEST_F(RoleCombatTest, AMonsterKilledByPoisonDiesWithoutAKillCount) {
  auto m = foe(1, 2);
  BuffBaseVo& vo = buffRecord(91, BuffParamType::POISIONING, {1});
  vo.lastTime = 3;
  m->addBuff(vo, 0);
  m->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);
  EXPECT_TRUE(m->isDead);
  EXPECT_EQ(m->hp(), -1);
  EXPECT_TRUE(model.cardKilledCountDic.empty());
}

// The selected card is what makes this a card kill. The count goes to base card 2001, not to 2002,
// and buff 100 of the card's skill goes to the hero passed as the attacker. A hit that leaves
// exactly 0 HP already kills.
TEST_F(RoleCombatTest, AKillDuringACardPlayCountsForTheBaseCardAndGivesItsKillBuff) {
  auto h = hero(50);
  auto m = foe(1, 5);
  BuffBaseVo& onKill = buffRecord(100, BuffParamType::STRENGTH, {3});
  onKill.trigger = BuffTriggerType::ON_CARD_KILL;
  onKill.magicID = 21;
  skillRecord(6, {5}, {100});
  BaseData::CardLevelIDMap[2002] = 2001;
  CardBaseVo upgraded = card(2002, CardKind::ATTACK);
  upgraded.skill = 6;
  model.selectedCard = CardInstVo::create(upgraded);
  std::int32_t finalCost = 0;
  bool full = false;
  m->costHP(5, finalCost, full, h);
  EXPECT_TRUE(m->isDead);
  EXPECT_EQ(model.cardKilledCountDic, (std::map<std::int32_t, std::int32_t>{{2001, 1}}));
  EXPECT_EQ(magics, std::vector<std::int32_t>{21});  // fired once for the hero
  EXPECT_TRUE(h->buffs.empty());                     // and gone after firing
}

// The hero's HP lives in the top info model, which the hit writes through: 6 - 4 - 9 = -7.
// BattleFinish carries false for a lost fight, and the two checks at 1.9 and 2.1 seconds enclose
// the delay.
TEST_F(RoleCombatTest, TheHeroCountsItsHurtsAndLosesTheFightTwoSecondsAfterDying) {
  auto h = hero(6);
  EventLog finish;
  listen(finish, BattleEvent::BattleFinish);
  std::int32_t finalCost = 0;
  bool full = false;
  h->costHP(4, finalCost, full, nullptr);
  EXPECT_EQ(model.thisTurnHeroHurtCount, 1);
  h->costHP(9, finalCost, full, nullptr);
  EXPECT_EQ(topInfo.model->hp, -7);
  EXPECT_TRUE(h->isDead);
  game.app.advanceSeconds(1.9);
  EXPECT_TRUE(finish.seen.empty());
  game.app.advanceSeconds(0.2);
  ASSERT_EQ(finish.seen.size(), 1u);
  EXPECT_FALSE(finish.seen[0].arg<bool>(0));
}

TEST_F(RoleCombatTest, ADecidedFightIsNotLostByALateHeroDeath) {
  auto h = hero(0);
  EventLog finish;
  listen(finish, BattleEvent::BattleFinish);
  std::int32_t finalCost = 0;
  bool full = false;
  h->costHP(3, finalCost, full, nullptr);
  EXPECT_TRUE(h->isDead);  // at 0 HP a hit still runs the death path
  // The state changes after the death but before the delay is over, so it has to be looked at when
  // the delay ends, not when the hero dies.
  model.battleTurnState = BattleTurnState::LOOTING;
  game.app.advanceSeconds(3);
  EXPECT_TRUE(finish.seen.empty());
}

// The second clear finds no buff left in group 4. It must neither touch buff 111, which is outside
// the group, nor send another removal event.
TEST_F(RoleCombatTest, ClearingAGroupRemovesItsFirstBuffOnly) {
  auto m = foe(1, 50);
  BuffBaseVo& a = buffRecord(110, BuffParamType::STRENGTH, {1});
  a.marshalling = 4;
  a.superposition = 9;
  m->addBuff(a, 0);
  m->addBuff(buffRecord(111, BuffParamType::MUCUS, {1}), 0);
  EventLog removed;
  listen(removed, BattleEvent::OnBuffRemoved);
  m->clearBuff(4);
  m->clearBuff(4);
  ASSERT_EQ(m->buffs.size(), 1u);
  EXPECT_EQ(m->buffs[0]->baseVo->ID, 111);
  EXPECT_EQ(removed.seen.size(), 1u);
}

}  // namespace
}  // namespace battletest
