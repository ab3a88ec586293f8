// Buff effects that add, lengthen or scale other buffs, and the stop for a buff that would make
// itself without end.
#include <gtest/gtest.h>

#include <limits>

#include "effect_fixture.h"
#include "platform/log.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Fires buff records at a hero and monsters and reads back which buffs they hold afterwards.
// Record 50, a strength of 2, is what the creating effects hand out, so a strength total tells how
// many copies arrived: 4 means two. The effects read their settings from the record's parameter
// list, and some also from the target selected in the model. The last test adds its records
// through addBuff instead, because there an instant record acts at once and could call itself
// again.
class EffectBuffMakingTest : public EffectFixture {
 protected:
  EffectBuffMakingTest() {
    hero(50);
    buffRecord(50, P::STRENGTH, {2});
  }
};

TEST_F(EffectBuffMakingTest, AddBuffTimeMultipliesTheTurnsOfTheFirstBuffOfTheKind) {
  auto m = foe(1, 30);
  BuffBaseVo& poison = buffRecord(2, P::POISIONING, {0});
  poison.lastTime = 3;
  BuffBaseVo& otherPoison = buffRecord(3, P::POISIONING, {0});
  otherPoison.lastTime = 4;
  const auto first = m->addBuff(poison, 1);
  const auto second = m->addBuff(otherPoison, 1);
  // The parameters are the kind and the factor: 3 * 2 = 6 turns for the first poison, while the
  // second keeps its 4.
  fire(instant(1, P::ADD_BUFF_TIME, {P::POISIONING, 2}), m);
  EXPECT_EQ(first->leftTime, 6);
  EXPECT_EQ(second->leftTime, 4);
  // Doubling 6 passes the 32-bit maximum at the 29th step (6 * 2^29 is about 3.2 billion), so the
  // product has to be held at the maximum instead of wrapping to a negative time.
  for (int turn = 0; turn < 40; ++turn) fire(instant(1, P::ADD_BUFF_TIME, {P::POISIONING, 2}), m);
  EXPECT_EQ(first->leftTime, std::numeric_limits<std::int32_t>::max());  // a long fight stops at the top
}

TEST_F(EffectBuffMakingTest, BuffTypeMultiplyScalesEveryBuffOfTheKindButNeverBelowOne) {
  auto m = foe(1, 30);
  BuffBaseVo& other = buffRecord(51, P::STRENGTH, {1});
  other.marshalling = 9;
  const auto big = m->addBuff(BaseData::BuffBaseMap[50], 7);
  const auto small = m->addBuff(other, 1);
  // An amount of 0 leaves it to the record, which gives 8. Being of another kind, it must not be
  // scaled.
  const auto defence = m->addBuff(buffRecord(52, P::DEFENCE, {8}), 0);
  // Fifty per cent, rounded down: 7 becomes 3, and 1 would become 0 but is held at 1.
  fire(instant(1, P::BUFF_TYPE_MULTIPLY, {P::STRENGTH, 50}), m);
  EXPECT_EQ(big->leftCount, 3);
  EXPECT_EQ(small->leftCount, 1);
  EXPECT_EQ(defence->leftCount, 8);
}

TEST_F(EffectBuffMakingTest, CreateBuffGivesEveryNamedBuffToTheRecordsTarget) {
  auto first = foe(1, 30);
  auto dead = foe(2, 0);
  // The dead monster stands between two living ones, so skipping it must not end the pass early.
  dead->isDead = true;
  auto last = foe(3, 30);
  struct Case {
    const char* name;
    std::int32_t target;
    std::shared_ptr<MonsterLogic> selected;
    std::int32_t heroStrength, firstStrength, lastStrength;
  } cases[] = {
      {"self", BuffTargetType::SELF, nullptr, 4, 0, 0},
      {"all living monsters", BuffTargetType::ALL_ENEMY, nullptr, 0, 4, 4},
      {"the selected target", BuffTargetType::RANDOM_ENEMY, last, 0, 0, 4},
      {"no selected target", BuffTargetType::ENIMY, nullptr, 0, 0, 0},
      {"another target", BuffTargetType::HURT_MOST_SELF, last, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Strength adds up, so buffs left from the case before would falsify the totals.
    for (const auto& role : RoleList{model.myState, first, dead, last}) role->buffs.clear();
    model.selectedTarget = c.selected;
    // Naming record 50 twice must give it twice, 2 + 2 = 4: repeated IDs are not merged.
    BuffBaseVo& vo = instant(1, P::CREATE_BUFF, {50, 50});
    vo.target = c.target;
    fire(vo, model.myState);
    EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), c.heroStrength);
    EXPECT_EQ(first->GetBuffValue(P::STRENGTH), c.firstStrength);
    EXPECT_EQ(last->GetBuffValue(P::STRENGTH), c.lastStrength);
    EXPECT_TRUE(dead->buffs.empty());
  }
}

