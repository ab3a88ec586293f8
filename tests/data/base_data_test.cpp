/*
 * Checks how binary table files become the static maps of BaseData, and how damaged files are
 * reported. Tests build a file in memory out of rows and blocks, run the loading routine frame by
 * frame on an app, then look at the maps, the log or the error text. The maps and the isInit flag
 * are static and outlive each test, so some tests clear a map or note the flag before they load. A
 * smaller group goes through a real file on disk, and the last tests call the lookup helpers
 * directly, without loading.
 */
#include "data/base_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/table_file_builder.h"
#include "frame/path_manager.h"
#include "platform/app.h"
#include "platform/time.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Card rows carry only an ID and the ID of their upgraded form; the other fields are neutral.
RecordBytes& card(RecordBytes& rows, std::int32_t id, std::int32_t levelCard) {
  // A row is bare values without column names, so the order and types here must match what the
  // loader reads for a card. One value too many or too few shifts everything behind it, levelCard
  // included.
  rows.int32(id).text("card").int32(1).text("").int32(0).int32(0).int32(0).int32(0).int32(0).text("").text("");
  for (int i = 0; i < 9; ++i) rows.int32(0);
  rows.int32(levelCard);
  for (int i = 0; i < 7; ++i) rows.int32(0);
  rows.text("").int32(0).int32(0).int32(0).int32(0).text("").text("");
  return rows.next();
}

RecordBytes& dropGroup(RecordBytes& rows, std::int32_t id, std::int32_t value) {
  return rows.int32(id).int32(value).next();
}

RecordBytes& global(RecordBytes& rows, std::int32_t id, std::int32_t intValue, std::string_view list = "") {
  return rows.int32(id).int32(intValue).text(list).next();
}

RecordBytes& language(RecordBytes& rows, std::string_view key, std::string_view cn) {
  return rows.text(key).text(cn).text("").text("").next();
}

std::vector<std::int32_t> valuesOf(const std::vector<DropGroupBaseVo>& rows) {
  std::vector<std::int32_t> values;
  for (const auto& row : rows) values.push_back(row.value);
  return values;
}

struct BaseDataTest : ::testing::Test {
  engine::App app;
  engine::Log::Capture log;  // table names and failures stay out of the test output

  // Runs `routine` to its end and returns the number of frames it took.
  int framesToFinish(engine::Routine routine) {
    // Starting the routine already runs its first part, so one that fails there takes 0 frames.
    // The limit of 100 frames turns a routine that never ends into a failed expectation instead of
    // a hang.
    const std::int64_t start = engine::Time::frameCount();
    app.scheduler().start(routine);
    while (!routine.finished() && engine::Time::frameCount() - start < 100) app.runFrame();
    EXPECT_TRUE(routine.finished());
    if (routine.error()) lastError = messageOf(routine.error());
    return static_cast<int>(engine::Time::frameCount() - start);
  }
  void load(const Bytes& bytes) {
    framesToFinish(BaseData::initFromBytes(bytes, "data.tbl"));
    EXPECT_EQ(lastError, "");
  }
  std::string failureOf(const Bytes& bytes) {
    framesToFinish(BaseData::initFromBytes(bytes, "data.tbl"));
    return lastError;
  }
  // Only a std::runtime_error yields its own text. Any other type gives a fixed sentence, so the
  // tests that compare messages also pin down the type of the exception.
  static std::string messageOf(const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::runtime_error& e) {
      return e.what();
    } catch (...) {
      return "not a std::runtime_error";
    }
  }

  // Written only when a routine fails. A run without an error leaves the old text in place, so
  // load() expects that nothing failed earlier in the same test.
  std::string lastError;
};

