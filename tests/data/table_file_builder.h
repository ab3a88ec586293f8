#pragma once
// Builds table files in memory for tests: blocks of record bytes under a table name, in any order,
// with padding after the last block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of records as the table file stores them: big-endian integers, texts behind a 16-bit
// length, integer lists as texts. Counts the records marked with next().
class RecordBytes {
 public:
  RecordBytes& int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
    return *this;
  }
  RecordBytes& text(std::string_view value) {
    bytes_.push_back(static_cast<std::uint8_t>(value.size() >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
  }
  // Ends one record.
  RecordBytes& next() {
    ++count_;
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::int32_t count() const { return count_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::int32_t count_ = 0;
};

class TableFileBuilder {
 public:
  // The tables the game reads, in reading order.
  static const std::vector<std::string>& tableNames() {
    static const std::vector<std::string> names = {"BattleMapBaseVo",
                                                   "LevelsBaseVo",
                                                   "NpcLayoutBaseVo",
                                                   "MonsterBaseVo",
                                                   "RoleBaseVo",
                                                   "CardBaseVo",
                                                   "DropBaseVo",
                                                   "DropItemBaseVo",
                                                   "DropGroupBaseVo",
                                                   "SkillBaseVo",
                                                   "BuffBaseVo",
                                                   "MagicBaseVo",
                                                   "GlobalBaseVo",
                                                   "ShopBaseVo",
                                                   "RandomEventBaseVo",
                                                   "DialogueBaseVo",
                                                   "EventEffectBaseVo",
                                                   "SettlementBaseVo",
                                                   "InitialDispositionBaseVo",
                                                   "LanguageBaseVo"};
    return names;
  }

  // A block of `records` under `name`; `recordBytes` overrides the block's length field.
  TableFileBuilder& block(std::string_view name, const RecordBytes& records,
                          std::optional<std::int32_t> recordBytes = std::nullopt) {
    RecordBytes header;
    header.int32(recordBytes.value_or(static_cast<std::int32_t>(records.bytes().size()))).text(name);
    std::vector<std::uint8_t> bytes = header.bytes();
    bytes.resize(60, 0);  // the name's room ends at the record count
    RecordBytes count;
    count.int32(records.count());
    bytes.insert(bytes.end(), count.bytes().begin(), count.bytes().end());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    bytes_.insert(bytes_.end(), records.bytes().begin(), records.bytes().end());
    return *this;
  }
  // An empty block for every table the game reads except `except`.
  TableFileBuilder& emptyTables(const std::vector<std::string>& except = {}) {
    for (const std::string& name : tableNames()) {
      if (std::find(except.begin(), except.end(), name) == except.end()) block(name, RecordBytes());
    }
    return *this;
  }
  TableFileBuilder& padding(std::size_t count, std::uint8_t value = 0xEE) {
    bytes_.insert(bytes_.end(), count, value);
    return *this;
  }
  // Where the next block would start.
  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
