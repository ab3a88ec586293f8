#pragma once
// The block that proves a table file whole. The compiler ends the file with a block named
// kChecksumBlockName holding one record per block before it: the block's name (text), its length
// in bytes (header included) and the CRC-32 of those bytes; the file's last 8 bytes, in the padding
// readers ignore, are "TSUM" and the byte where that block starts. Readers of the format that do
// not know the block skip it like any unknown table. The game's loader checks every block against
// it, so a flipped byte anywhere in a record stops the boot instead of loading as a wrong value. A
// file with neither (written before they existed, or made by hand in tests) is read unchecked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kChecksumBlockName = "TableChecksums";

// CRC-32 (the reflected polynomial 0xEDB88320, as zip and PNG use it).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

struct TableBlock;

// `file` followed by the checksum block over `blocks`, the blocks it holds in order, and the
// trailer that points at it.
std::vector<std::uint8_t> withChecksumBlock(std::vector<std::uint8_t> file, const std::vector<TableBlock>& blocks);

// Where a table file disagrees with its checksum block: the table, the byte where its block
// starts, and what is wrong.
struct TableFileDamage {
  std::string table;
  std::size_t byte = 0;
  std::string what;
};

// The first block that does not match the checksum block, or a checksum block that is damaged
// itself, missing where the trailer says, or followed by more blocks; none when everything matches
// or the file has neither checksum block nor trailer. Blocks whose headers do not chain up are left
// to the loader's own checks.
std::optional<TableFileDamage> findChecksumDamage(std::span<const std::uint8_t> file);
