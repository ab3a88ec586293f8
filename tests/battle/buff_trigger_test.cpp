// When buffs fire: one buff, a role's own scan, the scan across roles and a card's own buffs.
#include <gtest/gtest.h>

#include "battle/battle_event.h"
#include "platform/log.h"
#include "role_fixture.h"

namespace battletest {
namespace {

using namespace modules::battle;

// Checks which buffs fire, in what order and how often. Most tests build a buff with signal, whose
// effect ID lands in magics at every firing, so comparing magics shows both order and count.
// Triggers are raised on one role, across the roles, or for a card together with its skill's own
// buffs; losing HP and the countdown at the end of a turn raise them in passing. A record has to
// be complete before addBuff hands it to a role.
class BuffTriggerTest : public RoleFixture {
 protected:
  // A held buff that does nothing of its own and shows effect `magicID` whenever it fires.
  static BuffBaseVo& signal(std::int32_t id, std::int32_t trigger, std::int32_t magicID) {
    // The reference is to the stored record, so a test can add its trigger value, duration or
    // stacking rule afterwards.
    BuffBaseVo& vo = buffRecord(id, BuffParamType::MUCUS, {1});
    vo.trigger = trigger;
    vo.magicID = magicID;
    return vo;
  }
  // The card joins the turn's used cards before the trigger is raised, so a count of the turn's
  // attacks includes the card being played.
  std::shared_ptr<CardInstVo> play(std::int32_t id, std::int32_t kind) {
    auto inst = CardInstVo::create(card(id, kind));
    model.thisTurnUsedCards.push_back(inst);
    return inst;
  }
};

TEST_F(BuffTriggerTest, AUseCardBuffFiresOnEveryThirdAttackOfTheTurn) {
  auto h = hero(50);
  BuffBaseVo& vo = signal(1, BuffTriggerType::ON_USE_CARD, 5);
  vo.triggerValue = CardKind::ATTACK;
  vo.triggerValueExts = std::vector<std::int32_t>{3};
  h->addBuff(vo, 0);
  std::vector<std::size_t> firedAfter;
  // The attacks (1) sit at positions 0, 2, 3, 5, 6 and 7, so the third is 3 and the sixth is 7.
  // The skills at 4 and 8 follow while the attack count is still 3 and 6, and must not fire the
  // buff again.
  const std::int32_t kinds[] = {1, 2, 1, 1, 2, 1, 1, 1, 2};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const auto inst = play(static_cast<std::int32_t>(i + 10), kinds[i]);
    const std::size_t before = magics.size();
    battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::ON_USE_CARD, inst.get(), true, true);
    if (magics.size() > before) firedAfter.push_back(i);
  }
  EXPECT_EQ(firedAfter, (std::vector<std::size_t>{3, 7}));  // the 3rd and 6th attack
}

TEST_F(BuffTriggerTest, AGetTurnCardBuffFiresOnMatchingCardsOnly) {
  auto h = hero(50);
  BuffBaseVo& vo = signal(2, BuffTriggerType::ON_GET_TURN_CARD, 6);
  vo.triggerValue = CardKind::SKILL;
  h->addBuff(vo, 0);
  for (const std::int32_t kind : {CardKind::ATTACK, CardKind::SKILL, CardKind::CURSE, CardKind::SKILL}) {
    // This card is not put among the used ones: the match goes by the kind of the card passed in.
    // Two of the four are skills, hence two firings.
    const auto inst = CardInstVo::create(card(20, kind));
    battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::ON_GET_TURN_CARD, inst.get(), true, false);
  }
  EXPECT_EQ(magics, (std::vector<std::int32_t>{6, 6}));
}

TEST_F(BuffTriggerTest, AnAfterAttackRecordStoredDuringAHitFiresAtItsEndAndGoes) {
  auto h = hero(50);
  BuffBaseVo& vo = signal(3, BuffTriggerType::AFTER_ATTACK, 7);
  vo.superposition = BuffAddType::NOT_ADD;  // kept all the same: it waits for the end of the hit
  ASSERT_NE(h->addBuff(vo, 0), nullptr);
  EventLog removed;
  listen(removed, BattleEvent::OnBuffRemoved);
  // The first scan fires the buff and removes it; the second finds nothing left, so there is one
  // effect and one removal event.
  battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::AFTER_ATTACK, nullptr, true, true);
  battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::AFTER_ATTACK, nullptr, true, true);
  EXPECT_EQ(magics, std::vector<std::int32_t>{7});
  EXPECT_TRUE(h->buffs.empty());
  EXPECT_EQ(removed.seen.size(), 1u);
}

