// Magic weapons: holding them, and their plays at the start of a fight and of each player turn.
#include "rewards/magic_weapon_module.h"

#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/battle_event.h"
#include "rewards_fixture.h"

using modules::battle::BattleEvent;
using modules::battle::BuffTriggerType;
using modules::battle::CardItemType;

using modules::magicweapon::MagicWeaponEvent;
using modules::magicweapon::MagicWeaponLogic;

namespace {

// Gives the hero magic weapons and checks what they set off, either by dispatching the battle
// events or by calling `tryCreateBuff()` directly. `weapon()` and `stopper()` build the card rows,
// whose `createBuff` names the trigger they answer to, and `held()` is the list that decides which
// weapons play and in what order. Shown effects collect in `magics`, and announcements arrive as
// `MagicWeaponApply` events. Turn start plays can be checked at once, but battle start plays need
// the app clock moved on first.
class MagicWeaponTest : public rewardstest::RewardsFixture {
 protected:
  // A weapon firing on trigger `createBuff` whose play shows effect `magicID` on the hero and gives
  // the hero the buffs.
  CardBaseVo& weapon(std::int32_t id, std::int32_t createBuff, std::int32_t magicID,
                     std::vector<std::int32_t> buffIDs = {}) {
    // Each weapon gets its own skill record, so weapon 301 plays skill 1001 and weapon 302 plays
    // 1002.
    aimedSkill(700 + id, SkillTargetEnum::SELF, magicID, std::move(buffIDs));
    CardBaseVo& vo = item(id, CardItemType::MAGIC_WEAPON, 700 + id);
    vo.createBuff = createBuff;
    return vo;
  }
  // A weapon whose skill is `kStopSkill` shows no effect of its own and ends the round of plays
  // for its trigger.
  CardBaseVo& stopper(std::int32_t id, std::int32_t createBuff) {
    CardBaseVo& vo = item(id, CardItemType::MAGIC_WEAPON, MagicWeaponLogic::kStopSkill);
    vo.createBuff = createBuff;
    return vo;
  }
  // Returned by reference so a test can set the held weapons directly. That skips
  // `addMagicWeapon()`, so nothing is announced, counted or recorded as obtained.
  std::vector<std::int32_t>& held() { return topInfo.model->magicWeapons; }
  static const CardBaseVo* appliedWeapon(const kestrel::basic::EventData& e) { return e.arg<const CardBaseVo*>(0); }
};

TEST_F(MagicWeaponTest, AWeaponIsHeldOnceRecordedAsObtainedAndCounted) {
  EventLog added, removed;
  listen(added, MagicWeaponEvent::MagicDataAdd);
  listen(removed, MagicWeaponEvent::MagicDataRemove);
  weapons.logic->addMagicWeapon(301);
  weapons.logic->addMagicWeapon(302);
  // Adding a held weapon again changes nothing: the list keeps one 301, its count stays 1 and no
  // third event is sent.
  weapons.logic->addMagicWeapon(301);
  EXPECT_EQ(held(), (std::vector<std::int32_t>{301, 302}));
  EXPECT_TRUE(passport.model->gotCards.contains(301));
  EXPECT_EQ(topInfo.model->cardGetCountDic[301], 1);
  ASSERT_EQ(added.seen.size(), 2u);
  EXPECT_EQ(added.seen[0].intVal, 301);
  EXPECT_TRUE(weapons.logic->hasMagicWeapon(302));

  weapons.logic->removeMagicWeapon(301);
  weapons.logic->removeMagicWeapon(301);
  EXPECT_EQ(held(), (std::vector<std::int32_t>{302}));
  EXPECT_FALSE(weapons.logic->hasMagicWeapon(301));
  EXPECT_EQ(removed.seen.size(), 1u);
}

TEST_F(MagicWeaponTest, WeaponsOfTheTriggerFireInTheOrderObtainedUntilAStoppingOne) {
  weapon(301, BuffTriggerType::TURN_START, 1);
  weapon(302, BuffTriggerType::TURN_START, 2);
  weapon(303, BuffTriggerType::BATTLE_START, 3);
  stopper(309, BuffTriggerType::TURN_START);
  stopper(308, BuffTriggerType::BATTLE_START);
  struct Case {
    std::vector<std::int32_t> held;
    std::vector<std::int32_t> fired;  // effects shown at the turn start
  };
  // With {301, 309, 302} held, 301 shows effect 1, 309 stops the round and 302 stays silent. With
  // {303, 302}, 303 is passed over because it answers to the battle start, and 302 shows effect 2.
  const Case cases[] = {
      {{301, 302}, {1, 2}},   {{302, 301}, {2, 1}}, {{303, 302}, {2}}, {{309, 301, 302}, {}},
      {{301, 309, 302}, {1}}, {{308, 301}, {1}},  // a stopping weapon of another trigger stops nothing
  };
  for (const Case& c : cases) {
    held() = c.held;
    magics.clear();
    game.dispatchers.global.DispatchEvent(BattleEvent::MyTurnStart, kestrel::basic::Args{});
    EXPECT_EQ(magics, c.fired) << "weapons held: " << ::testing::PrintToString(c.held);
  }
}

TEST_F(MagicWeaponTest, BattleStartWeaponsFireTogetherHalfASecondAfterTheBattleStarts) {
  // Only 303 has `createBuffIconEffect` set, which is why two weapons fire below but one
  // announcement is expected.
  weapon(303, BuffTriggerType::BATTLE_START, 3).createBuffIconEffect = 1;
  weapon(304, BuffTriggerType::BATTLE_START, 4);
  held() = {303, 304};
  EventLog applied;
  listen(applied, MagicWeaponEvent::MagicWeaponApply);

  game.dispatchers.global.DispatchEvent(BattleEvent::BattleStart, kestrel::basic::Args{});
  // Just short of the half second, so nothing may have fired. The next step brings the total to
  // 0.55 seconds, and both weapons must have fired by then, with no further delay between them.
  game.app.advanceSeconds(0.45);
  EXPECT_TRUE(magics.empty());
  game.app.advanceSeconds(0.1);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{3, 4}));
  ASSERT_EQ(applied.seen.size(), 1u);  // only the weapon that announces itself
  EXPECT_EQ(appliedWeapon(applied.seen[0]), &BaseData::CardBaseMap.at(303));
}

