// Buff effects on HP: healing, the damage buffs deal and to whom, and the run's max HP.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "platform/log.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Each test places roles, fires a record and reads the HP that is left, while hurts collects the
// hurt events from construction on. A monster's HP is read from its role, but the hero's is read
// from the run's model in topInfo. Damage comes from the record when it is fired bare and from the
// held instance when one is passed, so tests of held buffs give the two different numbers.
class EffectHpTest : public EffectFixture {
 protected:
  EffectHpTest() { listen(hurts, BattleEvent::OnRoleHurt); }
  // The hurt events as (role, amount), in order.
  std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> hurtsSeen() const {
    // Roles compare by pointer, so an expected list names the exact role struck, not just one with
    // equal values.
    std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> out;
    for (const auto& e : hurts.seen) out.emplace_back(e.arg<std::shared_ptr<BaseRoleLogic>>(0), e.arg<int>(1));
    return out;
  }
  EventLog hurts;
};

TEST_F(EffectHpTest, AddHpHealsAMonsterUpToItsMaxAndTheHeroThroughTheRun) {
  auto h = hero(40, 50);
  auto m = foe(1, 90, 100);
  // The monster would reach 90 + 25 = 115 and the hero 40 + 25 = 65; both stop at their max.
  const BuffBaseVo& heal = instant(1, P::ADD_HP, {25});
  fire(heal, m);
  fire(heal, h);
  EXPECT_EQ(m->hp(), 100);
  EXPECT_EQ(topInfo.model->hp, 50);  // the run clamps the hero at its max
}

TEST_F(EffectHpTest, HurtRoleFiredByTheHeroAtAllEnemiesSkipsTheDead) {
  auto h = hero(50);
  auto first = foe(1, 30);
  auto dead = foe(2, 0);
  // The dead monster stands between the two living ones, so a walk that stopped at it would leave
  // the last at 30 HP.
  dead->isDead = true;
  auto last = foe(3, 30);
  BuffBaseVo& thorns = instant(1, P::HURT_ROLE, {7});
  thorns.target = BuffTargetType::ALL_ENEMY;
  thorns.magicID = 900;
  fire(thorns, h);
  EXPECT_EQ(first->hp(), 23);
  EXPECT_EQ(last->hp(), 23);
  EXPECT_EQ(dead->hp(), 0);
  const std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> expected{{first, 7}, {last, 7}};
  EXPECT_EQ(hurtsSeen(), expected);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{900, 900, 900}));  // at each target, then after the firing
}

