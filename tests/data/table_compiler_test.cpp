// The table compiler over small content folders under tests/fixtures/tables: a good folder compiled,
// loaded by the game's loader and dumped back, one folder per kind of authoring mistake, and the
// tblc command itself with its OpenCC fill of the traditional texts.
#include "data/table_compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/base_data.h"
#include "data/byte_array.h"
#include "data/table_compiler_columns.h"
#include "data/table_compiler_dump.h"
#include "data/table_file_blocks.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Texts = std::vector<std::string>;
using Json = nlohmann::ordered_json;

// Built from __FILE__, so the tests read the fixtures in the source tree and need it at run time.
// Expected error messages are put together from the same path.
const fs::path& fixtures() {
  static const fs::path dir = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "tables";
  return dir;
}

// Marks converted texts so a test sees which ones were converted.
std::string markTraditional(const std::string& text) { return "T(" + text + ")"; }

// A file that cannot be opened gives an empty result, not a failure; callers notice it by the
// content.
std::vector<std::uint8_t> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads a table file through the game's loader, failing the test on any error.
void loadIntoBaseData(const std::vector<std::uint8_t>& bytes) {
  // Loading is a routine spread over frames, so it needs an app whose scheduler runs it. The
  // results stay in BaseData's static tables after the app is gone.
  engine::App app;
  engine::Log::Capture log;
  engine::Routine routine = BaseData::initFromBytes(bytes, "data.tbl");
  app.scheduler().start(routine);
  // The limit of 100 frames turns a loader that never finishes into a failed test instead of a
  // hang.
  for (int frame = 0; frame < 100 && !routine.finished(); ++frame) app.runFrame();
  ASSERT_TRUE(routine.finished());
  ASSERT_FALSE(routine.error());
}

// Follows the good folder through compile, load and dump. The map checks cover what the game sees;
// the dump checks cover the records as they lie in the file.
TEST(TableCompilerTest, CompiledContentLoadsIntoBaseDataAndDumpsBackAsWritten) {
  const TableBuild build = compileTables(fixtures() / "good", markTraditional);
  ASSERT_THAT(build.errors, ElementsAre());
  loadIntoBaseData(build.bytes);

  EXPECT_EQ(BaseData::GlobalBaseMap.at(1).intValue, 30);
  EXPECT_FALSE(BaseData::GlobalBaseMap.at(1).strValue);
  EXPECT_THAT(*BaseData::GlobalBaseMap.at(2).strValue, ElementsAre(1, 2, 3));
  const std::vector<DropBaseVo>& drops = BaseData::DropBaseMap.at(7);
  // Two records share ID 7 and are kept as a list in the order of the file, 71 before 70, not
  // sorted by dropID.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].dropID, 71);
  EXPECT_EQ(drops[1].dropID, 70);
  EXPECT_TRUE(BaseData::CardBaseMap.empty());
  const LanguageBaseVo& title = BaseData::LanguageBaseMap.at("game_title");
  // The T(...) mark shows that this text was filled by the converter. The greeting below has its
  // own traditional texts, and they come through without the mark.
  EXPECT_THAT(*title.tcLanguage, ElementsAre("T(云峰问道)"));
  const LanguageBaseVo& greeting = BaseData::LanguageBaseMap.at("greeting");
  EXPECT_THAT(*greeting.cnLanguage, ElementsAre("你好", "您好"));
  EXPECT_THAT(*greeting.tcLanguage, ElementsAre("妳好", "您好"));
  EXPECT_THAT(*greeting.enLanguage, ElementsAre("Hello", "Hi"));

  const Json dump = dumpTableFile(build.bytes, "data.tbl");
  // Tables without records count too: CardBaseVo is dumped as an empty array. The ordered JSON
  // type keeps the file's order, so begin() is the file's first table.
  ASSERT_EQ(dump.size(), 20u);
  EXPECT_EQ(dump.begin().key(), "BattleMapBaseVo");
  EXPECT_EQ(dump["CardBaseVo"], Json::array());
  EXPECT_EQ(dump["GlobalBaseVo"], Json::parse(R"([{"ID": 1, "intValue": 30, "strValue": null},
                                                  {"ID": 2, "intValue": -5, "strValue": [1, 2, 3]}])"));
  // The record with ID 3 lies between the two with ID 7: the dump follows the file, while the map
  // groups by ID.
  EXPECT_EQ(dump["DropBaseVo"], Json::parse(R"([{"ID": 7, "dropID": 71, "kind": 1, "rate": 5000},
                                                {"ID": 3, "dropID": 30, "kind": 2, "rate": 100},
                                                {"ID": 7, "dropID": 70, "kind": 2, "rate": 10000}])"));
  EXPECT_EQ(dump["LanguageBaseVo"][1], Json::parse(R"({"ID": "greeting", "cnLanguage": ["你好", "您好"],
                                                      "tcLanguage": ["妳好", "您好"], "enLanguage": ["Hello", "Hi"]})"));
}