TEST_F(MagicWeaponTest, ABuffMadeByABattleStartWeaponFiresItsEffectThreeTimesWithOneAnnouncement) {
  BuffBaseVo& strength = buffRecord(900, modules::battle::BuffParamType::STRENGTH, {2});
  strength.trigger = BuffTriggerType::TURN_START;
  strength.magicID = 77;
  weapon(303, BuffTriggerType::BATTLE_START, 3, {900});
  held() = {303};

  weapons.logic->tryCreateBuff(BuffTriggerType::BATTLE_START);
  // Passes the half second delay, so the weapon has played and buff 900 exists before it is
  // inspected.
  game.app.advanceSeconds(0.6);
  ASSERT_EQ(model.myState->buffs.size(), 1u);
  const auto buff = model.myState->buffs.front();
  EXPECT_EQ(buff->fromMagicWeapon, &BaseData::CardBaseMap.at(303));
  // The module's note of the weapon being played must be cleared once the play is over.
  EXPECT_EQ(weapons.model->current_CreatingBuff, nullptr);

  // Listening starts after the weapon has played, so the one announcement counted comes from the
  // buff's trigger.
  EventLog applied;
  listen(applied, MagicWeaponEvent::MagicWeaponApply);
  // Two extra runs on top of the normal one make three, hence 77 three times. The announcement
  // belongs to the trigger as a whole and is not repeated per run.
  buff->executeExtraTimes = 2;
  magics.clear();
  model.myState->tryTriggerBuff(BuffTriggerType::TURN_START);
  EXPECT_EQ(magics, (std::vector<std::int32_t>{77, 77, 77}));
  ASSERT_EQ(applied.seen.size(), 1u);
  EXPECT_EQ(appliedWeapon(applied.seen[0]), &BaseData::CardBaseMap.at(303));
}

TEST_F(MagicWeaponTest, BuffsOfATurnStartWeaponAndOfOtherPlaysAreNotMarked) {
  buffRecord(900, modules::battle::BuffParamType::STRENGTH, {2}).trigger = BuffTriggerType::TURN_START;
  weapon(301, BuffTriggerType::TURN_START, 1, {900});
  held() = {301};
  // No time is advanced here, because a turn start weapon gives its buff at once. Such a buff
  // carries no link to its weapon, unlike one made at the battle start.
  weapons.logic->tryCreateBuff(BuffTriggerType::TURN_START);
  ASSERT_EQ(model.myState->buffs.size(), 1u);
  EXPECT_EQ(model.myState->buffs.front()->fromMagicWeapon, nullptr);
}

TEST_F(MagicWeaponTest, AWeaponLootIsAddedAndABossItemLootAddsTheChosenWeapon) {
  auto weaponLoot = std::make_shared<modules::battle::LootVo>();
  weaponLoot->bootType = modules::battle::DropItemType::MAGIC_WEAPON;
  weaponLoot->itemID = 301;
  auto bossLoot = std::make_shared<modules::battle::LootVo>();
  bossLoot->bootType = modules::battle::DropItemType::BOSS_ITEM;
  bossLoot->itemID = 302;
  // The loot's own `itemID` is 302, but the player picks 303 from the offer, and only the picked
  // weapon may end up held.
  bossLoot->selItems = std::vector<std::int32_t>{302, 303};
  model.boots = {weaponLoot, bossLoot};
  const CardBaseVo& chosen = item(303, CardItemType::MAGIC_WEAPON, 0);

  battle.logic->fetchLoot(0);
  // The boss loot is passed by pointer together with the choice, where the plain loot needs only
  // its index. Both ways leave a null entry in the list.
  battle.logic->fetchLoot(bossLoot, &chosen);
  EXPECT_EQ(held(), (std::vector<std::int32_t>{301, 303}));
  EXPECT_EQ(model.boots, (modules::battle::LootList{nullptr, nullptr}));
}

}  // namespace
