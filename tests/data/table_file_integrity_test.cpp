// The table file proves its integrity: the compiler ends it with a checksum block over every block,
// and the loader refuses a file that does not match it, naming the table, before any table is
// replaced; a file without the block is read unchecked. Texts must be UTF-8 in the content folder
// and in the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/base_data.h"
#include "data/table_checksums.h"
#include "data/table_compiler.h"
#include "data/table_compiler_dump.h"
#include "data/table_file_blocks.h"
#include "data/table_file_builder.h"
#include "data/utf8_text.h"
#include "platform/app.h"
#include "platform/log.h"

namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kUseCount = 0x00ABCDEF;  // easy to find among the card's bytes

// A compiled file with one card and one global row.
Bytes compiledFile() {
  SourceTables tables;
  CardBaseVo card;
  card.ID = 10001;
  card.name = "card_10001_name";
  card.use = kUseCount;
  tables.rows<CardBaseVo>().push_back({"CardBaseVo.tsv", 2, card});
  GlobalBaseVo global;
  global.ID = 200;
  global.intValue = 30;
  tables.rows<GlobalBaseVo>().push_back({"GlobalBaseVo.tsv", 2, global});
  return writeTableFile(tables);
}

const TableBlock& blockNamed(const std::vector<TableBlock>& blocks, std::string_view name) {
  const auto found = std::ranges::find(blocks, name, &TableBlock::name);
  if (found == blocks.end()) throw std::runtime_error("no block " + std::string(name));
  return *found;
}

// Where the top byte of the card's use count is.
std::size_t useCountAt(const Bytes& file, const TableBlock& cards) {
  const std::uint8_t pattern[] = {0x00, 0xAB, 0xCD, 0xEF};
  const auto found =
      std::search(file.begin() + static_cast<std::ptrdiff_t>(cards.at),
                  file.begin() + static_cast<std::ptrdiff_t>(cards.end), std::begin(pattern), std::end(pattern));
  return static_cast<std::size_t>(found - file.begin());
}

struct TableFileIntegrityTest : ::testing::Test {
  engine::App app;
  engine::Log::Capture log;

  // The loader's error for `bytes`, or "" when they load.
  std::string loadError(const Bytes& bytes) {
    engine::Routine routine = BaseData::initFromBytes(bytes, "data.tbl");
    app.scheduler().start(routine);
    for (int frame = 0; frame < 100 && !routine.finished(); ++frame) app.runFrame();
    EXPECT_TRUE(routine.finished());
    if (!routine.error()) return "";
    try {
      std::rethrow_exception(routine.error());
    } catch (const std::exception& e) {
      return e.what();
    }
  }
};

TEST_F(TableFileIntegrityTest, ACompiledFileEndsWithItsChecksumBlockAndLoads) {
  const Bytes file = compiledFile();
  const std::vector<TableBlock> blocks = chainedBlocks(file);
  ASSERT_EQ(blocks.size(), 21u);
  EXPECT_EQ(blocks.back().name, kChecksumBlockName);
  // Then "TSUM" and where the block starts, in the padding readers ignore.
  ASSERT_EQ(blocks.back().end + 8, file.size());
  EXPECT_EQ(std::string(file.end() - 8, file.end() - 4), "TSUM");
  EXPECT_EQ(loadError(file), "");
  EXPECT_EQ(BaseData::CardBaseMap.at(10001).use, kUseCount);
  // Readers of the format index it as a block of no table; the dump shows only the tables.
  EXPECT_TRUE(BaseData::FilePosMap.contains(std::string(kChecksumBlockName)));
  EXPECT_FALSE(dumpTableFile(file, "data.tbl").contains(std::string(kChecksumBlockName)));
}

TEST_F(TableFileIntegrityTest, AChangedByteStopsTheLoadNamingTheTableBeforeAnyTableIsReplaced) {
  const Bytes good = compiledFile();
  const std::vector<TableBlock> blocks = chainedBlocks(good);
  const TableBlock& cards = blockNamed(blocks, "CardBaseVo");
  const TableBlock& languages = blockNamed(blocks, "LanguageBaseVo");
  const TableBlock& checksums = blocks.back();
  const auto at = [](const TableBlock& block) { return " at byte " + std::to_string(block.at) + ": "; };
  const std::string changedCards =
      "data.tbl: table CardBaseVo" + at(cards) + "the block's bytes do not match their checksum (damaged file)";
  struct Case {
    std::string what;
    std::size_t byte;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"the top byte of a card's use count", useCountAt(good, cards), changedCards},
      {"the card table's record count", cards.at + kBlockRecordCountAt + 3, changedCards},
      // Flipped to lower case, the name is another table's.
      {"the first letter of the card table's name", cards.at + 6,
       "data.tbl: table cardBaseVo" + at(cards) +
           "the checksum block names 'CardBaseVo' for this block (damaged file)"},
      {"the last byte of the checksums, the language table's", checksums.end - 1,
       "data.tbl: table LanguageBaseVo" + at(languages) +
           "the block's bytes do not match their checksum (damaged file)"},
      {"the count of the checksums", checksums.at + kBlockRecordCountAt + 3,
       "data.tbl: table TableChecksums" + at(checksums) + "damaged checksum block: its records do not fill it"},
      // Without the trailer these would leave a file that looks older than the checksums.
      {"the first letter of the checksum block's name", checksums.at + 6,
       "data.tbl: table TableChecksums" + at(checksums) +
           "the file's last bytes name a checksum block that is not there (damaged file)"},
      {"the trailer's pointer to the checksum block", good.size() - 1,
       "data.tbl: table TableChecksums at byte " + std::to_string(checksums.at ^ 0x20) +
           ": the file's last bytes name a checksum block that is not there (damaged file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = good;
    damaged[c.byte] ^= 0x20;
    BaseData::CardBaseMap.clear();
    BaseData::CardBaseMap[1].ID = 1;  // what the last good load left
    EXPECT_EQ(loadError(damaged), c.error);
    EXPECT_THAT(BaseData::CardBaseMap, ElementsAre(::testing::Key(1)));
    EXPECT_THROW(dumpTableFile(damaged, "data.tbl"), std::runtime_error);
  }
}

