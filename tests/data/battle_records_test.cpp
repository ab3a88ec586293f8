/*
 * Builds table rows cell by cell, lets the battle record types read them and compares the fields,
 * then checks how TablesExtensions turns a skill's fields into damage and hit counts. A row goes
 * from RecordBytes through readRow, which adds an end mark, calls fromData and hands back the
 * filled record. The int32 and text calls of a row must follow the order in which fromData reads,
 * so a column added to a record needs its cell at the same place here. The damage tests share the
 * one generator behind engine::Random, so they seed it before they compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/byte_array.h"
#include "data/records/battle/achievement_base_vo.h"
#include "data/records/battle/buff_base_vo.h"
#include "data/records/battle/card_base_vo.h"
#include "data/records/battle/drop_base_vos.h"
#include "data/records/battle/initial_disposition_base_vo.h"
#include "data/records/battle/magic_base_vo.h"
#include "data/records/battle/monster_base_vo.h"
#include "data/records/battle/role_base_vo.h"
#include "data/records/battle/skill_base_vo.h"
#include "data/records/battle/tables_extensions.h"
#include "data/table_file_builder.h"
#include "platform/random.h"

namespace {

using IntList = std::optional<std::vector<std::int32_t>>;

// Wraps the values in the optional that list fields use, so that an expectation can tell an empty
// list, ints({}), from no list at all, std::nullopt.
IntList ints(std::vector<std::int32_t> values) { return values; }

// Marks the end of a row, so that reading too few or too many bytes shows.
constexpr std::int32_t kNextRow = 0x5A5A1234;

// Takes the row by value, so adding the end mark leaves a caller's named row alone. A record that
// stops one int32 early finds its own last column where the mark should be; one that reads an
// int32 too many swallows the mark, and the next readInt has no bytes left and gives -1. Two
// swapped int32 columns keep the length right, so only the field checks in the tests can show
// them.
template <class Vo>
Vo readRow(RecordBytes row) {
  ByteArray bytes(row.int32(kNextRow).bytes());
  Vo vo;
  vo.fromData(bytes);
  // This has to be EXPECT: a fatal ASSERT returns without a value, which does not compile in a
  // function that returns vo. The caller's field checks therefore still run after a misread.
  EXPECT_EQ(bytes.readInt(), kNextRow) << "the row was not read to its exact end";
  return vo;
}

// Gives a full card row in which only the shop price cell varies, so two tests can share it. The
// int32 values all differ, which makes a swap of two number columns show up as a wrong field.
RecordBytes cardRow(std::string_view shopPrice) {
  RecordBytes row;
  row.int32(10011).text("card_name_10011").int32(1).text("card_dec_10011").int32(2).int32(3).int32(4).int32(5);
  row.int32(6).text("frame_gold").text("icon_sword").int32(20011).int32(7).int32(8).int32(9).int32(10).int32(11);
  row.int32(12).int32(13).int32(14).int32(10012).int32(15).int32(16).int32(17).int32(18).int32(19).int32(21);
  // The last two cells cover both outcomes of a list column: the empty text becomes std::nullopt,
  // and the text 3|7\12 (the doubled backslash is one character) splits at two different
  // separators into 3, 7 and 12.
  row.int32(22).text(shopPrice).int32(23).int32(24).int32(25).int32(26).text("").text("3|7\\12");
  return row;
}

// The shop price 40_90 must arrive as the list 40, 90, while name, frame and icon stay plain text.
TEST(BattleRecords, CardReadsEveryFieldInTableOrder) {
  const auto card = readRow<CardBaseVo>(cardRow("40_90"));
  EXPECT_EQ(card.ID, 10011);
  EXPECT_EQ(card.name, "card_name_10011");
  EXPECT_EQ(card.itemType, 1);
  EXPECT_EQ(card.dec, "card_dec_10011");
  EXPECT_EQ(card.cost, 2);
  EXPECT_EQ(card.specialCost, 3);
  EXPECT_EQ(card.kind, 4);
  EXPECT_EQ(card.profession, 5);
  EXPECT_EQ(card.quality, 6);
  EXPECT_EQ(card.frame, "frame_gold");
  EXPECT_EQ(card.icon, "icon_sword");
  EXPECT_EQ(card.skill, 20011);
  EXPECT_EQ(card.createBuff, 7);
  EXPECT_EQ(card.createBuffIconEffect, 8);
  EXPECT_EQ(card.buff, 9);
  EXPECT_EQ(card.InitiativeCard, 10);
  EXPECT_EQ(card.limitValue, 11);
  EXPECT_EQ(card.inherent, 12);
  EXPECT_EQ(card.consumptionCard, 13);
  EXPECT_EQ(card.initialCard, 14);
  EXPECT_EQ(card.levelCard, 10012);
  EXPECT_EQ(card.use, 15);
  EXPECT_EQ(card.poolFormation, 16);
  EXPECT_EQ(card.initialWeight, 17);
  EXPECT_EQ(card.reduceWeight, 18);
  EXPECT_EQ(card.justiceWeight, 19);
  EXPECT_EQ(card.slaughterWeight, 21);
  EXPECT_EQ(card.intelligenceWeight, 22);
  EXPECT_EQ(card.shopPrice, ints({40, 90}));
  EXPECT_EQ(card.resetParamsType, 23);
  EXPECT_EQ(card.settlementType, 24);
  EXPECT_EQ(card.settlementValue, 25);
  EXPECT_EQ(card.classification, 26);
  EXPECT_EQ(card.tipsCardId, std::nullopt);
  EXPECT_EQ(card.tipsCardDec, ints({3, 7, 12}));
}

// An empty cell still takes up its length bytes in the row. Reading resetParamsType as 23 right
// after it shows that the reader consumed them and did not slip into the next column.
TEST(BattleRecords, CardWithEmptyShopPriceCellHasNoPriceList) {
  const auto card = readRow<CardBaseVo>(cardRow(""));
  EXPECT_EQ(card.shopPrice, std::nullopt);
  EXPECT_EQ(card.resetParamsType, 23);
}

// The list cells use the three default separators in turn: underscore in childSkill, bar in
// childWeight and backslash in buff. Each must split into two numbers.
TEST(BattleRecords, SkillReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(20011).text("slash").text("skill_dec_20011").text("20012_20013").text("60|40").int32(1).int32(2);
  row.text("5_8").text("30001\\30002").text("1_0").int32(40011).int32(-3).int32(10319);
  const auto skill = readRow<SkillBaseVo>(row);
  EXPECT_EQ(skill.ID, 20011);
  EXPECT_EQ(skill.skillName, "slash");
  EXPECT_EQ(skill.skillDec, "skill_dec_20011");
  EXPECT_EQ(skill.childSkill, ints({20012, 20013}));
  EXPECT_EQ(skill.childWeight, ints({60, 40}));
  EXPECT_EQ(skill.target, SkillTargetEnum::SINGLE_ENEMY);
  EXPECT_EQ(skill.attackPer, 2);
  EXPECT_EQ(skill.attackValue, ints({5, 8}));
  EXPECT_EQ(skill.buff, ints({30001, 30002}));
  EXPECT_EQ(skill.buffTarget, ints({1, 0}));
  EXPECT_EQ(skill.magicID, 40011);
  // A negative count has to survive as a signed number, because realAttackNum treats negative
  // values as special cases.
  EXPECT_EQ(skill.attackNum, -3);
  EXPECT_EQ(skill.actionTipMagic, 10319);
}

// The int32 columns that surround the texts count up from 1 to 14, apart from the two IDs, so a
// shifted read shows by how many columns it is off.
TEST(BattleRecords, BuffReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(30001).text("buff_name_30001").text("buff_desc_30001").int32(1).int32(2).text("3_4").int32(5).int32(6);
  row.int32(7).text("10000|-50").int32(8).int32(9).int32(10).int32(11).int32(12).int32(13).text("icon_shield");
  row.int32(40012).int32(14).text("buff_add_tip").text("buff_remove_tip").text("buff_limit_tip").text("body_stone");
  const auto buff = readRow<BuffBaseVo>(row);
  EXPECT_EQ(buff.ID, 30001);
  EXPECT_EQ(buff.name, "buff_name_30001");
  EXPECT_EQ(buff.desc, "buff_desc_30001");
  EXPECT_EQ(buff.trigger, 1);
  EXPECT_EQ(buff.triggerValue, 2);
  EXPECT_EQ(buff.triggerValueExts, ints({3, 4}));
  EXPECT_EQ(buff.trigger2, 5);
  EXPECT_EQ(buff.paramType, 6);
  EXPECT_EQ(buff.triggerCondition, 7);
  // The minus sign belongs to the number and is no separator: 10000|-50 gives two entries, the
  // second one negative.
  EXPECT_EQ(buff.paramValue, ints({10000, -50}));
  EXPECT_EQ(buff.target, 8);
  EXPECT_EQ(buff.lastType, 9);
  EXPECT_EQ(buff.lastTime, 10);
  EXPECT_EQ(buff.countDownType, 11);
  EXPECT_EQ(buff.marshalling, 12);
  EXPECT_EQ(buff.superposition, 13);
  EXPECT_EQ(buff.icon, "icon_shield");
  EXPECT_EQ(buff.magicID, 40012);
  EXPECT_EQ(buff.dynamicParamsIndex, 14);
  EXPECT_EQ(buff.createBuffTips, "buff_add_tip");
  EXPECT_EQ(buff.removeBuffTips, "buff_remove_tip");
  EXPECT_EQ(buff.limitTips, "buff_limit_tip");
  EXPECT_EQ(buff.replaceResource, "body_stone");
}

// minHp and maxHp are neighbouring int32 columns, so their different values, 30 and 42, are what
// shows a swap. The same holds for the neighbouring lists skill and skillRate.
TEST(BattleRecords, MonsterReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(50001).text("monster_name_50001").int32(2).int32(30).int32(42).int32(3).int32(4).text("20021_20022");
  row.text("70_30").text("monster_wolf").text("ai_wolf").int32(40013).int32(5);
  const auto monster = readRow<MonsterBaseVo>(row);
  EXPECT_EQ(monster.ID, 50001);
  EXPECT_EQ(monster.name, "monster_name_50001");
  EXPECT_EQ(monster.type, 2);
  EXPECT_EQ(monster.minHp, 30);
  EXPECT_EQ(monster.maxHp, 42);
  EXPECT_EQ(monster.power, 3);
  EXPECT_EQ(monster.buff, 4);
  EXPECT_EQ(monster.skill, ints({20021, 20022}));
  EXPECT_EQ(monster.skillRate, ints({70, 30}));
  EXPECT_EQ(monster.resource, "monster_wolf");
  EXPECT_EQ(monster.fightAI, "ai_wolf");
  EXPECT_EQ(monster.dieMagic, 40013);
  EXPECT_EQ(monster.group, 5);
}

// Seven text columns in this row are read as plain strings and three as number lists. A list
// column taken for a plain one would still leave the row at its right end, so the field checks
// have to tell them apart.
TEST(BattleRecords, RoleReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(1).text("role_name_1").int32(2).text("3_4").text("role_unlock_1").text("role_desc_1").text("role_icon_1");
  row.text("role_figure_1").text("role_avatar_1").text("role_anim_1").int32(80).int32(99).int32(5).text("60001");
  row.int32(3).int32(6).text("10011_10011_10021").int32(7);
  const auto role = readRow<RoleBaseVo>(row);
  EXPECT_EQ(role.ID, 1);
  EXPECT_EQ(role.animalname, "role_name_1");
  EXPECT_EQ(role.unlockType, 2);
  EXPECT_EQ(role.unlockValue, ints({3, 4}));
  EXPECT_EQ(role.unlockDesc, "role_unlock_1");
  EXPECT_EQ(role.desc, "role_desc_1");
  EXPECT_EQ(role.icon, "role_icon_1");
  EXPECT_EQ(role.characterPicture, "role_figure_1");
  EXPECT_EQ(role.avatar, "role_avatar_1");
  EXPECT_EQ(role.anmAvatar, "role_anim_1");
  EXPECT_EQ(role.propSn, 80);
  EXPECT_EQ(role.InitialCoin, 99);
  EXPECT_EQ(role.draw, 5);
  // A cell with one number and no separator is still a list, here of length one.
  EXPECT_EQ(role.magicWeapon, ints({60001}));
  EXPECT_EQ(role.power, 3);
  EXPECT_EQ(role.medicineNum, 6);
  // The repeated 10011 must stay: the list keeps duplicates and the order of the cell, so
  // 10011_10011_10021 gives three entries and not two.
  EXPECT_EQ(role.card, ints({10011, 10011, 10021}));
  EXPECT_EQ(role.sort, 7);
}

// The last three numbers are 3, -4 and 5, so both a swap and a lost sign would show.
TEST(BattleRecords, InitialDispositionReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(70001).text("trait_70001").int32(2).int32(50).int32(3).int32(-4).int32(5);
  const auto trait = readRow<InitialDispositionBaseVo>(row);
  EXPECT_EQ(trait.ID, 70001);
  EXPECT_EQ(trait.disposition, "trait_70001");
  EXPECT_EQ(trait.quality, 2);
  EXPECT_EQ(trait.weight, 50);
  EXPECT_EQ(trait.justice, 3);
  EXPECT_EQ(trait.massacre, -4);
  EXPECT_EQ(trait.intelligence, 5);
}

// Three small record types share one test, each with its own row and its own end mark. The numbers
// link up as they would in tables: dropID 802 is the ID of the item row, and its triggerValue 901
// is the ID of the pool row. Nothing is looked up here; each row is read alone.
TEST(BattleRecords, DropTablesReadEveryFieldInTableOrder) {
  const auto drop = readRow<DropBaseVo>(RecordBytes().int32(801).int32(802).int32(3).int32(7500));
  EXPECT_EQ(drop.ID, 801);
  EXPECT_EQ(drop.dropID, 802);
  EXPECT_EQ(drop.kind, 3);
  EXPECT_EQ(drop.rate, 7500);

  const auto item = readRow<DropItemBaseVo>(RecordBytes().int32(802).int32(4).int32(901).int32(2).int32(3).int32(60));
  EXPECT_EQ(item.ID, 802);
  EXPECT_EQ(item.rewardType, 4);
  EXPECT_EQ(item.triggerValue, 901);
  EXPECT_EQ(item.minNum, 2);
  EXPECT_EQ(item.maxNum, 3);
  EXPECT_EQ(item.rate, 60);

  const auto pool = readRow<DropGroupBaseVo>(RecordBytes().int32(901).int32(10011));
  EXPECT_EQ(pool.ID, 901);
  EXPECT_EQ(pool.value, 10011);
}

// The type cells are written and compared through the same constants, so this test checks the
// column order and would pass with other numbers behind the names.
TEST(BattleRecords, MagicReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(40011).int32(MagicTypeEnum::TYPE_FLY).int32(40012).int32(MagicTypeEnum::GEN_TIME).int32(250);
  row.int32(MagicTypeEnum::DES_LIFE).text("eff_fireball").int32(12).int32(1).int32(0).int32(4).text("say_40011");
  row.int32(1500).text("snd_fire");
  const auto magic = readRow<MagicBaseVo>(row);
  EXPECT_EQ(magic.ID, 40011);
  EXPECT_EQ(magic.type, MagicTypeEnum::TYPE_FLY);
  EXPECT_EQ(magic.childID, 40012);
  EXPECT_EQ(magic.childType, MagicTypeEnum::GEN_TIME);
  EXPECT_EQ(magic.childValue, 250);
  EXPECT_EQ(magic.disappearType, MagicTypeEnum::DES_LIFE);
  EXPECT_EQ(magic.resource, "eff_fireball");
  EXPECT_EQ(magic.speed, 12);
  EXPECT_EQ(magic.initialPosition, 1);
  EXPECT_EQ(magic.loop, 0);
  EXPECT_EQ(magic.shakeID, 4);
  EXPECT_EQ(magic.randomDialogue, "say_40011");
  EXPECT_EQ(magic.delay, 1500);
  EXPECT_EQ(magic.sound, "snd_fire");
}

TEST(BattleRecords, AchievementReadsEveryFieldInTableOrder) {
  RecordBytes row;
  row.int32(90001).text("achievement_90001").int32(2).int32(3).text("4_5").int32(10031);
  const auto achievement = readRow<AchievementBaseVo>(row);
  EXPECT_EQ(achievement.ID, 90001);
  EXPECT_EQ(achievement.name, "achievement_90001");
  EXPECT_EQ(achievement.level, 2);
  EXPECT_EQ(achievement.type, 3);
  EXPECT_EQ(achievement.value, ints({4, 5}));
  EXPECT_EQ(achievement.unlockCard, 10031);
}

// Table rows hold bare numbers, so changing a constant would change the meaning of existing rows
// without any read failing. Numbers repeat between the groups: TYPE_CHONG_FENG, GEN_HIT and
// DES_HIT are all 1, and only the column a number stands in tells which is meant.
TEST(BattleRecords, EnumConstantsHaveTheirTableNumbers) {
  EXPECT_EQ(SkillTargetEnum::SELF, 0);
  EXPECT_EQ(SkillTargetEnum::SINGLE_ENEMY, 1);
  EXPECT_EQ(SkillTargetEnum::ALL_ENEMIES, 2);
  EXPECT_EQ(SkillTargetEnum::RANDOM_ENEMY, 3);
  EXPECT_EQ(SkillTargetEnum::HURT_MOST_SELF, 4);
  EXPECT_EQ(SkillTargetEnum::AI_TARGET, 5);
  EXPECT_EQ(MagicTypeEnum::TYPE_CHONG_FENG, 1);
  EXPECT_EQ(MagicTypeEnum::TYPE_BASIC, 2);
  EXPECT_EQ(MagicTypeEnum::GEN_NONE, 0);
  EXPECT_EQ(MagicTypeEnum::GEN_HIT, 1);
  EXPECT_EQ(MagicTypeEnum::DES_HIT, 1);
}

// Sets attackValue alone and leaves the other fields at their defaults, so the damage tests depend
// on nothing but the list.
SkillBaseVo skillWithDamage(IntList attackValue) {
  SkillBaseVo skill;
  skill.attackValue = std::move(attackValue);
  return skill;
}

// The next draw of the generator, to tell whether a roll drew from it.
int nextDraw() { return engine::Random::Range(0, 1 << 30); }

// A list of one number is a fixed damage, and a missing or empty list counts as 0. The generator
// is seeded twice with the same number: the first time to note what its next draw is, the second
// time to run the attack. If the attack drew anything, the draw after it would be a later one of
// the sequence.
TEST(TablesExtensions, FixedDamageIsTheValueAndDrawsNothing) {
  struct Case {
    IntList attackValue;
    std::int32_t damage;
  };
  const Case cases[] = {{ints({7}), 7}, {ints({0}), 0}, {ints({-2}), -2}, {std::nullopt, 0}, {ints({}), 0}};
  for (const auto& c : cases) {
    engine::Random::InitState(11);
    const int untouched = nextDraw();
    // Without this second seeding the comparison would fail even for a correct attack, since the
    // draw above has already moved the generator on.
    engine::Random::InitState(11);
    EXPECT_EQ(TablesExtensions::attack(skillWithDamage(c.attackValue)), c.damage);
    EXPECT_EQ(nextDraw(), untouched) << "a fixed damage must not draw from the generator";
  }
}

// The first two numbers are the lowest and highest damage, both included. A third number has no
// effect: 4, 4, 9 allows only the damage 4, so all 4000 rolls must land on it.
TEST(TablesExtensions, RangedDamageRollsEveryValueOfTheRangeEquallyOften) {
  struct Case {
    IntList attackValue;
    int seed;
  };
  const Case cases[] = {{ints({5, 8}), 3}, {ints({5, 8}), 977}, {ints({-1, 2}), 42}, {ints({4, 4, 9}), 5}};
  constexpr int kRolls = 4000;
  for (const auto& c : cases) {
    const std::int32_t low = (*c.attackValue)[0];
    const std::int32_t high = (*c.attackValue)[1];
    const auto skill = skillWithDamage(c.attackValue);
    // One counter for each damage in the range: 5 to 8 needs 8 - 5 + 1 = 4 counters, and the
    // damage 5 goes to index 0. Subtracting low also keeps the index from going below zero for the
    // range -1 to 2.
    std::vector<int> counts(static_cast<std::size_t>(high - low + 1), 0);
    engine::Random::InitState(c.seed);
    for (int i = 0; i < kRolls; ++i) {
      const std::int32_t damage = TablesExtensions::attack(skill);
      // These two checks must be fatal, because a damage outside the range would index past the
      // counters a few lines down.
      ASSERT_GE(damage, low) << c.seed;
      ASSERT_LE(damage, high) << c.seed;
      ++counts[static_cast<std::size_t>(damage - low)];
    }
    // For four possible values this is 4000 / 4 = 1000 rolls each, and the check below accepts 800
    // to 1200. The seeds are fixed, so a case gives the same counts on each run.
    const int expected = kRolls / static_cast<int>(counts.size());
    for (std::size_t v = 0; v < counts.size(); ++v) {
      EXPECT_NEAR(counts[v], expected, expected / 5) << "damage " << low + static_cast<int>(v) << ", seed " << c.seed;
    }
  }
}

// Pins the exact way the damage is drawn. Range leaves out its upper bound, so 5 to 8 is Range(5,
// 9). Fifty results in a row must match; a second draw inside attack would shift the sequence,
// although the damages might still be evenly spread.
TEST(TablesExtensions, RangedDamageIsOneDrawOfTheGameGenerator) {
  const auto skill = skillWithDamage(ints({5, 8}));
  engine::Random::InitState(2024);
  std::vector<int> expected;
  for (int i = 0; i < 50; ++i) expected.push_back(engine::Random::Range(5, 9));
  engine::Random::InitState(2024);
  for (int want : expected) EXPECT_EQ(TablesExtensions::attack(skill), want);
}

// In these rows 0 means one hit and a positive number is the count itself. From -1 down to -10 the
// result is the hero HP divided by 12, rounded up, plus one hit for each step below -1: -3 with 25
// HP gives 3 + 2 = 5. Below -10 the number comes back unchanged, still negative.
TEST(TablesExtensions, HitCountFollowsAttackNumAndHeroHp) {
  struct Case {
    std::int32_t attackNum, heroHp, hits;
  };
  // The HP values sit on both sides of a step: 24 gives 2 hits and 25 gives 3, 12 gives 1 and 13
  // gives 2 before the extra hits are added. The pair -10 and -11 marks the end of the range that
  // depends on HP.
  const Case cases[] = {
      {0, 25, 1}, {1, 25, 1},  {4, 3, 4},     {999, 25, 999}, {-1, 25, 3},    {-1, 24, 2},    {-1, 1, 1},
      {-1, 0, 0}, {-3, 25, 5}, {-10, 12, 10}, {-10, 13, 11},  {-11, 25, -11}, {-50, 80, -50},
  };
  for (const auto& c : cases) {
    SkillBaseVo skill;
    skill.attackNum = c.attackNum;
    EXPECT_EQ(TablesExtensions::realAttackNum(skill, c.heroHp), c.hits)
        << "attackNum " << c.attackNum << ", hero HP " << c.heroHp;
  }
}

}  // namespace