TEST_F(EffectBuffMakingTest, CreateBuffsWhenHasBuffTestsTheHeroOrTheSelectedTarget) {
  auto m = foe(1, 30);
  buffRecord(51, P::MUCUS, {1});
  // The first parameter picks who is tested, 1 for the hero and 0 for the selected target; then
  // comes the kind to look for, and the rest are the buffs to create.
  const BuffBaseVo& onHero = instant(1, P::CREATE_BUFFS_WHEN_HAS_BUFF, {1, P::MUCUS, 50, 50});
  fire(onHero, m);
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 0);
  model.myState->addBuff(BaseData::BuffBaseMap[51], 0);
  fire(onHero, m);
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 4);

  const BuffBaseVo& onTarget = instant(2, P::CREATE_BUFFS_WHEN_HAS_BUFF, {0, P::MUCUS, 50});
  // With nobody selected there is nothing to test, so the effect does nothing.
  fire(onTarget, model.myState);  // no target selected
  m->addBuff(BaseData::BuffBaseMap[51], 0);
  model.selectedTarget = m;
  fire(onTarget, model.myState);
  // The 4 from before plus one more strength of 2. The target was only tested and gains nothing.
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 6);  // always the hero's
  EXPECT_EQ(m->GetBuffValue(P::STRENGTH), 0);
}

TEST_F(EffectBuffMakingTest, MultiCreateBuffAddsTheBuffAsOftenAsTheFightGivesTheRecord) {
  auto m = foe(1, 30);
  fire(instant(1, P::MULTI_CREATE_BUFF, {3, 0, 50}), m);
  EXPECT_EQ(m->GetBuffValue(P::STRENGTH), 6);
  // The three copies stay separate buffs on the monster and are not merged into one of 6.
  EXPECT_EQ(m->getBuffs(P::STRENGTH).size(), 3u);
}

TEST_F(EffectBuffMakingTest, AHeldDefenceThatFiresIsGainedAgain) {
  auto m = foe(1, 30);
  BuffBaseVo& guard = buffRecord(2, P::DEFENCE, {5});
  guard.marshalling = 3;
  const auto held = m->addBuff(guard, 0);
  // The held buff is passed along, so this is a firing of a buff already in place: 5 held and 5
  // gained.
  fire(guard, m, held);
  EXPECT_EQ(m->getDefend(), 10);
}

TEST_F(EffectBuffMakingTest, AHeldAgilityThatFiresIsGainedAgainAndRaisesTheNextDefence) {
  auto m = foe(1, 30);
  BuffBaseVo& nimble = buffRecord(2, P::AGILITY, {2});
  nimble.marshalling = 4;
  const auto held = m->addBuff(nimble, 0);
  fire(nimble, m, held);
  EXPECT_EQ(m->GetBuffValue(P::AGILITY), 4);
  m->addBuff(buffRecord(3, P::DEFENCE, {5}), 0);
  // The defence of 5 is raised by the whole agility of 2 + 2: 5 + 4 = 9.
  EXPECT_EQ(m->getDefend(), 9);
}

TEST_F(EffectBuffMakingTest, AnInstantRecordThatMakesItselfActsOnceAndSaysSo) {
  struct Case {
    const char* name;
    std::int32_t paramType;
    std::vector<std::int32_t> v;
  } cases[] = {
      {"create buff", P::CREATE_BUFF, {1, 50}},
      {"create buffs when held", P::CREATE_BUFFS_WHEN_HAS_BUFF, {1, P::STRENGTH, 50, 1}},
      {"multi create", P::MULTI_CREATE_BUFF, {1, 0, 1}},
      {"an instant defence", P::DEFENCE, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.myState->buffs.clear();
    // The second case acts only when the hero holds strength, so one has to be there before the
    // record is added.
    model.myState->addBuff(BaseData::BuffBaseMap[50], 0);
    // A new capture per case, so that each one counts only its own errors.
    engine::Log::Capture cap;
    model.myState->addBuff(instant(1, c.paramType, c.v), 0);
    // Exactly one message: the chain is cut at the first repeat and not reported again on the way
    // out.
    EXPECT_EQ(cap.errors().size(), 1u);
    EXPECT_NE(cap.errors().at(0).find("buff 1"), std::string::npos);
    EXPECT_EQ(model.myState->getDefend(), 0);
  }
  // The buffs are cleared in each round, so this speaks for the last case alone: the strength
  // given at its start is still there.
  EXPECT_EQ(model.myState->GetBuffValue(P::STRENGTH), 2);
}

}  // namespace
}  // namespace battletest
