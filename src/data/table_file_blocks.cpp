/*
 * Walks a table file block by block through the byte lengths in the headers, and appends blocks of
 * the same layout.
 */
#include "data/table_file_blocks.h"

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

}  // namespace

std::vector<TableBlock> chainedBlocks(std::span<const std::uint8_t> file) {
  std::vector<TableBlock> blocks;
  std::size_t at = 0;
  // `at` never passes the file's end, so the subtraction cannot wrap; 64 bytes or fewer left over
  // end the walk.
  while (file.size() - at > kBlockHeaderSize) {
    const auto recordBytes = static_cast<std::int32_t>(bigEndian(file, at, 4));
    const auto nameBytes = static_cast<std::int16_t>(bigEndian(file, at + 4, 2));
    // A length with the top bit set reads as the empty name, as ByteArray reads texts.
    const std::size_t nameSize = nameBytes > 0 ? static_cast<std::size_t>(nameBytes) : 0;
    // The name starts at byte 6 and must end by byte 60, so it has at most 54 bytes. The sign is
    // tested before the cast, which would turn a negative length into a huge size.
    if (recordBytes < 0 || 6 + nameSize > kBlockRecordCountAt ||
        file.size() - at - kBlockHeaderSize < static_cast<std::size_t>(recordBytes)) {
      break;
    }
    const auto name = file.subspan(at + 6, nameSize);
    const std::size_t end = at + kBlockHeaderSize + static_cast<std::size_t>(recordBytes);
    blocks.push_back({std::string(name.begin(), name.end()), at, end});
    at = end;
  }
  return blocks;
}

void appendBlock(ByteArray& out, std::string_view name, std::int32_t count, std::span<const std::uint8_t> records) {
  // Header offsets count from here, since `out` may already hold earlier blocks.
  const std::size_t at = out.position();
  out.writeInt(static_cast<std::int32_t>(records.size()));
  out.writeString(name);
  while (out.position() < at + kBlockRecordCountAt) out.writeByte(0);
  out.writeInt(count);
  for (const std::uint8_t byte : records) out.writeByte(byte);
}