TEST_F(EffectHpTest, HurtRoleFindsItsTargetsByTheRecordAndTheHolder) {
  auto h = hero(50);
  auto m = foe(1, 30);
  auto other = foe(2, 30);
  // The target is read from the holder's side: ENIMY means the hero for a monster, but the
  // selected monster for the hero. A null attacker or selection is part of the case and must leave
  // everybody unhurt where the target depends on it.
  struct Case {
    const char* name;
    std::int32_t target;
    bool heroHolds;
    std::shared_ptr<BaseRoleLogic> attacker, selected;
    std::shared_ptr<BaseRoleLogic> struck;  // null: nobody
  } cases[] = {
      {"self", BuffTargetType::SELF, false, nullptr, nullptr, m},
      {"the turn's attacker", BuffTargetType::TURN_ATTACKER, false, h, nullptr, h},
      {"not itself as the attacker", BuffTargetType::TURN_ATTACKER, false, m, nullptr, nullptr},
      {"the hero as a monster's enemy", BuffTargetType::ENIMY, false, nullptr, nullptr, h},
      {"the hero's selected target", BuffTargetType::ENIMY, true, nullptr, other, other},
      {"no selected target", BuffTargetType::ENIMY, true, nullptr, nullptr, nullptr},
      {"no enemies of a monster", BuffTargetType::ALL_ENEMY, false, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hurts.seen.clear();
    // Both are set anew for each case, nulls included, so no target carries over from the case
    // before.
    model.currentAttacker = c.attacker;
    model.selectedTarget = std::dynamic_pointer_cast<MonsterLogic>(c.selected);
    BuffBaseVo& vo = instant(1, P::HURT_ROLE, {2});
    vo.target = c.target;
    fire(vo, c.heroHolds ? std::shared_ptr<BaseRoleLogic>(h) : m);
    if (!c.struck) {
      EXPECT_TRUE(hurts.seen.empty());
      continue;
    }
    ASSERT_EQ(hurts.seen.size(), 1u);
    EXPECT_EQ(hurtsSeen()[0].first, c.struck);
  }
}

TEST_F(EffectHpTest, HurtRoleAtARandomEnemyStrikesALivingOneAndAnInstanceHurtsByItsCount) {
  auto h = hero(50);
  auto dead = foe(1, 0);
  dead->isDead = true;
  auto alive = foe(2, 30);
  BuffBaseVo& vo = buffRecord(1, P::HURT_ROLE, {2});
  // Only one monster is alive, so the random pick has a single possible result.
  vo.target = BuffTargetType::RANDOM_ENEMY;
  // The instance's 9 is what strikes, 30 - 9 = 21; the record's own 2 would leave 28.
  auto held = h->addBuff(vo, 9);
  fire(vo, h, held);
  EXPECT_EQ(alive->hp(), 21);
  EXPECT_EQ(dead->hp(), 0);
}

TEST_F(EffectHpTest, AKillingHurtRoleRemovesTheBodyAndReportsTheBlockedHit) {
  auto h = hero(50);
  auto m = foe(1, 5);
  m->roleObject = engine::GameObject::create("body");
  auto shielded = foe(2, 5);
  shielded->addBuff(buffRecord(2, P::DEFENCE, {10}), 0);
  BuffBaseVo& vo = instant(1, P::HURT_ROLE, {6});
  vo.target = BuffTargetType::ALL_ENEMY;
  fire(vo, h);
  // The test allows one frame for the body to be removed.
  game.app.runFrame();
  EXPECT_TRUE(m->isDead);
  EXPECT_FALSE(m->roleObject);
  // The first event carries 5, the HP the monster had left, although the record deals 6. The
  // second hit is taken whole by the defence of 10 and is reported as -1.
  const std::vector<std::pair<std::shared_ptr<BaseRoleLogic>, int>> expected{{m, 5}, {shielded, -1}};
  EXPECT_EQ(hurtsSeen(), expected);
}

TEST_F(EffectHpTest, ExtraAttackForBuffHurtsTheHolderOnlyWhileItHoldsThatKind) {
  hero(50);
  auto m = foe(1, 30);
  // The first value is the buff kind to look for on the holder and the second the damage, so 30
  // becomes 26 once the holder has that kind.
  const BuffBaseVo& vo = instant(1, P::EXTRA_ATTACK_FOR_BUFF, {P::MUCUS, 4});
  fire(vo, m);
  EXPECT_EQ(m->hp(), 30);
  m->addBuff(buffRecord(2, P::MUCUS, {1}), 0);
  fire(vo, m);
  EXPECT_EQ(m->hp(), 26);
}

TEST_F(EffectHpTest, AllEnemyHurtWithHpMaxStrikesEveryOtherLivingMonster) {
  hero(50);
  auto holder = foe(1, 10, 80);
  auto other = foe(2, 50);
  auto dead = foe(3, 0);
  dead->isDead = true;
  // 25 percent of the holder's max of 80 is 20, so the other monster drops from 50 to 30. Its
  // current HP of 10 would give only 2.
  fire(instant(1, P::ALL_ENEMY_HURT_WITH_HPMAX, {25}), holder);
  EXPECT_EQ(holder->hp(), 10);
  EXPECT_EQ(other->hp(), 30);
  EXPECT_EQ(dead->hp(), 0);
}

TEST_F(EffectHpTest, AddHpMaxGrowsTheRunsMaxAndHealsOnlyOnAGain) {
  auto m = foe(1, 30);
  hero(40, 50);
  fire(instant(1, P::ADD_HP_MAX, {10}), m);  // always the hero's, whoever holds it
  EXPECT_EQ(topInfo.model->hpMax, 60);
  EXPECT_EQ(topInfo.model->hp, 50);
  // A loss is not also taken off HP: the max falls from 60 to 40 and HP is cut from 50 to fit it.
  // Subtracting the 20 as well would leave 30.
  fire(instant(2, P::ADD_HP_MAX, {-20}), m);
  EXPECT_EQ(topInfo.model->hpMax, 40);
  EXPECT_EQ(topInfo.model->hp, 40);
}

TEST_F(EffectHpTest, AHeldPoisonHurtsItsHolderByTheTurnsItHasLeft) {
  auto m = foe(1, 30);
  // The record's 2, the 4 turns and the amount of 9 all differ, so 30 - 4 = 26 can come only from
  // the turns.
  BuffBaseVo& vo = buffRecord(1, P::POISIONING, {2});
  vo.lastTime = 4;
  vo.magicID = 33;
  const auto held = m->addBuff(vo, 9);  // its amount does not count, its turns do
  fire(vo, m, held);
  EXPECT_EQ(m->hp(), 26);
  ASSERT_EQ(hurts.seen.size(), 1u);
  EXPECT_EQ(hurtsSeen()[0].second, 4);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{33, 33}));  // with the hurt, then after the firing
}

TEST_F(EffectHpTest, APoisonRecordFiredBareHurtsNobodyAndSaysItMustBeHeld) {
  auto m = foe(1, 30);
  engine::Log::Capture cap;
  // Poison takes its damage from the turns left on an instance. Without one it deals nothing, not
  // even the record's 3, and logs an error that names the record.
  fire(buffRecord(1, P::POISIONING, {3}), m);
  EXPECT_EQ(m->hp(), 30);
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_NE(cap.errors()[0].find("buff 1"), std::string::npos);
}

TEST_F(EffectHpTest, AHurtBuffThatSetsOffItselfThroughItsHoldersHurtFiresOnce) {
  auto h = hero(50);
  BuffBaseVo& vo = buffRecord(1, P::HURT_ROLE, {3});
  vo.trigger = BuffTriggerType::ON_HURT;
  vo.target = BuffTargetType::SELF;
  h->addBuff(vo, 3);
  engine::Log::Capture cap;
  // The buff's own hit raises ON_HURT again while it is still firing. That inner firing is refused
  // with one logged error, so HP stops at 50 - 3 = 47 instead of the buff recursing.
  h->tryTriggerBuff(BuffTriggerType::ON_HURT);
  EXPECT_EQ(topInfo.model->hp, 47);
  EXPECT_EQ(cap.errors().size(), 1u);
}

}  // namespace
}  // namespace battletest
