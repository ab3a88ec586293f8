/*
 * Computes CRC-32 values and uses them both to seal a table file and to find damage in one.
 * withChecksumBlock records each given block's name, length and CRC, appends these entries as one
 * more block and adds the trailer. findChecksumDamage goes the other way: it splits the file into
 * blocks, checks the trailer against the checksum block found by name, then compares entry i with
 * block i. Both directions share blockCrc, and readChecksums must read an entry's fields in the
 * order withChecksumBlock writes them.
 */
#include "data/table_checksums.h"

#include <algorithm>
#include <array>

#include "data/byte_array.h"
#include "data/table_file_blocks.h"

namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so that eight bytes are folded in at a
// time (the boot checks the whole file).
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables makeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t crc = i;
    // The low bit leaves first, and a 1 leaving folls in the polynomial. For i = 0x80, seven plain
    // shifts give 1, and the eighth gives 0xEDB88320.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    tables[0][i] = crc;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    // Feeding one more zero byte to a CRC is one table step, so each table follows from the one
    // before it; table 0 must be complete first.
    for (std::size_t i = 0; i < 256; ++i) tables[k][i] = (tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF];
  }
  return tables;
}
constexpr CrcTables kCrcTables = makeCrcTables();

// Builds the word from single bytes, so the result depends neither on the host's byte order nor on
// the alignment of the pointer. Four bytes must be readable.
std::uint32_t littleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// One entry of the checksum block.
struct BlockChecksum {
  std::string name;
  std::int32_t length = 0;
  std::uint32_t crc = 0;
};

std::uint32_t blockCrc(std::span<const std::uint8_t> file, const TableBlock& block) {
  return crc32(file.subspan(block.at, block.end - block.at));
}

// The entries of the checksum block, or none when its records do not fill it exactly.
std::optional<std::vector<BlockChecksum>> readChecksums(std::span<const std::uint8_t> file, const TableBlock& block) {
  // The copy starts at the block's first byte, so positions in it count from the block and not
  // from the file. That is why recordsEnd is the block's length.
  ByteArray bytes(std::vector<std::uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(block.at),
                                            file.begin() + static_cast<std::ptrdiff_t>(block.end)));
  const std::size_t recordsEnd = block.end - block.at;
  bytes.setPosition(kBlockRecordCountAt);
  const std::int32_t count = bytes.readInt();
  if (count < 0) return std::nullopt;
  std::vector<BlockChecksum> entries;
  // Stopping at recordsEnd as well keeps a damaged, huge count from driving the loop past the
  // block.
  for (std::int32_t i = 0; i < count && bytes.position() < recordsEnd; ++i) {
    BlockChecksum entry;
    entry.name = bytes.readString();
    entry.length = bytes.readInt();
    entry.crc = static_cast<std::uint32_t>(bytes.readInt());
    entries.push_back(std::move(entry));
  }
  // Both tests are needed: the first catches bytes left over or a record running past the end, the
  // second a count larger than the records present.
  if (bytes.position() != recordsEnd || entries.size() != static_cast<std::size_t>(count)) return std::nullopt;
  return entries;
}

// The last bytes of a checked file, in the padding readers ignore: a mark and the byte where the
// checksum block starts, so that damage to the block's own header is not taken for an older file.
constexpr std::array<std::uint8_t, 4> kTrailerMark = {'T', 'S', 'U', 'M'};
constexpr std::size_t kTrailerSize = kTrailerMark.size() + 4;

std::optional<std::size_t> checksumBlockNamedByTrailer(std::span<const std::uint8_t> file) {
  if (file.size() < kTrailerSize) return std::nullopt;
  const auto trailer = file.last(kTrailerSize);
  if (!std::ranges::equal(trailer.first(kTrailerMark.size()), kTrailerMark)) return std::nullopt;
  std::size_t at = 0;
  // The most significant byte comes first: 00 00 01 2C gives 300. The number is not checked
  // against the file size here; findChecksumDamage only compares and reports it.
  for (const std::uint8_t byte : trailer.subspan(kTrailerMark.size())) at = (at << 8) | byte;
  return at;
}

