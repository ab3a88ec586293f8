// Tables whose rows do not come in key order: the maps still iterate in key order and keep the
// file's order for the rules' walks, repeated keys are still found, and CardLevelIDMap still
// follows the card map's order, not the file's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/base_data.h"
#include "data/table_file_builder.h"
#include "platform/app.h"

namespace {

using ::testing::ElementsAre;

// Writes a record's columns as the table file stores them; lists are left empty.
struct ColumnWriter {
  RecordBytes& rows;
  void operator()(std::string_view, std::int32_t value) { rows.int32(value); }
  void operator()(std::string_view, const std::string& value) { rows.text(value); }
  template <class T>
  void operator()(std::string_view, const std::optional<std::vector<T>>&) {
    rows.text("");
  }
};

template <class V>
void writeRow(RecordBytes& rows, V record) {
  ColumnWriter writer{rows};
  record.columns(writer);
  rows.next();
}

void writeCard(RecordBytes& rows, std::int32_t id, std::int32_t levelCard) {
  CardBaseVo card;
  card.ID = id;
  card.levelCard = levelCard;
  writeRow(rows, card);
}

void writeText(RecordBytes& rows, std::string key) {
  LanguageBaseVo text;
  text.ID = std::move(key);
  writeRow(rows, text);
}

struct BaseDataKeyOrderTest : ::testing::Test {
  engine::App app;
  engine::Log::Capture log;

  std::size_t textRecordsAt = 0;  // where the language table's records start in the last loaded file

  // Loads a file of empty tables but for the cards and texts given; returns the error, if any.
  std::string load(const RecordBytes& cards, const RecordBytes& texts) {
    TableFileBuilder file;
    file.emptyTables({"CardBaseVo", "LanguageBaseVo"}).block("CardBaseVo", cards);
    textRecordsAt = file.size() + 64;
    file.block("LanguageBaseVo", texts);
    engine::Routine routine = BaseData::initFromBytes(file.bytes(), "data.tbl");
    app.scheduler().start(routine);
    for (int frame = 0; frame < 100 && !routine.finished(); ++frame) app.runFrame();
    if (!routine.error()) return "";
    try {
      std::rethrow_exception(routine.error());
    } catch (const std::exception& e) {
      return e.what();
    }
  }
};

template <class Map>
std::vector<typename Map::key_type> keysOf(const Map& map) {
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

TEST_F(BaseDataKeyOrderTest, RowsInAnyOrderGiveMapsInKeyOrder) {
  RecordBytes cards, texts;
  writeCard(cards, 30, 0);
  writeCard(cards, 10, 0);
  writeCard(cards, 20, 5);
  writeCard(cards, 40, 5);
  writeCard(cards, 35, 5);
  for (const char* key : {"text_9", "text_10", "text_11", "text_2", "a", "text_100", "z"}) writeText(texts, key);

  ASSERT_EQ(load(cards, texts), "");

  EXPECT_THAT(keysOf(BaseData::CardBaseMap), ElementsAre(10, 20, 30, 35, 40));
  EXPECT_THAT(keysOf(BaseData::LanguageBaseMap),
              ElementsAre("a", "text_10", "text_100", "text_11", "text_2", "text_9", "z"));
  // Of the cards sharing a levelCard, the one last in ID order wins, wherever it stood in the file.
  EXPECT_EQ(BaseData::CardLevelIDMap, (std::map<std::int32_t, std::int32_t>{{0, 30}, {5, 40}}));
}

TEST_F(BaseDataKeyOrderTest, TheFilesOrderOfRowsIsKeptForWalks) {
  RecordBytes cards, texts;
  for (std::int32_t id : {30, 10, 20, 40, 35}) writeCard(cards, id, 0);
  for (const char* key : {"text_9", "a", "text_10"}) writeText(texts, key);
  ASSERT_EQ(load(cards, texts), "");

  const auto written = [](const auto& table) {
    std::vector<typename std::decay_t<decltype(table)>::key_type> keys;
    for (const auto& [key, record] : table.inFileOrder()) {
      EXPECT_EQ(record.ID, key);
      keys.push_back(key);
    }
    return keys;
  };
  EXPECT_THAT(written(BaseData::CardBaseMap), ElementsAre(30, 10, 20, 40, 35));
  EXPECT_THAT(written(BaseData::LanguageBaseMap), ElementsAre("text_9", "a", "text_10"));
  EXPECT_THAT(keysOf(BaseData::CardBaseMap), ElementsAre(10, 20, 30, 35, 40));

  // Rows put in afterwards follow the file's rows; a removed row leaves the walk.
  BaseData::CardBaseMap[15].ID = 15;
  BaseData::CardBaseMap[10].ID = 10;  // already there: keeps its place
  BaseData::CardBaseMap.erase(20);
  EXPECT_THAT(written(BaseData::CardBaseMap), ElementsAre(30, 10, 40, 35, 15));
  BaseData::CardBaseMap.clear();
  EXPECT_TRUE(written(BaseData::CardBaseMap).empty());
}

TEST_F(BaseDataKeyOrderTest, ARepeatedKeyIsFoundWhereverItFalls) {
  const struct {
    std::vector<std::string> keys;
    std::string repeated;
  } cases[] = {
      {{"b", "c", "a", "c"}, "'c'"},  // after a key that is lower, but not right before its twin
      {{"a", "b", "b"}, "'b'"},       // right after its twin
      {{"m", "x", "c", "m"}, "'m'"},  // far from its twin
  };
  for (const auto& c : cases) {
    RecordBytes cards, texts;
    std::size_t lastRowAt = 0;
    for (const std::string& key : c.keys) {
      lastRowAt = texts.bytes().size();
      writeText(texts, key);
    }
    const std::string error = load(cards, texts);
    EXPECT_EQ(error, "data.tbl: table LanguageBaseVo at byte " + std::to_string(textRecordsAt + lastRowAt) +
                         ": duplicate key " + c.repeated);
  }
}

}  // namespace