TEST_F(BaseDataTest, ReadsBlocksInAnyOrderSkippingUnknownBlocksAndShortPadding) {
  RecordBytes cards, globals, texts;
  card(cards, 7, 8);
  card(cards, 8, 0);
  global(globals, 200, 30, "1_>=_5");
  language(texts, "start_btn", "开始");
  TableFileBuilder file;
  file.block("LanguageBaseVo", texts).block("NoSuchTableVo", globals);
  const std::size_t cardsAt = file.size();
  file.block("CardBaseVo", cards).emptyTables({"LanguageBaseVo", "CardBaseVo", "GlobalBaseVo"});
  file.block("GlobalBaseVo", globals).padding(64);

  load(file.bytes());

  EXPECT_TRUE(BaseData::isInit);
  // The index points 60 bytes into a block, 4 bytes before the records, which begin at 64.
  EXPECT_EQ(BaseData::FilePosMap.at("CardBaseVo"), static_cast<std::int32_t>(cardsAt + 60));
  // The 20 game tables and NoSuchTableVo: an unknown block is indexed like the others but fills no
  // map. The 64 bytes of padding add no entry.
  EXPECT_EQ(BaseData::FilePosMap.size(), 21u);
  ASSERT_EQ(BaseData::CardBaseMap.size(), 2u);
  EXPECT_EQ(BaseData::CardBaseMap.at(7).levelCard, 8);
  EXPECT_EQ(BaseData::GlobalBaseMap.at(200).intValue, 30);
  // The comparison sign in the middle of the list is read as the number 1.
  EXPECT_EQ(BaseData::GlobalBaseMap.at(200).strValue, (std::vector<std::int32_t>{1, 1, 5}));
  ASSERT_TRUE(BaseData::LanguageBaseMap.at("start_btn").cnLanguage);
  EXPECT_THAT(*BaseData::LanguageBaseMap.at("start_btn").cnLanguage, ElementsAre("开始"));
  EXPECT_TRUE(BaseData::SkillBaseMap.empty());
}

// A block without records is just its 64-byte header. When no more than that is left in the file,
// the index stops, so the count stays at 20.
TEST_F(BaseDataTest, AnEmptyBlockInTheLast64BytesIsPaddingNotATable) {
  TableFileBuilder file;
  file.emptyTables().block("PaddingLookalikeVo", RecordBytes());  // its 64 bytes are all that is left
  load(file.bytes());
  EXPECT_FALSE(BaseData::FilePosMap.contains("PaddingLookalikeVo"));
  EXPECT_EQ(BaseData::FilePosMap.size(), 20u);
}

// The index misses this table, yet loading must treat it as empty rather than missing. The stale
// entry proves that the map is emptied even when there is nothing to read.
TEST_F(BaseDataTest, AGameTableWrittenLastWithNoRecordsLoadsEmpty) {
  BaseData::LanguageBaseMap["stale"] = {};
  TableFileBuilder file;
  file.emptyTables({"LanguageBaseVo"}).block("LanguageBaseVo", RecordBytes());  // taken for padding by the index
  load(file.bytes());
  EXPECT_TRUE(BaseData::isInit);
  EXPECT_FALSE(BaseData::FilePosMap.contains("LanguageBaseVo"));
  EXPECT_TRUE(BaseData::LanguageBaseMap.empty());
}

// Replacing means that the rows are not merged: ID 1 from the first block must be gone.
TEST_F(BaseDataTest, ALaterBlockOfATableReplacesAnEarlierOne) {
  RecordBytes oldGlobals, newGlobals;
  global(oldGlobals, 1, 10);
  global(newGlobals, 2, 20);
  TableFileBuilder file;
  file.block("GlobalBaseVo", oldGlobals).emptyTables({"GlobalBaseVo"}).block("GlobalBaseVo", newGlobals);
  load(file.bytes());
  ASSERT_EQ(BaseData::GlobalBaseMap.size(), 1u);
  EXPECT_EQ(BaseData::GlobalBaseMap.at(2).intValue, 20);
}

TEST_F(BaseDataTest, AGroupedTableKeepsTheFileOrderOfEachGroup) {
  RecordBytes rows;
  dropGroup(rows, 1, 100);
  dropGroup(rows, 2, 200);
  dropGroup(rows, 1, 300);
  TableFileBuilder file;
  file.emptyTables({"DropGroupBaseVo"}).block("DropGroupBaseVo", rows);
  load(file.bytes());
  ASSERT_EQ(BaseData::DropGroupBaseMap.size(), 2u);
  EXPECT_THAT(valuesOf(BaseData::DropGroupBaseMap.at(1)), ElementsAre(100, 300));
  EXPECT_THAT(valuesOf(BaseData::DropGroupBaseMap.at(2)), ElementsAre(200));

  // The same rows grouped by another field into another map leave the table's map alone.
  std::map<std::int32_t, std::vector<DropGroupBaseVo>> byValue;
  // This routine is given no bytes, so it depends on the load above and reads the same table
  // again. Keyed by value, the three rows fall into three groups: 100, 200 and 300.
  framesToFinish(BaseData::readMapList<std::int32_t, DropGroupBaseVo>(&DropGroupBaseVo::value, &byValue));
  EXPECT_EQ(byValue.size(), 3u);
  EXPECT_EQ(byValue.at(300).front().ID, 1);
  EXPECT_EQ(BaseData::DropGroupBaseMap.size(), 2u);
}

