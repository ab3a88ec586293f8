// The table compiler refuses a number an enumerated column does not know (a buff kind, a trigger, a
// target, a card kind, a node type ...), naming the file, the line, the column and the value: the
// lists beside the records are the only place the numbers are written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/table_compiler.h"
#include "data/table_compiler_kinds.h"

namespace {

using ::testing::ElementsAre;

// Compiles a real content folder, so the kind checks run behind the compiler's reading of the
// files and the line numbers come from the fixture's rows, not from hand-made ones.
TEST(TableKindsTest, AnUnknownBuffKindTriggerOrTargetIsReportedAtItsRow) {
  // Two steps up from tests/data lead to tests, so the fixtures are looked up in the source tree
  // beside this test.
  const std::filesystem::path folder =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "tables" / "unknown_kinds";
  const std::string file = (folder / "tables" / "BuffBaseVo.tsv").string();
  // The callback hands each text back as it came, so nothing but the fixture's own content shapes
  // the errors.
  const TableBuild build = compileTables(folder, [](const std::string& text) { return text; });
  EXPECT_THAT(build.errors, ElementsAre(file + ":4: BuffBaseVo 2, column 'trigger': 7 is not in BuffTriggerType",
                                        file + ":4: BuffBaseVo 2, column 'trigger2': 12 is not in BuffTriggerType",
                                        file + ":3: BuffBaseVo 1, column 'paramType': 23 is not in BuffParamType",
                                        file + ":5: BuffBaseVo 3, column 'target': 7 is not in BuffTargetType"));
  // A build with errors must hand out no file, not a partial one.
  EXPECT_TRUE(build.bytes.empty());
}

// Rows that hold only known values, one per table, each with one column spoilt by a case.
struct KnownRows {
  // No row gets an ID, which is why the expected messages name key 0, as in "CardBaseVo 0".
  CardBaseVo card;
  BuffBaseVo buff;
  DropItemBaseVo dropItem;
  SkillBaseVo skill;
  MagicBaseVo magic;
  RoleBaseVo role;
  EventEffectBaseVo effect;
  RandomEventBaseVo event;
  ShopBaseVo shop;
  DialogueBaseVo dialogue;
  LevelsBaseVo cell;

  // Sets columns that need a known value, such as rewardType and the shop's itemType, where 0 is
  // refused by cases below. Skill, role, event and dialogue pass with their defaults.
  KnownRows() {
    card.itemType = CardItemType::MAGIC_WEAPON;
    card.kind = CardKind::SKILL;
    card.createBuff = BuffTriggerType::BATTLE_START;
    buff.paramType = BuffParamType::DROP_CARD_BY_KIND;
    // A negative card kind means exclusion, and the check looks up the number without its sign: a
    // case below puts -6 here and expects 6 to be reported.
    buff.paramValue = std::vector<std::int32_t>{-CardKind::CURSE};  // every card but curses
    dropItem.rewardType = DropItemType::MONEY;
    magic.type = MagicTypeEnum::TYPE_FLY;
    effect.effectType1 = EventEffectType::HP_ADD;  // the others stay 0, no effect
    shop.itemType = ShopItemType::RECOVER;
    // The list is read in pairs of node type and parameter: 1 with 11, then 6 with 0. Only 1 and 6
    // are looked up as types.
    cell.eventRnd = std::vector<std::int32_t>{1, 11, 6, 0};  // parameters are no node types
  }

