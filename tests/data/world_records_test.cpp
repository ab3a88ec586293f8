// The world records and the language record read their cells in the order the table file stores them.
// Each row below gives every field its own value, so a swapped or missing read shows up as a wrong
// field or as unread bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/byte_array.h"
#include "data/records/language_base_vo.h"
#include "data/records/world/battle_map_base_vo.h"
#include "data/records/world/dialogue_base_vo.h"
#include "data/records/world/event_effect_base_vo.h"
#include "data/records/world/global_base_vo.h"
#include "data/records/world/levels_base_vo.h"
#include "data/records/world/npc_layout_base_vo.h"
#include "data/records/world/random_event_base_vo.h"
#include "data/records/world/settlement_base_vo.h"
#include "data/records/world/shop_base_vo.h"

namespace {

using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// Table cells as the file stores them: integers as 32-bit, everything else (lists too) as text.
template <class... Cells>
ByteArray tableBytes(const Cells&... cells) {
  // Writes the cells in argument order into one buffer, so the argument list of a test is the
  // stored row itself.
  ByteArray out;
  auto write = [&out](const auto& cell) {
    // decltype(cell) is a reference to const, which does not count as integral. Without the decay
    // even the ID cells would go to writeString.
    if constexpr (std::is_integral_v<std::decay_t<decltype(cell)>>) {
      out.writeInt(cell);
    } else {
      out.writeString(cell);
    }
  };
  (write(cells), ...);
  // The written buffer goes into a separate ByteArray, so a record reads through an object that
  // did none of the writing.
  return ByteArray{out.getBuff(true)};
}

// Reads one record from exactly its own cells.
template <class Vo, class... Cells>
Vo readRow(const Cells&... cells) {
  // Cells are typed by what the test passes: 301 becomes a 32-bit integer, "301" would become a
  // text. An argument of the wrong kind shifts the cells after it.
  ByteArray bytes = tableBytes(cells...);
  Vo vo;
  vo.fromData(bytes);
  // Position equals length only when the record consumed the whole row. The check is non-fatal
  // because this function returns a value, which gtest's fatal assertions do not allow; the
  // caller's field checks still run and help to find the cell that went wrong.
  EXPECT_EQ(bytes.position(), bytes.length()) << "the record leaves cells unread or reads too many";
  return vo;
}

TEST(WorldRecords, BattleMapReadsItsCellsInOrder) {
  // The loot "11_12" travels as one text cell. The record splits it at the underscore into the
  // integers 11 and 12.
  const auto vo = readRow<BattleMapBaseVo>(301, 9, 42, "bg_forest", "eff_mist", "bgm_forest", "11_12", 5001);
  EXPECT_EQ(vo.ID, 301);
  EXPECT_EQ(vo.type, 9);
  EXPECT_EQ(vo.fbID, 42);
  EXPECT_EQ(vo.sceneBg, "bg_forest");
  EXPECT_EQ(vo.sceneEffect, "eff_mist");
  EXPECT_EQ(vo.soundBgm, "bgm_forest");
  EXPECT_EQ(vo.reward, Ints({11, 12}));
  EXPECT_EQ(vo.RandomEventBase, 5001);
}

TEST(WorldRecords, RowsFollowEachOtherAndEmptyCellsKeepTheirPlace) {
  // Two battle map rows back to back, the second without scene effect and without loot.
  ByteArray bytes = tableBytes(301, 9, 42, "bg_forest", "eff_mist", "bgm_forest", "11_12", 5001,  //
                               302, 8, 43, "bg_cave", "", "bgm_cave", "", 0);
  // Both records read from the same ByteArray, so the second starts where the first stopped. If
  // the first left its last cell unread, second.ID would come out as 5001 and not 302.
  BattleMapBaseVo first;
  BattleMapBaseVo second;
  first.fromData(bytes);
  second.fromData(bytes);
  EXPECT_EQ(first.RandomEventBase, 5001);
  EXPECT_EQ(second.ID, 302);
  EXPECT_EQ(second.sceneBg, "bg_cave");
  // An empty cell is still a stored text of length zero. Skipping it would put "bgm_cave" here and
  // shift the fields after it.
  EXPECT_EQ(second.sceneEffect, "");
  EXPECT_EQ(second.soundBgm, "bgm_cave");
  // An empty list cell gives no list at all, which is different from a list without elements;
  // users of reward have to test for it.
  EXPECT_EQ(second.reward, std::nullopt);
  EXPECT_EQ(second.RandomEventBase, 0);
  EXPECT_EQ(bytes.position(), bytes.length());
}

TEST(WorldRecords, NpcLayoutReadsItsCellsInOrder) {
  // Five integer cells of equal size: a swap would pass the position check, so only the values can
  // show it. The negative Xpoint also checks that the sign survives the 32-bit storage.
  const auto vo = readRow<NpcLayoutBaseVo>(42, 2101, -150, 75, 3);
  EXPECT_EQ(vo.ID, 42);
  EXPECT_EQ(vo.monsterID, 2101);
  EXPECT_EQ(vo.Xpoint, -150);
  EXPECT_EQ(vo.Ypoint, 75);
  EXPECT_EQ(vo.refresh, 3);
}

TEST(WorldRecords, LevelsReadsItsCellsInOrder) {
  const auto vo = readRow<LevelsBaseVo>(1, 6, 7, "1_301_4_0", "70_30");
  EXPECT_EQ(vo.ID, 1);
  EXPECT_EQ(vo.checkPointType, 6);
  EXPECT_EQ(vo.layer, 7);
  // The trailing 0 is a list element like the others; it is neither dropped nor taken as an end
  // mark.
  EXPECT_EQ(vo.eventRnd, Ints({1, 301, 4, 0}));
  EXPECT_EQ(vo.eventWeight, Ints({70, 30}));
}

TEST(WorldRecords, RandomEventReadsItsCellsInOrder) {
  // Nine integers in a row, all different. Exchanging two of these reads would still consume the
  // same bytes, so the field comparisons have to catch it.
  const auto vo = readRow<RandomEventBaseVo>(10001, 7001, 100, 5, 25, 30, 40, 50, 3, "200_1");
  EXPECT_EQ(vo.ID, 10001);
  EXPECT_EQ(vo.dialogueId, 7001);
  EXPECT_EQ(vo.weight, 100);
  EXPECT_EQ(vo.group, 5);
  EXPECT_EQ(vo.reduceWeight, 25);
  EXPECT_EQ(vo.justiceWeight, 30);
  EXPECT_EQ(vo.slaughterWeight, 40);
  EXPECT_EQ(vo.intelligenceWeight, 50);
  EXPECT_EQ(vo.unlockingType, 3);
  EXPECT_EQ(vo.value, Ints({200, 1}));
}

TEST(WorldRecords, DialogueReadsItsCellsInOrder) {
  // Each side's picture, name and position come as a group, left before right, and each option
  // text is followed directly by its effect list.
  const auto vo = readRow<DialogueBaseVo>(7001, 1, "dlg_title", "pic_temple", "eff_rain", "bgm_temple",  //
                                          "currentRole", "dlg_left", "100_-200_30",                      //
                                          "npc_monk", "dlg_right", "90_210_40",                          //
                                          3, "dlg_text", "voice_monk",                                   //
                                          "opt_a", "7002_801_60", "opt_b", "7003_802_40",                //
                                          "opt_c", "7004_803_1", "opt_d", "7005_804_2");
  EXPECT_EQ(vo.ID, 7001);
  EXPECT_EQ(vo.type, 1);
  EXPECT_EQ(vo.name, "dlg_title");
  EXPECT_EQ(vo.picture, "pic_temple");
  EXPECT_EQ(vo.sceneEffect, "eff_rain");
  EXPECT_EQ(vo.soundBgm, "bgm_temple");
  EXPECT_EQ(vo.leftPicture, "currentRole");
  EXPECT_EQ(vo.leftName, "dlg_left");
  // Only the underscore separates, so "100_-200_30" gives three numbers and the minus sign stays
  // with 200.
  EXPECT_EQ(vo.leftPosition, Ints({100, -200, 30}));
  EXPECT_EQ(vo.rigntPicture, "npc_monk");
  EXPECT_EQ(vo.rigntName, "dlg_right");
  EXPECT_EQ(vo.rigntPosition, Ints({90, 210, 40}));
  EXPECT_EQ(vo.dialogueType, 3);
  EXPECT_EQ(vo.dialogue, "dlg_text");
  EXPECT_EQ(vo.soundVoice, "voice_monk");
  EXPECT_EQ(vo.option1, "opt_a");
  EXPECT_EQ(vo.effect1, Ints({7002, 801, 60}));
  EXPECT_EQ(vo.option2, "opt_b");
  EXPECT_EQ(vo.effect2, Ints({7003, 802, 40}));
  EXPECT_EQ(vo.option3, "opt_c");
  EXPECT_EQ(vo.effect3, Ints({7004, 803, 1}));
  EXPECT_EQ(vo.option4, "opt_d");
  EXPECT_EQ(vo.effect4, Ints({7005, 804, 2}));
}

TEST(WorldRecords, DialogueWithOneOptionHasEmptyLaterOptions) {
  // The row has the same 23 cells as a dialogue with four options. Unused ones are stored empty
  // and must still be passed here, or the read would run past the end of the row.
  const auto vo = readRow<DialogueBaseVo>(7010, 0, "dlg_title", "pic_well", "", "",   //
                                          "", "", "", "", "", "", 0, "dlg_text", "",  //
                                          "opt_a", "0_805_1", "", "", "", "", "", "");
  EXPECT_EQ(vo.option1, "opt_a");
  // A leading 0 is kept, so effect1 has three elements. Only an empty cell leaves an effect
  // without a list.
  EXPECT_EQ(vo.effect1, Ints({0, 805, 1}));
  EXPECT_EQ(vo.option2, "");
  // The empty option text reads as "", while its empty effect list reads as nullopt.
  EXPECT_EQ(vo.effect2, std::nullopt);
  EXPECT_EQ(vo.option3, "");
  EXPECT_EQ(vo.effect3, std::nullopt);
  EXPECT_EQ(vo.leftPosition, std::nullopt);
}

TEST(WorldRecords, EventEffectReadsItsCellsInOrder) {
  const auto vo = readRow<EventEffectBaseVo>(801, 1, "-30", 2, "50_5", 4, "1001_2");
  EXPECT_EQ(vo.ID, 801);
  EXPECT_EQ(vo.effectType1, 1);
  // A text without an underscore is a list of one element, here a negative one.
  EXPECT_EQ(vo.value1, Ints({-30}));
  EXPECT_EQ(vo.effectType2, 2);
  EXPECT_EQ(vo.value2, Ints({50, 5}));
  EXPECT_EQ(vo.effectType3, 4);
  EXPECT_EQ(vo.value3, Ints({1001, 2}));
}

TEST(WorldRecords, ShopReadsItsCellsInOrder) {
  // Three list cells stand side by side, and their contents differ so that an exchange among them
  // cannot go unnoticed.
  const auto vo = readRow<ShopBaseVo>(999, 4, "61_62", "80_20", "50_75_100", 15, 90);
  EXPECT_EQ(vo.ID, 999);
  EXPECT_EQ(vo.itemType, 4);
  EXPECT_EQ(vo.unlockValue, Ints({61, 62}));
  EXPECT_EQ(vo.weight, Ints({80, 20}));
  EXPECT_EQ(vo.chargeBack, Ints({50, 75, 100}));
  EXPECT_EQ(vo.rate, 15);
  EXPECT_EQ(vo.discount, 90);
}

TEST(WorldRecords, DamagedListCellStopsTheReadWithItsText) {
  // The third list splits into "50", "x5" and "100"; the middle piece does not start with a digit
  // and cannot become an integer.
  ByteArray bytes = tableBytes(999, 4, "61_62", "80_20", "50_x5_100", 15, 90);
  ShopBaseVo vo;
  try {
    vo.fromData(bytes);
    // Reached only if fromData returns normally. FAIL records the failure and leaves the test, so
    // the catch below sees just what the read threw.
    FAIL() << "a damaged price list must not read";
  } catch (const std::exception& e) {
    // The message is the offending piece followed directly by a fixed text, so it names "x5" and
    // not the whole cell. STREQ compares the characters; EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(e.what(), "x5parse int error");
  }
}

TEST(WorldRecords, SettlementReadsItsCellsInOrder) {
  const auto vo = readRow<SettlementBaseVo>(11, 1, 2, "0_60", 3, "title_sage", "desc_sage");
  EXPECT_EQ(vo.ID, 11);
  EXPECT_EQ(vo.victory, 1);
  EXPECT_EQ(vo.type, 2);
  // The first element is 0 and must stay, since the 60 is expected in second place.
  EXPECT_EQ(vo.value, Ints({0, 60}));
  EXPECT_EQ(vo.sort, 3);
  EXPECT_EQ(vo.title, "title_sage");
  EXPECT_EQ(vo.desc, "desc_sage");
}

TEST(WorldRecords, GlobalReadsItsCellsInOrder) {
  const auto vo = readRow<GlobalBaseVo>(200, 30, "7_8");
  EXPECT_EQ(vo.ID, 200);
  EXPECT_EQ(vo.intValue, 30);
  // In spite of its name, strValue holds integers, split from the text cell like the other lists.
  EXPECT_EQ(vo.strValue, Ints({7, 8}));
}

TEST(LanguageRecord, ReadsKeyAndTheVariantsOfEachLanguage) {
  // This record's ID is a text key. The doubled backslash is a single one in the cell, and it
  // separates variants just as the bar does, so the first language gets three of them.
  const auto vo = readRow<LanguageBaseVo>("personality_names", "正义|杀戮\\智慧", "正義", "");
  EXPECT_EQ(vo.ID, "personality_names");
  EXPECT_EQ(vo.cnLanguage, Texts({"正义", "杀戮", "智慧"}));
  EXPECT_EQ(vo.tcLanguage, Texts({"正義"}));
  // A language whose cell is empty has no variant list, so a reader must check for one before
  // taking an element.
  EXPECT_EQ(vo.enLanguage, std::nullopt);
}

TEST(LanguageRecord, EmptyVariantsAndUnderscoresStayInTheText) {
  const auto vo = readRow<LanguageBaseVo>("line_key", "甲||乙", "丙|", "well_met|farewell");
  // Nothing between two bars is a variant of its own, which keeps the positions: the text after it
  // stays at index 2. A bar at the end likewise adds an empty last variant.
  EXPECT_EQ(vo.cnLanguage, Texts({"甲", "", "乙"}));
  EXPECT_EQ(vo.tcLanguage, Texts({"丙", ""}));
  // Variants do not split at underscores as the integer lists do, so "well_met" remains one text.
  EXPECT_EQ(vo.enLanguage, Texts({"well_met", "farewell"}));
}

}  // namespace