// Passing 100 rows only writes a log line and cuts nothing off. Group 2 gets the rows 2, 5, up to
// 98, which makes 33.
TEST_F(BaseDataTest, AGroupedTableOfMoreThan100RowsIsLoggedAndReadWhole) {
  RecordBytes rows;
  for (int i = 0; i < 101; ++i) dropGroup(rows, i % 3, i);
  TableFileBuilder file;
  file.emptyTables({"DropGroupBaseVo"}).block("DropGroupBaseVo", rows);
  load(file.bytes());
  EXPECT_TRUE(log.contains("too long 101"));
  EXPECT_EQ(BaseData::DropGroupBaseMap.at(2).size(), 33u);
}

// The map runs from levelCard to ID: card 10011 names 10012 as its upgrade, which gives the entry
// from 10012 to 10011.
TEST_F(BaseDataTest, CardLevelIDMapLeadsFromEachUpgradeBackToItsCard) {
  RecordBytes cards;
  card(cards, 10011, 10012);
  card(cards, 10012, 0);
  card(cards, 10021, 10022);
  card(cards, 10022, 0);
  TableFileBuilder file;
  file.emptyTables({"CardBaseVo"}).block("CardBaseVo", cards);
  load(file.bytes());
  // Cards without an upgrade all write key 0; the last card in key order wins.
  EXPECT_EQ(BaseData::CardLevelIDMap,
            (std::map<std::int32_t, std::int32_t>{{0, 10022}, {10012, 10011}, {10022, 10021}}));
}

TEST_F(BaseDataTest, ReadsOneTablePerFrameAndFinishesAFrameAfterTheFirstLoad) {
  RecordBytes cards;
  card(cards, 424242, 0);
  TableFileBuilder file;
  file.emptyTables({"CardBaseVo"}).block("CardBaseVo", cards);
  // An earlier test may have left cards behind, and the checks below must see this load's card
  // arrive. For the same reason isInit is noted before the routine starts, as it decides whether
  // this counts as a first load.
  BaseData::CardBaseMap.clear();
  const bool loadedBefore = BaseData::isInit;

  engine::Routine routine = BaseData::initFromBytes(file.bytes(), "data.tbl");
  app.scheduler().start(routine);
  EXPECT_THAT(log.infos(), ElementsAre("BattleMapBaseVo"));  // named before its frame
  // Each frame reads the table already named and then names the next. After 5 frames six names are
  // logged, and CardBaseVo, the sixth, is named but not yet read.
  app.runFrames(5);
  EXPECT_EQ(log.infos().size(), 6u);
  EXPECT_EQ(log.infos().back(), "CardBaseVo");
  EXPECT_FALSE(BaseData::CardBaseMap.contains(424242));
  app.runFrame();
  EXPECT_TRUE(BaseData::CardBaseMap.contains(424242));
  app.runFrames(14);  // the twentieth table is read in frame 20
  EXPECT_EQ(log.infos(), TableFileBuilder::tableNames());
  EXPECT_EQ(routine.finished(), loadedBefore);

  // A reload finishes with its last table; the first load waits one frame more.
  EXPECT_EQ(framesToFinish(BaseData::initFromBytes(file.bytes(), "data.tbl")), 20);
  EXPECT_TRUE(routine.finished());
  EXPECT_TRUE(BaseData::isInit);
}

// A record whose integer list holds a piece that is no number.
TableFileBuilder malformedList(std::size_t& recordAt) {
  // The result is where the second row starts, not where the bad piece stands: 64 bytes of header,
  // then the first row with two 4-byte numbers and 5 bytes for the text of its list.
  RecordBytes globals;
  global(globals, 1, 5, "1_2");
  global(globals, 2, 5, "3_x4");
  TableFileBuilder file;
  file.emptyTables({"GlobalBaseVo"});
  recordAt = file.size() + 64 + 4 + 4 + 5;
  file.block("GlobalBaseVo", globals);
  return file;
}