  SourceTables tables() const {
    SourceTables t;
    t.rows<CardBaseVo>().push_back({"c", 2, card});
    t.rows<BuffBaseVo>().push_back({"b", 2, buff});
    t.rows<DropItemBaseVo>().push_back({"d", 2, dropItem});
    t.rows<SkillBaseVo>().push_back({"s", 2, skill});
    t.rows<MagicBaseVo>().push_back({"m", 2, magic});
    t.rows<RoleBaseVo>().push_back({"r", 2, role});
    t.rows<EventEffectBaseVo>().push_back({"e", 2, effect});
    t.rows<RandomEventBaseVo>().push_back({"v", 2, event});
    t.rows<ShopBaseVo>().push_back({"h", 2, shop});
    t.rows<DialogueBaseVo>().push_back({"g", 2, dialogue});
    t.rows<LevelsBaseVo>().push_back({"l", 2, cell});
    return t;
  }
};

// The unspoilt rows must pass first; otherwise an error in a case could come from the base rows
// and not from the spoilt column.
TEST(TableKindsTest, EveryEnumeratedColumnRefusesANumberItsListLacks) {
  std::vector<std::string> none;
  checkKindColumns(KnownRows().tables(), none);
  EXPECT_THAT(none, ElementsAre());

  // Each case changes one row through its function and gives the whole message expected from that
  // change.
  const struct {
    std::function<void(KnownRows&)> spoil;
    std::string error;
  } cases[] = {
      {[](KnownRows& r) { r.card.kind = 6; }, "c:2: CardBaseVo 0, column 'kind': 6 is not in CardKind"},
      {[](KnownRows& r) { r.card.createBuff = 12; },
       "c:2: CardBaseVo 0, column 'createBuff': 12 is not in BuffTriggerType"},
      {[](KnownRows& r) { r.card.InitiativeCard = 3; },
       "c:2: CardBaseVo 0, column 'InitiativeCard': 3 is not in InitiativeCardMode"},
      {[](KnownRows& r) { r.buff.paramValue = std::vector<std::int32_t>{-6}; },
       "b:2: BuffBaseVo 0, column 'paramValue': 6 is not in CardKind"},
      {[](KnownRows& r) {
         // The row's paramType decides which list paramValue is checked against. Here the first
         // value is a card kind, so 0 is refused.
         r.buff.paramType = BuffParamType::MULTI_ATTACK_BY_CARD_KIND;
         r.buff.paramValue = std::vector<std::int32_t>{0, 3};
       },
       "b:2: BuffBaseVo 0, column 'paramValue': 0 is not in CardKind"},
      {[](KnownRows& r) {
         // With this paramType the first value names a buff kind instead, so 21 is looked up in
         // BuffParamType.
         r.buff.paramType = BuffParamType::EXTRA_ATTACK_FOR_BUFF;
         r.buff.paramValue = std::vector<std::int32_t>{21, 5};
       },
       "b:2: BuffBaseVo 0, column 'paramValue': 21 is not in BuffParamType"},
      // A dynamic amount keyed -9 counts the hero's buffs of the kind that follows the key.
      {[](KnownRows& r) {
         r.buff.paramType = BuffParamType::DEFENCE;
         r.buff.dynamicParamsIndex = 1;
         // Just the 23 after the key is reported; the key itself and the 50 draw no error.
         r.buff.paramValue = std::vector<std::int32_t>{-9, 23, 50};
       },
       "b:2: BuffBaseVo 0, column 'paramValue': 23 is not in BuffParamType"},
      {[](KnownRows& r) { r.dropItem.rewardType = 0; },
       "d:2: DropItemBaseVo 0, column 'rewardType': 0 is not in DropItemType"},
      {[](KnownRows& r) { r.skill.target = 6; }, "s:2: SkillBaseVo 0, column 'target': 6 is not in SkillTargetEnum"},
      {[](KnownRows& r) { r.magic.childType = 3; },
       "m:2: MagicBaseVo 0, column 'childType': 3 is not in MagicTypeEnum GEN_*"},
      {[](KnownRows& r) { r.role.unlockType = 3; },
       "r:2: RoleBaseVo 0, column 'unlockType': 3 is not in RoleUnlockType"},
      {[](KnownRows& r) { r.effect.effectType3 = 105; },
       "e:2: EventEffectBaseVo 0, column 'effectType3': 105 is not in EventEffectType"},
      {[](KnownRows& r) { r.event.unlockingType = 7; },
       "v:2: RandomEventBaseVo 0, column 'unlockingType': 7 is not in UnlockEventType"},
      {[](KnownRows& r) { r.shop.itemType = 0; }, "h:2: ShopBaseVo 0, column 'itemType': 0 is not in ShopItemType"},
      {[](KnownRows& r) { r.dialogue.type = 2; }, "g:2: DialogueBaseVo 0, column 'type': 2 is not in DialogueType"},
      {[](KnownRows& r) {
         // The pairs are 3 with 0 and 11 with 1. The 11 stands in a type's place here and is
         // refused, while the base row holds the same 11 as a parameter and passes.
         r.cell.eventRnd = std::vector<std::int32_t>{3, 0, 11, 1};
       },
       "l:2: LevelsBaseVo 0, column 'eventRnd': 11 is not in LevelEventType"},
  };
  for (const auto& c : cases) {
    // Fresh rows for each case keep one spoilt column from leaking into the next.
    KnownRows rows;
    c.spoil(rows);
    std::vector<std::string> errors;
    checkKindColumns(rows.tables(), errors);
    // A single expected element also proves that the change upsets no other column.
    EXPECT_THAT(errors, ElementsAre(c.error));
  }
}

}  // namespace