TEST(TableCompilerTest, AuthoringMistakesAreReportedAtTheirFileAndLine) {
  struct Case {
    std::string folder;
    std::string file;  // within the folder
    std::string error;
  };
  const std::vector<Case> cases = {
      {"bad_header", "tables/GlobalBaseVo.tsv", ":1: header column 2: expected 'intValue', found 'strValue'"},
      {"bad_int", "tables/GlobalBaseVo.tsv", ":3: column 'intValue': 'ten' is not a 32-bit integer"},
      {"bad_list", "tables/GlobalBaseVo.tsv",
       ":3: column 'strValue': '1_x_3' is a malformed integer list: xparse int error"},
      {"empty_piece", "tables/GlobalBaseVo.tsv",
       ":2: column 'strValue': '1__3' is a malformed integer list: an empty piece"},
      {"short_row", "tables/GlobalBaseVo.tsv", ":2: the row has 2 cells, the table has 3 columns"},
      {"duplicate_key", "tables/GlobalBaseVo.tsv",
       ":4: duplicate key 1 in GlobalBaseVo (first at " +
           (fixtures() / "duplicate_key/tables/GlobalBaseVo.tsv").string() + ":2)"},
      {"duplicate_language", "lang/b_dialog.tsv",
       ":3: duplicate language key 'quit' in LanguageBaseVo (first at " +
           (fixtures() / "duplicate_language/lang/a_menu.tsv").string() + ":2)"},
      {"unknown_table", "tables/MysteryBaseVo.tsv", ":1: unknown table 'MysteryBaseVo': no record class of that name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const TableBuild build = compileTables(fixtures() / c.folder, markTraditional);
    // ElementsAre with one matcher demands exactly one error, so a mistake must not cause
    // follow-up messages. No bytes are produced once there is an error.
    EXPECT_THAT(build.errors, ElementsAre((fixtures() / c.folder / c.file).string() + c.error));
    EXPECT_TRUE(build.bytes.empty());
  }
}

// Goes to the column parser directly, without a fixture file. The 40000 bytes exceed the limit of
// 32767, and the message quotes only the start of the text.
TEST(TableCompilerTest, ATextTooLongForTheFileIsRefused) {
  const std::vector<std::string> cells = {"1", "0", std::string(40000, 'a')};  // ID, type, name
  DialogueBaseVo record;
  ColumnParser parser(cells);
  record.columns(parser);
  ASSERT_TRUE(parser.error());
  // The record has more columns than the three cells given, so the error kept must be the first
  // one, not one about a later, absent cell.
  EXPECT_THAT(*parser.error(), HasSubstr("column 'name': 'aaaaaaaaaaaaaaaaaaaa...' is longer than 32767 bytes"));
}

TEST(TableCompilerTest, DumpShowsABlockOfAnUnknownTableByItsSize) {
  ByteArray file;
  // The block is written by hand: a header with the table's name, filled with zeros up to byte 60,
  // then the record count 1 and the single record, the four-byte integer 99. The dump has no
  // record class for the name, so it can report only count and size.
  file.writeInt(4);
  file.writeString("RetiredBaseVo");
  while (file.position() < 60) file.writeByte(0);
  file.writeInt(1);
  file.writeInt(99);
  file.writeInt(0);  // padding, so the block is not taken for the file's end
  const Json dump = dumpTableFile(file.getBuff(true), "old.tbl");
  EXPECT_EQ(dump, Json::parse(R"({"RetiredBaseVo": {"unknownTable": true, "recordCount": 1, "recordBytes": 4}})"));
}

TEST(TableCompilerTest, DumpRefusesADamagedFileNamingTheTableAndTheByte) {
  std::vector<std::uint8_t> bytes = compileTables(fixtures() / "good", markTraditional).bytes;
  // The last chained block begins where the last table ends, so cutting ten bytes before it
  // removes the end of that table's records. Its header stays whole, which is how the error can
  // still name it.
  bytes.resize(chainedBlocks(bytes).back().at - 10);  // cuts into the last table, before the checksums
  try {
    dumpTableFile(bytes, "cut.tbl");
    // Reached only if the dump accepts the cut file.
    FAIL() << "a cut file dumped";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("cut.tbl: table 'LanguageBaseVo' at byte "));
  }
}