TEST_F(BaseDataTest, DamagedContentFailsNamingTheFileTheTableAndTheByte) {
  {
    RecordBytes cards;
    card(cards, 7, 0);
    const std::size_t secondCard = cards.bytes().size();
    card(cards, 8, 0);
    card(cards, 7, 0);
    TableFileBuilder file;
    file.emptyTables({"CardBaseVo"});
    // The three rows have equal length, so the third starts at twice the length of one. The error
    // points at the repeated row, not at the one it repeats.
    const std::size_t duplicateAt = file.size() + 64 + 2 * secondCard;
    file.block("CardBaseVo", cards);
    EXPECT_EQ(failureOf(file.bytes()),
              "data.tbl: table CardBaseVo at byte " + std::to_string(duplicateAt) + ": duplicate key 7");
  }
  {
    RecordBytes texts;
    // The inner call runs first and returns the same rows, so this writes two rows with the same
    // key. Text keys appear in quotes in the message, number keys without.
    language(language(texts, "title", "a"), "title", "b");
    TableFileBuilder file;
    file.emptyTables({"LanguageBaseVo"}).block("LanguageBaseVo", texts);
    EXPECT_THAT(failureOf(file.bytes()), HasSubstr("table LanguageBaseVo at byte "));
    EXPECT_THAT(lastError, HasSubstr(": duplicate key 'title'"));
  }
  {
    std::size_t recordAt = 0;
    const TableFileBuilder file = malformedList(recordAt);
    EXPECT_EQ(failureOf(file.bytes()),
              "data.tbl: table GlobalBaseVo at byte " + std::to_string(recordAt) + ": x4parse int error");
  }
}

TEST_F(BaseDataTest, IncompleteFilesFailNamingTheFileTheTableAndTheByte) {
  RecordBytes globals;
  global(globals, 1, 5);
  global(globals, 2, 6);
  const auto globalBytes = static_cast<std::int32_t>(globals.bytes().size());

  TableFileBuilder missing;
  // A missing table has no position of its own, so the message gives the end of the file, where
  // the search stopped.
  missing.emptyTables({"SkillBaseVo"});
  EXPECT_EQ(failureOf(missing.bytes()), "data.tbl: table SkillBaseVo at byte " + std::to_string(missing.size()) +
                                            ": missing: the file has no block of that name before its end");

  TableFileBuilder cut;
  cut.emptyTables({"GlobalBaseVo"});
  const std::size_t lastBlockAt = cut.size();
  cut.block("GlobalBaseVo", globals);
  Bytes truncated = cut.bytes();
  // The header still promises all record bytes while the last 3 are gone. The message names the
  // start of the block, the promised length and the real end of the file.
  truncated.resize(truncated.size() - 3);
  EXPECT_EQ(failureOf(truncated), "data.tbl: table GlobalBaseVo at byte " + std::to_string(lastBlockAt) +
                                      ": block of " + std::to_string(globalBytes) +
                                      " record bytes runs past the end of the file at byte " +
                                      std::to_string(truncated.size()) + " (truncated file)");

  // One byte more than can pass as padding, so the loader tries to read a block there. The name
  // cannot be read, which is why the message has a question mark in place of the table.
  TableFileBuilder longPadding;
  longPadding.emptyTables().padding(65, 0x7F);  // reads as a header with a name of 0x7F7F bytes
  EXPECT_EQ(failureOf(longPadding.bytes()),
            "data.tbl: table ? at byte " + std::to_string(longPadding.size() - 65) +
                ": a table name of 32639 bytes does not fit the block header (damaged file)");

  // The files below begin with the same empty tables as the cut one, so its block position holds
  // for them too. Both rows are equally long, which puts the second at half of the record bytes.
  const std::size_t recordsAt = lastBlockAt + 64;
  const std::size_t secondAt = recordsAt + static_cast<std::size_t>(globalBytes / 2);
  const struct {
    std::int32_t recordBytes;
    std::string message;
  } wrongLengths[] = {
      {globalBytes - 1, "at byte " + std::to_string(secondAt) + ": record 2 of 2 runs past the block's end at byte " +
                            std::to_string(recordsAt + globalBytes - 1)},
      {globalBytes / 2, "at byte " + std::to_string(secondAt) + ": record 2 of 2 starts at the block's end"},
      {globalBytes + 2, "at byte " + std::to_string(recordsAt + globalBytes) +
                            ": the records end 2 bytes before the block's end at byte " +
                            std::to_string(recordsAt + globalBytes + 2)},
  };
  for (const auto& wrong : wrongLengths) {
    TableFileBuilder file;
    // The block declares a wrong length over unchanged rows. The 2 bytes of padding keep the
    // length that is 2 too long inside the file, so the check of the rows reports it and not the
    // check for a truncated file.
    file.emptyTables({"GlobalBaseVo"}).block("GlobalBaseVo", globals, wrong.recordBytes).padding(2);
    EXPECT_EQ(failureOf(file.bytes()), "data.tbl: table GlobalBaseVo " + wrong.message) << wrong.recordBytes;
  }
}