TEST_F(BuffTriggerTest, TheScanAcrossRolesGoesHeroFirstAndSkipsTheDead) {
  auto h = hero(50);
  auto alive = foe(1, 10);
  auto dead = foe(2, 10);
  dead->isDead = true;
  alive->addBuff(signal(4, BuffTriggerType::TURN_FINISH, 41), 0);
  dead->addBuff(signal(5, BuffTriggerType::TURN_FINISH, 42), 0);
  // The hero's buff is added last yet fires first, so the order comes from the roles and not from
  // the adding.
  h->addBuff(signal(6, BuffTriggerType::TURN_FINISH, 43), 0);
  battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::TURN_FINISH, nullptr, true, true);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{43, 41}));
}

// A buff that fires adds another that answers the same trigger: the new one waits for the next scan.
TEST_F(BuffTriggerTest, TheScanAcrossRolesFiresTheBuffsHeldWhenItBegan) {
  auto h = hero(50);
  BuffBaseVo& maker = buffRecord(7, BuffParamType::CREATE_BUFF, {8});
  maker.trigger = BuffTriggerType::TURN_FINISH;
  maker.magicID = 71;
  // This just creates the record; no role holds buff 8 until the maker fires.
  signal(8, BuffTriggerType::TURN_FINISH, 72);
  h->addBuff(maker, 0);
  battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::TURN_FINISH, nullptr, true, false);
  EXPECT_EQ(magics, std::vector<std::int32_t>{71});
  ASSERT_EQ(h->buffs.size(), 2u);
  magics.clear();
  battle.logic->tryTriggerBuffForAllRoles(BuffTriggerType::TURN_FINISH, nullptr, true, false);
  // The second scan fires the maker and the buff 8 added by the first. The maker adds another 8,
  // which waits in turn and is held separately, making three.
  EXPECT_EQ(magics, (std::vector<std::int32_t>{71, 72}));
  EXPECT_EQ(h->buffs.size(), 3u);
}

TEST_F(BuffTriggerTest, AnHpLowerBuffFiresOnceAtItsThresholdAndHidesThoseAfterIt) {
  auto m = foe(1, 100);
  BuffBaseVo& half = signal(7, BuffTriggerType::HP_LOWER, 51);
  // The threshold is in ten-thousandths of full HP: 5000 is 50 of 100, and reaching it exactly is
  // enough.
  half.triggerValue = 5000;
  BuffBaseVo& nineTenths = signal(8, BuffTriggerType::HP_LOWER, 52);
  nineTenths.triggerValue = 9000;
  // The order of adding matters: at 60 HP the second buff's 90 % is already met, but the first,
  // still waiting, stands before it.
  m->addBuff(half, 0);
  m->addBuff(nineTenths, 0);
  std::int32_t finalCost = 0;
  bool full = false;
  m->costHP(40, finalCost, full, nullptr);  // 60 %: the first waits and hides the second
  EXPECT_TRUE(magics.empty());
  m->costHP(10, finalCost, full, nullptr);  // 50 %: both fire
  // Another loss below both thresholds adds nothing, as the two buffs went when they fired.
  m->costHP(10, finalCost, full, nullptr);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{51, 52}));
  EXPECT_TRUE(m->buffs.empty());
}

TEST_F(BuffTriggerTest, ATurnStartAndHurtBuffFiresAtBothAndOnARunHPLoss) {
  auto h = hero(50);
  BuffBaseVo& vo = signal(9, BuffTriggerType::TURN_START, 60);
  // One buff can answer two triggers; the hurts below reach it through this second one.
  vo.trigger2 = BuffTriggerType::ON_HURT;
  h->addBuff(vo, 0);
  h->tryTriggerBuff(BuffTriggerType::TURN_START);
  std::int32_t finalCost = 0;
  bool full = false;
  h->costHP(3, finalCost, full, nullptr);
  h->costHP(0, finalCost, full, nullptr);  // costs nothing: no hurt
  // A loss of the run's HP counts as a hurt only while a turn is being fought, so the state is set
  // before addHP.
  model.battleTurnState = BattleTurnState::MY_TURN;
  topInfo.logic->addHP(-2);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{60, 60, 60}));
  // Two losses that cost something, each counted once whatever its size.
  EXPECT_EQ(model.thisTurnHeroHurtCount, 2);
}