TableFileDamage damageOf(const TableBlock& block, std::string what) { return {block.name, block.at, std::move(what)}; }

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  const auto& t = kCrcTables;
  std::uint32_t crc = 0xFFFFFFFFu;
  std::size_t at = 0;
  // Since at never exceeds the size, the subtraction cannot wrap. Inputs shorter than eight bytes
  // skip this loop.
  for (; bytes.size() - at >= 8; at += 8) {
    const std::uint32_t low = littleEndian32(&bytes[at]) ^ crc;
    const std::uint32_t high = littleEndian32(&bytes[at + 4]);
    // The first of the eight bytes still has seven behind it and so uses t[7], while the last has
    // none and uses t[0]. The running CRC is mixed into the first four bytes only, as it is 32
    // bits wide.
    crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^ t[3][high & 0xFF] ^
          t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
  }
  // Takes the remaining zero to seven bytes one at a time. Empty input reaches the final inversion
  // unchanged and gives 0.
  for (; at < bytes.size(); ++at) crc = t[0][(crc ^ bytes[at]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> withChecksumBlock(std::vector<std::uint8_t> file, const std::vector<TableBlock>& blocks) {
  ByteArray entries;
  // The entries must be made before the file is moved into out below, because blockCrc reads the
  // file's bytes at the offsets in blocks.
  for (const TableBlock& block : blocks) {
    entries.writeString(block.name);
    entries.writeInt(static_cast<std::int32_t>(block.end - block.at));
    entries.writeInt(static_cast<std::int32_t>(blockCrc(file, block)));
  }
  const std::size_t end = file.size();
  ByteArray out(std::move(file));
  out.setPosition(end);
  appendBlock(out, kChecksumBlockName, static_cast<std::int32_t>(blocks.size()), entries.getBuff(true));
  for (const std::uint8_t byte : kTrailerMark) out.writeByte(byte);
  // This must be the offset at which appendBlock started, written in the byte order
  // checksumBlockNamedByTrailer reads.
  out.writeInt(static_cast<std::int32_t>(end));
  return out.getBuff(true);
}

std::optional<TableFileDamage> findChecksumDamage(std::span<const std::uint8_t> file) {
  const std::vector<TableBlock> blocks = chainedBlocks(file);
  const auto checksums = std::ranges::find(blocks, kChecksumBlockName, &TableBlock::name);
  const std::optional<std::size_t> named = checksumBlockNamedByTrailer(file);
  // The trailer is tested before the case of no checksum block, or a file whose checksum block has
  // a damaged name would pass as one without checksums.
  if (named && (checksums == blocks.end() || checksums->at != *named)) {
    return TableFileDamage{std::string(kChecksumBlockName), *named,
                           "the file's last bytes name a checksum block that is not there (damaged file)"};
  }
  if (checksums == blocks.end()) return std::nullopt;
  if (checksums + 1 != blocks.end()) {
    return damageOf(*(checksums + 1), "the block follows the checksum block, which covers only the blocks before it");
  }
  const auto entries = readChecksums(file, *checksums);
  if (!entries) return damageOf(*checksums, "damaged checksum block: its records do not fill it");
  // The checksum block's index is the number of blocks before it: at index 20 it must hold 20
  // entries. Equal sizes also make entries[i] valid in the loop below.
  const auto covered = static_cast<std::size_t>(checksums - blocks.begin());
  if (entries->size() != covered) {
    return damageOf(*checksums, "the checksum block lists " + std::to_string(entries->size()) +
                                    " blocks, the file has " + std::to_string(covered) + " before it");
  }
  for (std::size_t i = 0; i < covered; ++i) {
    const TableBlock& block = blocks[i];
    const BlockChecksum& entry = (*entries)[i];
    // Entries are matched by place, so swapped blocks are reported here by name even when their
    // bytes are intact.
    if (entry.name != block.name) {
      return damageOf(block, "the checksum block names '" + entry.name + "' for this block (damaged file)");
    }
    // A negative stored length becomes a huge unsigned number and fails the comparison. A wrong
    // CRC inside the checksum block also ends here, reported against the block it describes.
    if (static_cast<std::size_t>(entry.length) != block.end - block.at || entry.crc != blockCrc(file, block)) {
      return damageOf(block, "the block's bytes do not match their checksum (damaged file)");
    }
  }
  return std::nullopt;
}