TEST_F(TableFileIntegrityTest, ABlockAfterTheChecksumsIsRefusedAndAFileWithoutThemIsReadUnchecked) {
  const Bytes good = compiledFile();
  const TableBlock checksums = chainedBlocks(good).back();

  RecordBytes globals;
  globals.int32(200).int32(99).text("").next();
  TableFileBuilder extra;
  extra.block("GlobalBaseVo", globals);
  Bytes appended = good;
  appended.insert(appended.begin() + static_cast<std::ptrdiff_t>(checksums.end), extra.bytes().begin(),
                  extra.bytes().end());
  EXPECT_EQ(loadError(appended), "data.tbl: table GlobalBaseVo at byte " + std::to_string(checksums.end) +
                                     ": the block follows the checksum block, which covers only the blocks before it");

  // Older files and the tests' hand-made ones have no checksum block nor trailer: nothing proves
  // them whole.
  Bytes unchecked(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(checksums.at));
  unchecked[useCountAt(unchecked, blockNamed(chainedBlocks(unchecked), "CardBaseVo"))] = 0xFF;
  EXPECT_EQ(loadError(unchecked), "");
  EXPECT_EQ(BaseData::CardBaseMap.at(10001).use, static_cast<std::int32_t>(0xFFABCDEF));
}

TEST(TableChecksumsTest, Crc32IsTheOneZipAndPngUse) {
  const auto crcOf = [](std::string_view text) {
    return crc32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  };
  EXPECT_EQ(crcOf(""), 0x00000000u);
  EXPECT_EQ(crcOf("123456789"), 0xCBF43926u);  // the standard check value
  EXPECT_EQ(crcOf("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Utf8TextTest, FindsTheFirstByteThatIsNotUtf8) {
  const struct {
    std::string text;
    std::optional<std::size_t> at;
  } cases[] = {
      {"", std::nullopt},
      {"Qi Palm", std::nullopt},
      {"云峰问道 ✦ 🗡", std::nullopt},
      {"ab\x80", 2},     // a continuation byte with no lead
      {"a\xE4\xBA", 1},  // a sequence cut short by the end
      {"\xE4\xBA"
       "a",
       0},                      // ... or by a plain character
      {"\xC0\xAF", 0},          // an overlong '/'
      {"x\xED\xA0\x80", 1},     // a surrogate
      {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
      {"ok\xFF", 2},            // a byte no sequence starts with
  };
  for (const auto& c : cases) EXPECT_EQ(invalidUtf8At(c.text), c.at) << c.text;
}

TEST_F(TableFileIntegrityTest, ATextThatIsNotUtf8IsRefusedWithTheTableTheColumnAndTheOffset) {
  RecordBytes texts;
  texts.text("greeting").text("hi|h\xE9llo").text("").text("").next();
  TableFileBuilder file;
  file.emptyTables({"LanguageBaseVo"});
  const std::size_t recordAt = file.size() + kBlockHeaderSize;
  file.block("LanguageBaseVo", texts).padding(4);
  EXPECT_EQ(loadError(file.bytes()), "data.tbl: table LanguageBaseVo at byte " + std::to_string(recordAt) +
                                         ": column 'cnLanguage' is not valid UTF-8 at byte 4 of its text");
  EXPECT_THROW(dumpTableFile(file.bytes(), "data.tbl"), std::runtime_error);
}

TEST(TableCompilerUtf8Test, ATextCellThatIsNotUtf8IsReportedAtItsRowAndColumn) {
  const std::filesystem::path folder =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "tables" / "bad_utf8";
  const TableBuild build = compileTables(folder, [](const std::string& text) { return text; });
  EXPECT_THAT(build.errors, ElementsAre((folder / "tables" / "CardBaseVo.tsv").string() +
                                            ":2: column 'name': the text is not valid UTF-8 at byte 5",
                                        (folder / "lang" / "texts.tsv").string() +
                                            ":3: column 'enLanguage': the text is not valid UTF-8 at byte 3"));
  EXPECT_TRUE(build.bytes.empty());
}

}  // namespace
