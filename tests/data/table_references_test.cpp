// The table compiler's cross-table checks over small content folders under tests/fixtures/tables:
// one folder per kind of dangling reference, each naming the row, the column, the missing key and
// the table it belongs in; a folder whose references are all "none" values; a chapter map short of
// rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/table_compiler.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

const fs::path& fixtures() {
  static const fs::path dir = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "tables";
  return dir;
}

std::string sameText(const std::string& text) { return text; }

TEST(TableReferencesTest, AMissingTargetIsReportedAtTheReferringRow) {
  struct Case {
    std::string folder;
    std::string file;  // within the folder, with ":line: message"
    std::string error;
  };
  const std::vector<Case> cases = {
      {"ref_card_skill", "tables/CardBaseVo.tsv", ":2: CardBaseVo 101, column 'skill': skill 9 is not in SkillBaseVo"},
      // A table left out of the content holds nothing a row could refer to.
      {"ref_target_table_left_out", "tables/CardBaseVo.tsv",
       ":2: CardBaseVo 101, column 'skill': skill 9 is not in SkillBaseVo"},
      {"ref_skill_buff", "tables/SkillBaseVo.tsv", ":2: SkillBaseVo 1, column 'buff': buff 4 is not in BuffBaseVo"},
      {"ref_buff_param_buff", "tables/BuffBaseVo.tsv",
       ":2: BuffBaseVo 1, column 'paramValue': buff 7 is not in BuffBaseVo"},
      {"ref_magic_effect", "tables/SkillBaseVo.tsv",
       ":2: SkillBaseVo 1, column 'actionTipMagic': magic effect 10319 is not in MagicBaseVo"},
      {"ref_monster_skill", "tables/MonsterBaseVo.tsv",
       ":2: MonsterBaseVo 201, column 'skill': skill 5 is not in SkillBaseVo"},
      {"ref_layout_monster", "tables/NpcLayoutBaseVo.tsv",
       ":3: NpcLayoutBaseVo 1, column 'monsterID': monster 202 is not in MonsterBaseVo"},
      {"ref_battle_map_layout", "tables/BattleMapBaseVo.tsv",
       ":2: BattleMapBaseVo 1, column 'fbID': monster layout 3 is not in NpcLayoutBaseVo"},
      {"ref_battle_map_drop", "tables/BattleMapBaseVo.tsv",
       ":2: BattleMapBaseVo 1, column 'reward': drop table 2 is not in DropBaseVo"},
      {"ref_drop_item_group", "tables/DropBaseVo.tsv",
       ":2: DropBaseVo 1, column 'dropID': drop item group 8 is not in DropItemBaseVo"},
      {"ref_drop_card_pool", "tables/DropItemBaseVo.tsv",
       ":2: DropItemBaseVo 1, column 'triggerValue': card pool 6 is not in DropGroupBaseVo"},
      {"ref_pool_card", "tables/DropGroupBaseVo.tsv",
       ":3: DropGroupBaseVo 1, column 'value': card 105 is not in CardBaseVo"},
      {"ref_role_magic_weapon", "tables/RoleBaseVo.tsv",
       ":2: RoleBaseVo 1, column 'magicWeapon': magic weapon 301 is not in CardBaseVo"},
      {"ref_dialogue_next", "tables/DialogueBaseVo.tsv",
       ":2: DialogueBaseVo 101, column 'effect2': next dialogue 103 is not in DialogueBaseVo"},
      {"ref_dialogue_event_effect", "tables/DialogueBaseVo.tsv",
       ":2: DialogueBaseVo 101, column 'effect3': event effect 5 is not in EventEffectBaseVo"},
      {"ref_event_effect_card", "tables/EventEffectBaseVo.tsv",
       ":2: EventEffectBaseVo 1, column 'value2': card 150 is not in CardBaseVo"},
      {"ref_random_event_dialogue", "tables/RandomEventBaseVo.tsv",
       ":2: RandomEventBaseVo 0, column 'dialogueId': dialogue 104 is not in DialogueBaseVo"},
      {"ref_map_battle", "tables/LevelsBaseVo.tsv",
       ":11: LevelsBaseVo 1, column 'eventRnd': battle map group 5 is not in BattleMapBaseVo"},
      // A random node's parameter below 101 draws from its chapter's pool.
      {"ref_map_event_pool", "tables/LevelsBaseVo.tsv",
       ":22: LevelsBaseVo 1, column 'eventRnd': random event pool 1 is not in RandomEventBaseVo"},
      {"ref_language_key", "tables/CardBaseVo.tsv",
       ":2: CardBaseVo 101, column 'dec': language key 'card_101_dec' is not in LanguageBaseVo"},
      {"ref_card_tip", "tables/CardBaseVo.tsv",
       ":2: CardBaseVo 101, column 'tipsCardDec': language key 'card_skill_tip_2' is not in LanguageBaseVo"},
      // The left side shows the run's own role, so only the right speaker's name is looked up.
      {"ref_speaker_name", "tables/DialogueBaseVo.tsv",
       ":2: DialogueBaseVo 101, column 'rigntName': language key 'elder_name' is not in LanguageBaseVo"},
      {"short_chapter", "tables/LevelsBaseVo.tsv",
       ":87: chapter 2 has 84 map records in LevelsBaseVo; a chapter needs 85 (84 grid cells and the boss)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const TableBuild build = compileTables(fixtures() / c.folder, sameText);
    EXPECT_THAT(build.errors, ElementsAre((fixtures() / c.folder / c.file).string() + c.error));
    EXPECT_TRUE(build.bytes.empty());
  }
}

TEST(TableReferencesTest, NoneValuesAndColumnsTheGameIgnoresAreNotTakenForReferences) {
  const TableBuild build = compileTables(fixtures() / "none_values", sameText);
  EXPECT_THAT(build.errors, ElementsAre());
  EXPECT_FALSE(build.bytes.empty());
}

}  // namespace
