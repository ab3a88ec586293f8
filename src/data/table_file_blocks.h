#pragma once
// The block layout of the table file, for the code that writes it and the checks that walk it: a
// 64-byte header (record bytes D, the table name, the record count N at byte 60) followed by the
// N records; the next block starts 64 + D bytes on, and at most 64 bytes after the last block are
// padding.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/byte_array.h"

inline constexpr std::size_t kBlockHeaderSize = 64;
inline constexpr std::size_t kBlockRecordCountAt = 60;

// Where one block lies in the file: [at, end).
struct TableBlock {
  std::string name;
  std::size_t at = 0;
  std::size_t end = 0;
};

// The blocks from the start of the file for as long as their headers chain up the way the loader
// reads them (it reports the first header that does not).
std::vector<TableBlock> chainedBlocks(std::span<const std::uint8_t> file);

// Writes a block of `count` records whose bytes are `records`.
void appendBlock(ByteArray& out, std::string_view name, std::int32_t count, std::span<const std::uint8_t> records);