TEST_F(BuffTriggerTest, ExtraExecutionsRepeatTheEffectAndNegativeOnesSilenceIt) {
  auto h = hero(50);
  auto held = h->addBuff(signal(10, BuffTriggerType::TURN_START, 70), 0);
  // Extras come on top of the normal execution: 1 + 2 gives three effects. With -1 the sum is 0,
  // so the count stays at 3 though the buff is still held.
  held->executeExtraTimes = 2;
  h->tryTriggerBuff(BuffTriggerType::TURN_START);
  EXPECT_EQ(magics.size(), 3u);
  held->executeExtraTimes = -1;
  h->tryTriggerBuff(BuffTriggerType::TURN_START);
  EXPECT_EQ(magics.size(), 3u);
}

TEST_F(BuffTriggerTest, AKindWithoutAnEffectIsReportedWithTheBuffOnceAndDoesNothing) {
  auto h = hero(50);
  constexpr std::int32_t kNoKind = 21;  // a number between the kinds, which names none
  BuffBaseVo& vo = buffRecord(11, kNoKind, {5});
  vo.trigger = BuffTriggerType::TURN_START;
  vo.magicID = 80;
  // Asks for three executions, yet one error is expected: the report is made once per firing, not
  // per execution.
  h->addBuff(vo, 0)->executeExtraTimes = 2;
  // The capture starts just before the trigger, so it collects what this firing logs.
  engine::Log::Capture cap;
  h->tryTriggerBuff(BuffTriggerType::TURN_START);
  ASSERT_EQ(cap.errors().size(), 1u);
  EXPECT_NE(cap.errors()[0].find("buff 11"), std::string::npos);
  EXPECT_NE(cap.errors()[0].find("paramType 21"), std::string::npos);
  EXPECT_EQ(topInfo.model->hp, 50);
  EXPECT_TRUE(magics.empty());
}

TEST_F(BuffTriggerTest, ABuffTimingOutFiresOnceWithoutItsExtraExecutions) {
  auto m = foe(1, 50);
  BuffBaseVo& vo = signal(12, BuffTriggerType::ON_BUFF_TIMEOUT, 90);
  vo.lastTime = 2;
  auto held = m->addBuff(vo, 0);
  // Four extras would make five effects at an ordinary trigger; running out must give one.
  held->executeExtraTimes = 4;
  // The first countdown takes the duration from 2 to 1, so nothing happens yet; the second ends
  // it, fires the buff and removes it.
  m->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);
  EXPECT_TRUE(magics.empty());
  m->updateBuffsEveryTurn(BuffCountDownType::AFTER_TARGET_TEAM_ATTACK);
  EXPECT_EQ(magics, std::vector<std::int32_t>{90});
  EXPECT_TRUE(m->buffs.empty());
}

TEST_F(BuffTriggerTest, ACardTriggerFiresTheRolesThenTheCardsOwnMatchingBuffsForTheHero) {
  auto h = hero(50);
  h->addBuff(signal(13, BuffTriggerType::ON_DROP_CARD, 100), 0);
  signal(14, BuffTriggerType::ON_DROP_CARD, 101).superposition = BuffAddType::NOT_ADD;
  signal(15, BuffTriggerType::ON_USE_CARD, 102).superposition = BuffAddType::NOT_ADD;
  // The card's own buffs come from its skill's list: 14 matches the trigger, 15 waits for another
  // one, and 999 has no record and is skipped.
  skillRecord(30, {}, {14, 15, 999});
  const auto inst = CardInstVo::create(card(31, CardKind::SKILL));
  battle.logic->tryTriggerBuffSpecilTriger(30, BuffTriggerType::ON_DROP_CARD, inst.get(), true);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{100, 101}));
  magics.clear();
  // With the last argument false the card's own buffs stay out and the buff held by the hero fires
  // alone.
  battle.logic->tryTriggerBuffSpecilTriger(30, BuffTriggerType::ON_DROP_CARD, inst.get(), false);
  EXPECT_EQ(magics, std::vector<std::int32_t>{100});
}

TEST_F(BuffTriggerTest, AnAddedBuffShowsItsEffect) {
  auto h = hero(50);
  // The effect on adding comes through this listener. TURN_START is never raised here, so the 110
  // can come from nothing but the adding.
  game.dispatchers.global.AddEventListener(BattleEvent::OnBuffAdded,
                                           kestrel::basic::Listener::of(battle.logic.get(), &BattleLogic::onBuffAdded));
  h->addBuff(signal(16, BuffTriggerType::TURN_START, 110), 0);
  EXPECT_EQ(magics, std::vector<std::int32_t>{110});
}

}  // namespace
}  // namespace battletest