struct BaseDataFileTest : BaseDataTest {
  // The name of the running test is part of the folder's name, so the tests of this fixture do not
  // share a data.tbl.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("base_data_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override {
    // The path is a static setting. Without this reset, later tests would look for their file in
    // the folder removed on the next line.
    kestrel::basic::PathManager::setStreamingAssetsPath(std::nullopt);
    std::filesystem::remove_all(folder);
  }
  void writeTableFile(const Bytes& bytes) {
    // Binary mode keeps the bytes as they are on every platform. The stream closes when the
    // function returns, so the file is complete before init opens it.
    std::ofstream out(folder / "data.tbl", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(BaseDataFileTest, InitReadsTheStreamingAssetsFileAlsoBehindAFileAddress) {
  RecordBytes globals;
  global(globals, 77, 1);
  TableFileBuilder file;
  file.emptyTables({"GlobalBaseVo"}).block("GlobalBaseVo", globals);
  writeTableFile(file.bytes());

  for (const std::string prefix : {"", "file://"}) {
    // Without clearing, the entry from the first round would satisfy the check of the second, even
    // if the path with the prefix were never read.
    BaseData::GlobalBaseMap.clear();
    kestrel::basic::PathManager::setStreamingAssetsPath(prefix + folder.string());
    framesToFinish(BaseData::init());
    EXPECT_EQ(lastError, "") << prefix;
    EXPECT_TRUE(BaseData::GlobalBaseMap.contains(77)) << prefix;
  }
  EXPECT_EQ(kestrel::basic::PathManager::res_url, "StreamingAssets");
}

TEST_F(BaseDataFileTest, InitFailsAtOnceWithoutTheFileAndNamesItsPathInLaterFailures) {
  kestrel::basic::PathManager::setStreamingAssetsPath(folder.string());
  const std::string path = (folder / "data.tbl").string();
  // The file is opened before the first frame is waited for, so the failure is there as soon as
  // the routine starts.
  EXPECT_EQ(framesToFinish(BaseData::init()), 0);
  EXPECT_EQ(lastError, path + ": cannot open the table file");

  TableFileBuilder file;
  file.emptyTables({"ShopBaseVo"});
  writeTableFile(file.bytes());
  framesToFinish(BaseData::init());
  EXPECT_THAT(lastError, HasSubstr(path + ": table ShopBaseVo at byte "));
}

// The result follows the list of IDs, not the map's order, and a repeated ID gives its entry
// again. A missing ID throws std::out_of_range, which is no std::runtime_error, so it must be
// caught by its own type.
TEST(BaseDataLookups, GetListFromIDsFollowsTheIDsInOrderAndNamesAMissingOne) {
  const std::map<std::int32_t, std::string> names = {{1, "one"}, {2, "two"}, {3, "three"}};
  EXPECT_THAT(BaseData::getListFromIDs(names, {3, 1, 3}), ElementsAre("three", "one", "three"));
  EXPECT_TRUE(BaseData::getListFromIDs(names, {}).empty());
  try {
    BaseData::getListFromIDs(names, {1, 42});
    ADD_FAILURE() << "a missing ID must fail";
  } catch (const std::out_of_range& e) {
    EXPECT_THAT(e.what(), HasSubstr("ID 42"));
  }
}

// The range includes both ends, and only entries met inside it are carried on. From 0 to 7 the
// keys 0 and 1 stay absent, 3 and 4 take 'a' from 2, and 6 and 7 take 'b' from 5. The last case
// ends at the largest 32-bit number, where a counter stepping past the end would overflow.
TEST(BaseDataLookups, FillMapGivesEachGapTheNearestLowerEntry) {
  using Map = std::map<std::int32_t, char>;
  const struct {
    Map before;
    std::int32_t start, end;
    Map after;
  } cases[] = {
      {{{2, 'a'}, {5, 'b'}}, 0, 7, {{2, 'a'}, {3, 'a'}, {4, 'a'}, {5, 'b'}, {6, 'b'}, {7, 'b'}}},
      {{{2, 'a'}, {9, 'b'}}, 3, 4, {{2, 'a'}, {9, 'b'}}},  // nothing remembered before the range's first key
      {{{1, 'a'}}, 1, 1, {{1, 'a'}}},
      {{}, 0, 3, {}},
      {{{2147483646, 'z'}}, 2147483646, 2147483647, {{2147483646, 'z'}, {2147483647, 'z'}}},
  };
  for (const auto& c : cases) {
    Map map = c.before;
    BaseData::fillMap(map, c.start, c.end);
    EXPECT_EQ(map, c.after) << c.start << ".." << c.end;
  }
}

}  // namespace