// Runs tblc in a scratch folder of its own.
struct TblcTest : ::testing::Test {
  // Named after the running test, so the tests of this fixture do not share files.
  fs::path scratch = fs::temp_directory_path() /
                     ("tblc_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    // Clears what a run that ended before TearDown may have left.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }

  // The exit status of `tblc args`, its standard output in out.txt and errors in err.txt.
  int tblc(const std::string& args) {
    // Each call overwrites out.txt and err.txt, so read them before running the command again.
    const std::string command = std::string(CLOUDPEAK_TBLC) + " " + args + " >'" + (scratch / "out.txt").string() +
                                "' 2>'" + (scratch / "err.txt").string() + "'";
    // Compare the result only with 0: how std::system encodes other exit codes depends on the
    // platform.
    return std::system(command.c_str());
  }
  std::string textOf(const std::string& name) {
    const std::vector<std::uint8_t> bytes = readFile(scratch / name);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(TblcTest, FillsMissingTraditionalTextsThroughOpenccAndKeepsOverrides) {
  // The assets folder does not exist in the fresh scratch folder, so the command has to create it.
  const fs::path out = scratch / "assets" / "data.tbl";
  ASSERT_EQ(tblc("compile " + (fixtures() / "good").string() + " " + out.string()), 0) << textOf("err.txt");
  const std::vector<std::uint8_t> bytes = readFile(out);
  loadIntoBaseData(bytes);
  // A real conversion of 云峰问道, where the tests above only mark the text. The greeting's own 妳好
  // must not be overwritten by it.
  EXPECT_THAT(*BaseData::LanguageBaseMap.at("game_title").tcLanguage, ElementsAre("雲峰問道"));
  EXPECT_THAT(*BaseData::LanguageBaseMap.at("greeting").tcLanguage, ElementsAre("妳好", "您好"));

  ASSERT_EQ(tblc("dump " + out.string()), 0) << textOf("err.txt");
  // The command's printed dump must agree with the library's dump of the same bytes.
  EXPECT_EQ(Json::parse(textOf("out.txt")), dumpTableFile(bytes, out.string()));
}

TEST_F(TblcTest, AFailedCompileReportsTheErrorAndLeavesNoTableFile) {
  const fs::path out = scratch / "data.tbl";
  // An older file is put in place first, so the test fails if the command merely skips writing:
  // after a failed compile the stale table must be gone too.
  std::ofstream(out) << "an older table file";
  EXPECT_NE(tblc("compile " + (fixtures() / "bad_int").string() + " " + out.string()), 0);
  EXPECT_EQ(textOf("err.txt"), (fixtures() / "bad_int/tables/GlobalBaseVo.tsv").string() +
                                   ":3: column 'intValue': 'ten' is not a 32-bit integer\n");
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
