// The battle's value types: card instances, the card filter and card queries, buffs' shown record.
#include <gtest/gtest.h>

#include "battle/battle_vos_extends.h"
#include "battle/model/buff_vo.h"
#include "battle/model/card_inst_vo.h"
#include "battle_fixture.h"

using modules::battle::BattleVosExtends;
using modules::battle::BuffParamType;
using modules::battle::BuffVo;
using modules::battle::CardInstVo;
using modules::battle::CardKind;
using modules::battle::ResetParamsType;

namespace {

// Builds card and buff records in memory and reads the battle's value types made from them,
// without playing a card. Records come from card(id, kind, cost) and either go to BattleVosExtends
// as they are or become instances through CardInstVo::create. Whatever a call looks up by ID, such
// as a skill, a buff, a base card or a text, must be in the static BaseData maps before that call.
// The obtained cards are read from passport.model->gotCards.
class BattleVosTest : public battletest::BattleFixture {};

TEST_F(BattleVosTest, MatchCardKindFiltersByKindCostOrID) {
  const CardBaseVo freeSkill = card(1001, CardKind::SKILL, 0);
  const CardBaseVo attack = card(1002, CardKind::ATTACK, 1);
  const CardBaseVo ability = card(1003, CardKind::ABILITY, 2);
  struct Case {
    const CardBaseVo* card;
    std::int32_t cmpKind;
    bool want;
  };
  // The meaning of cmpKind depends on its range: 0 accepts everything, even a null card, while
  // null fails the other values tried here. 99 asks for a cost of 0, so the free skill passes and
  // the attack costing 1 does not. Small positive numbers name a kind, -2 accepts the attack and
  // the ability but not the skill, and larger numbers are card IDs: 1002 matches the attack alone.
  const Case cases[] = {
      {nullptr, 0, true},     {&attack, 0, true},      {nullptr, 1, false},   {nullptr, -2, false},
      {&freeSkill, 99, true}, {&attack, 99, false},    {&attack, 1, true},    {&freeSkill, 1, false},
      {&ability, 3, true},    {&attack, -2, true},     {&ability, -2, true},  {&freeSkill, -2, false},
      {&attack, 1002, true},  {&ability, 1002, false}, {&attack, 999, false}, {&freeSkill, 1001, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BattleVosExtends::matchCardKind(c.card, c.cmpKind), c.want)
        << (c.card ? c.card->ID : 0) << " against " << c.cmpKind;
}

TEST_F(BattleVosTest, AnUpgradedCardCountsAsItsBaseCard) {
  // Maps the upgraded ID to its base ID. 1001 has no entry of its own, so the lookup falls back to
  // the card's own ID.
  BaseData::CardLevelIDMap[1101] = 1001;
  EXPECT_EQ(BattleVosExtends::ID_level0(card(1101, CardKind::ATTACK)), 1001);
  EXPECT_EQ(BattleVosExtends::ID_level0(card(1001, CardKind::ATTACK)), 1001);
}

TEST_F(BattleVosTest, ACardIsUnknownUntilItOrTheCardItUpgradesWasObtained) {
  CardBaseVo starting = card(1001, CardKind::ATTACK);
  // initialCard decides which ID is looked up in gotCards: 1 means the card's own ID, 0 means the
  // ID before it. Both cards therefore depend on 1001 here.
  starting.initialCard = 1;
  CardBaseVo upgraded = card(1002, CardKind::ATTACK);
  upgraded.initialCard = 0;
  EXPECT_EQ(BattleVosExtends::getUnknowType(starting), 1);
  EXPECT_EQ(BattleVosExtends::getUnknowType(upgraded), 1);
  passport.model->gotCards = {1001};
  EXPECT_EQ(BattleVosExtends::getUnknowType(starting), 0);
  EXPECT_EQ(BattleVosExtends::getUnknowType(upgraded), 0);  // known through 1002 − 1
  // Owning only 1002 leaves both unknown (1), because the upgraded card looks for 1001 and not for
  // itself.
  passport.model->gotCards = {1002};
  EXPECT_EQ(BattleVosExtends::getUnknowType(starting), 1);
  EXPECT_EQ(BattleVosExtends::getUnknowType(upgraded), 1);
}

TEST_F(BattleVosTest, AnInstanceCopiesItsRecordAndStartsAtItsCost) {
  CardBaseVo record = card(1001, CardKind::ATTACK, 2);
  record.skill = 501;
  record.resetParamsType = ResetParamsType::TURN_FINISH;
  // Two instances of one record must be separate objects, since each carries its own cost and use
  // count through the battle.
  const auto a = CardInstVo::create(record);
  const auto b = CardInstVo::create(record);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->ID, 1001);
  EXPECT_EQ(a->skill, 501);
  EXPECT_EQ(a->instMpCost, 2);
  EXPECT_EQ(a->instUsedCountInBattle, 0);
}

TEST_F(BattleVosTest, EachResetHappensOnlyAtTheMomentTheCardNames) {
  using Reset = void (CardInstVo::*)();
  // The order must follow the values of ResetParamsType, because the index into this table is
  // compared with the type below.
  const Reset resets[] = {&CardInstVo::resetOnUsed, &CardInstVo::resetOnDroped, &CardInstVo::resetOnTurnFinish,
                          &CardInstVo::resetOnBattleFinish};
  for (std::int32_t type = ResetParamsType::USED; type <= ResetParamsType::BATTLE_FINISH; ++type) {
    CardBaseVo record = card(1001, CardKind::SKILL, 2);
    record.resetParamsType = type;
    const auto inst = CardInstVo::create(record);
    for (std::int32_t moment = 0; moment < 4; ++moment) {
      // Both fields are set again before each call to values a reset would change (cost 0 against
      // 2, count 3 against 0), so neither an earlier reset nor a missing one can go unnoticed.
      inst->instMpCost = 0;
      inst->instUsedCountInBattle = 3;
      (inst.get()->*resets[moment])();
      const bool reset = moment == type;
      EXPECT_EQ(inst->instMpCost, reset ? 2 : 0) << "type " << type << " moment " << moment;
      EXPECT_EQ(inst->instUsedCountInBattle, reset ? 0 : 3) << "type " << type << " moment " << moment;
    }
  }
}

TEST_F(BattleVosTest, AGrowingCardGainsItsFirstGrowthBuffPerPlay) {
  BuffBaseVo strength;
  strength.ID = 11;
  strength.paramType = BuffParamType::STRENGTH;
  strength.paramValue = std::vector<std::int32_t>{9};
  BuffBaseVo growth;
  growth.ID = 12;
  growth.paramType = BuffParamType::ADD_CARD_BASE_ATTACK;
  growth.paramValue = std::vector<std::int32_t>{4};
  BuffBaseVo laterGrowth = growth;
  laterGrowth.ID = 13;
  laterGrowth.paramValue = std::vector<std::int32_t>{100};
  BaseData::BuffBaseMap = {{11, strength}, {12, growth}, {13, laterGrowth}};
  SkillBaseVo skill;
  skill.ID = 501;
  skill.buff = std::vector<std::int32_t>{0, 99, 11, 12, 13};  // none, missing, other kind, growth, growth
  BaseData::SkillBaseMap[501] = skill;

  CardBaseVo record = card(1001, CardKind::ATTACK);
  record.skill = 501;
  const auto inst = CardInstVo::create(record);
  EXPECT_EQ(inst->instBaseAttack(), 0);  // never played
  inst->instUsedCountInBattle = 3;
  // Growth is the first value of the first growth buff times the plays: 4 × 3 = 12. Adding the
  // later growth buff as well would give 312.
  EXPECT_EQ(inst->instBaseAttack(), 12);

  record.skill = 502;  // not in the table
  EXPECT_EQ(CardInstVo::create(record)->instBaseAttack(), 0);
  record.skill = 0;
  const auto plain = CardInstVo::create(record);
  // With three plays counted, the 0 can only come from the card having no skill.
  plain->instUsedCountInBattle = 3;
  EXPECT_EQ(plain->instBaseAttack(), 0);
}

TEST_F(BattleVosTest, ABuffShowsTheLastStackedRecordOnlyWhenThatHasAnIcon) {
  BuffBaseVo base;
  base.ID = 1;
  base.icon = "buff_guard";
  base.desc = "desc_guard";
  base.superposition = 1;
  BuffBaseVo stackedWithIcon;
  stackedWithIcon.ID = 2;
  stackedWithIcon.icon = "buff_guard_strong";
  stackedWithIcon.desc = "desc_guard_strong";
  stackedWithIcon.superposition = 2;
  BuffBaseVo stackedWithoutIcon;
  stackedWithoutIcon.ID = 3;
  LanguageBaseVo text;
  text.ID = "desc_guard";
  text.cnLanguage = std::vector<std::string>{"护体"};
  BaseData::LanguageBaseMap["desc_guard"] = text;

  BuffVo buff;
  // BuffVo holds plain pointers to the records, so the records are declared before it and outlive
  // it.
  buff.baseVo = &base;
  EXPECT_EQ(buff.shownVo(), &base);
  EXPECT_EQ(buff.desc(), "护体");
  // A stacked record without an icon is passed over and the base record stays on show, so the icon
  // does not go blank.
  buff.lastAddbaseVo = &stackedWithoutIcon;
  EXPECT_EQ(buff.shownVo(), &base);
  EXPECT_EQ(buff.icon(), "buff_guard");
  buff.lastAddbaseVo = &stackedWithIcon;
  EXPECT_EQ(buff.shownVo(), &stackedWithIcon);
  EXPECT_EQ(buff.icon(), "buff_guard_strong");
  EXPECT_EQ(buff.superposition(), 2);
}

}  // namespace
