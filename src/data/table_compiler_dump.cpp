/*
 * Walks a table file block by block and turns its records into JSON, once the checksums have been
 * found to match. dumpTableFile reads a block's header and works out where the block ends,
 * dumpBlock finds the record type by table name, and dumpRecords decodes the records and shows
 * them through ColumnJson. All three move the same ByteArray, which must stand at the block's
 * record count when dumpBlock is entered.
 */
#include "data/table_compiler_dump.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/byte_array.h"
#include "data/table_checksums.h"
#include "data/table_compiler_catalog.h"
#include "data/table_compiler_columns.h"
#include "data/utf8_text.h"

namespace {
// A block starts with its record byte count and table name; the record count fills the header's
// last four bytes, 60 to 63.
constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kRecordCountAt = 60;

// Both offsets count from the start of the file: `at` is the header's first byte, `end` the one
// after the last record byte.
struct Block {
  std::string name;
  std::size_t at = 0;
  std::size_t end = 0;
};

template <class V>
nlohmann::ordered_json dumpRecords(ByteArray& bytes, const Block& block, const std::string& sourceName) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  const std::int32_t count = bytes.readInt();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t recordAt = bytes.position();
    V record;
    record.fromData(bytes);
    // A record's length is known only after reading it, so the overrun is checked afterwards.
    if (bytes.position() > block.end) {
      throw std::runtime_error(sourceName + ": table '" + block.name + "' at byte " + std::to_string(recordAt) +
                               ": record " + std::to_string(i + 1) + " of " + std::to_string(count) +
                               " runs past the end of its block");
    }
    // Checked before the JSON is built, since nlohmann::json throws on serializing a string that
    // is not UTF-8.
    if (const auto text = firstInvalidTextColumn(record)) {
      throw std::runtime_error(sourceName + ": table '" + block.name + "' at byte " + std::to_string(recordAt) +
                               ": column '" + std::string(text->column) + "' is not valid UTF-8 at byte " +
                               std::to_string(text->at) + " of its text");
    }
    ColumnJson json;
    record.columns(json);
    records.push_back(std::move(json.object));
  }
  // The position cannot be past the end here, so the subtraction below does not wrap.
  if (bytes.position() != block.end) {
    throw std::runtime_error(sourceName + ": table '" + block.name + "' at byte " + std::to_string(bytes.position()) +
                             ": " + std::to_string(block.end - bytes.position()) +
                             " bytes after the last record are left unread");
  }
  return records;
}

nlohmann::ordered_json dumpBlock(ByteArray& bytes, const Block& block, const std::string& sourceName) {
  nlohmann::ordered_json records;
  bool known = false;
  forEachTable([&](auto spec) {
    using V = typename decltype(spec)::Record;
    // The visit goes on after a match, so `known` turns the remaining calls into no-ops.
    if (known || TableOf<V>::name != block.name) return;
    known = true;
    records = dumpRecords<V>(bytes, block, sourceName);
  });
  if (known) return records;
  // The game skips blocks of tables it does not know; their records cannot be shown column by column.
  return {
      {"unknownTable", true}, {"recordCount", bytes.readInt()}, {"recordBytes", block.end - block.at - kHeaderSize}};
}
}  // namespace

nlohmann::ordered_json dumpTableFile(const std::vector<std::uint8_t>& data, const std::string& sourceName) {
  if (const auto damage = findChecksumDamage(data)) {
    throw std::runtime_error(sourceName + ": table '" + damage->table + "' at byte " + std::to_string(damage->byte) +
                             ": " + damage->what);
  }
  ByteArray bytes{data};
  nlohmann::ordered_json tables = nlohmann::ordered_json::object();
  std::size_t blockAt = 0;
  // Up to 64 bytes after the last block are padding, too short for a block header.
  while (data.size() - blockAt > kHeaderSize) {
    bytes.setPosition(blockAt);
    const std::int32_t recordBytes = bytes.readInt();
    Block block{bytes.readString(), blockAt, 0};
    // The sign is tested before the cast: -64 as an unsigned size would wrap the sum back to
    // blockAt and pass the bounds test.
    if (bytes.position() > blockAt + kRecordCountAt || recordBytes < 0 ||
        blockAt + kHeaderSize + static_cast<std::size_t>(recordBytes) > data.size()) {
      throw std::runtime_error(sourceName + ": table '" + block.name + "' at byte " + std::to_string(blockAt) +
                               ": damaged block header (" + std::to_string(recordBytes) + " record bytes)");
    }
    block.end = blockAt + kHeaderSize + static_cast<std::size_t>(recordBytes);
    bytes.setPosition(blockAt + kRecordCountAt);
    // The checksums were checked above; they are not a table.
    if (block.name != kChecksumBlockName) tables[block.name] = dumpBlock(bytes, block, sourceName);
    // Moves on by at least the 64 header bytes and never past the data, so the loop ends and its
    // unsigned subtraction cannot wrap.
    blockAt = block.end;
  }
  return tables;
}

nlohmann::ordered_json dumpTableFileAt(const std::string& file) {
  // Binary mode keeps the bytes unchanged, so offsets in messages match the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot open");
  return dumpTableFile({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, file);
}
