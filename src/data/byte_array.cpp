/*
 * Reads and writes big-endian numbers and length-prefixed texts in a byte buffer, and turns text
 * cells into lists and maps of numbers or strings. Reads and writes move the same position_, while
 * length_ marks where the content ends inside a buffer_ that may have grown larger. Reading past
 * the end does not fail here: missing number bytes become 0xFF and missing text bytes become zero.
 * Cell readers take a whole text first, split it at separator characters, and convert number
 * pieces through cellNumber, which throws on text it cannot interpret.
 */
#include "data/byte_array.h"

#include <charconv>

#include "data/cell_separators.h"
#include "data/config_compare_utils.h"

namespace {

// The largest length, 32767, that stays positive in the signed 16-bit prefix written before a
// text.
constexpr std::size_t kMaxTextBytes = 0x7FFF;

// Built on first use, because defaltSplit is a static initialised further down and could still be
// empty if this were a plain global.
const CellSeparators& numberSeparators() {
  static const CellSeparators separators(ByteArray::defaltSplit);
  return separators;
}

// Unlike the number separators these leave out the underscore, so "a_b|c" splits into "a_b" and
// "c".
const CellSeparators& textSeparators() {
  static const CellSeparators separators("\\|");
  return separators;
}

// Splits `text` at the characters of `tag` when given, else at `fallback`'s.
template <class Reserve, class OnPiece>
void splitCell(std::string_view text, const std::optional<std::string>& tag, const CellSeparators& fallback,
               Reserve reserve, OnPiece onPiece) {
  // A given tag is prepared anew on each call, while the fallbacks are built once. A tag that is
  // present but empty still counts as given.
  if (tag) {
    CellSeparators(*tag).split(text, reserve, onPiece);
  } else {
    fallback.split(text, reserve, onPiece);
  }
}

// Most cells hold plain decimals of at most nine digits: they cannot overflow, and no comparison
// operator looks like one.
std::optional<std::int32_t> plainDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // The limit applies after the sign is removed: 999999999 fits 32 bits, but ten digits might not.
  // Longer text, a plus sign or white space is left to parseDecimal.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    // A character below '0' wraps to a huge unsigned value, so one comparison rejects both sides
    // of the digit range.
    const auto digit = static_cast<unsigned>(c - '0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + static_cast<std::int32_t>(digit);
  }
  return negative ? -value : value;
}

// A signed 32-bit decimal with an optional sign and white space around it.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  // Checked after one sign is taken off, so "+-5", "- 5" and a lone "-" are refused.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not. Unsigned
  // arithmetic lets the smallest value be negated without signed overflow.
  const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (error != std::errc{} || end != text.data() + text.size() || magnitude > limit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// Tries the cheapest reading first: an empty piece is 0, then plain digits, then a comparison
// operator, which yields its enum value, and last the full decimal form. A piece that fits none of
// them throws, and readRecords adds the table and byte to that message.
std::int32_t cellNumber(std::string_view piece) {
  if (piece.empty()) return 0;
  if (const auto number = plainDecimal(piece)) return *number;
  if (const auto op = ConfigCompareUtils::COMPARE_MAP.find(piece); op != ConfigCompareUtils::COMPARE_MAP.end()) {
    return static_cast<std::int32_t>(op->second);
  }
  if (const auto number = parseDecimal(piece)) return *number;
  throw std::runtime_error(std::string(piece) + "parse int error");
}

}  // namespace

const std::string ByteArray::defaltSplit = "_|\\";

// The length is taken from buffer_ after the move, which needs buffer_ to be declared before
// length_. The position is not set from the buffer.
ByteArray::ByteArray(std::vector<std::uint8_t> buffer) : buffer_(std::move(buffer)), length_(buffer_.size()) {}

std::uint64_t ByteArray::readBigEndianPastEnd(std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The position stops at length_. With only 0x12 0x34 left, a four-byte read gives 0x1234FFFF.
    const std::uint8_t byte = position_ < length_ ? buffer_[position_++] : 0xFF;
    value = (value << 8) | byte;
  }
  return value;
}

// The result has the full requested size: asking for 10 bytes with 4 left gives those 4 and six
// zero bytes.
std::string ByteArray::readPaddedText(std::size_t size) {
  std::string text(size, '\0');
  const std::size_t available = std::min(size, remaining());
  if (available > 0) std::copy_n(buffer_.data() + position_, available, text.data());
  position_ += available;
  return text;
}

// An empty text gives no value rather than an empty list, so callers must test the result before
// using it.
std::optional<std::vector<std::int32_t>> ByteArray::readArray(std::optional<std::string> tag) {
  std::string padded;
  // The view may point into padded, so padded has to live until the split is done.
  const std::string_view text = readText(padded);
  if (text.empty()) return std::nullopt;
  std::vector<std::int32_t> numbers;
  splitCell(
      text, tag, numberSeparators(), [&numbers](std::size_t count) { numbers.reserve(count); },
      [&numbers](std::string_view piece) { numbers.push_back(cellNumber(piece)); });
  return numbers;
}

std::optional<std::vector<std::string>> ByteArray::readArrayStr(std::optional<std::string> tag) {
  std::string padded;
  const std::string_view text = readText(padded);
  if (text.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  splitCell(
      text, tag, textSeparators(), [&pieces](std::size_t count) { pieces.reserve(count); },
      [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

std::map<std::int32_t, std::int32_t> ByteArray::readIntIntMap() {
  std::map<std::int32_t, std::int32_t> map;
  const auto numbers = readArray();
  if (!numbers) return map;
  if (numbers->size() % 2 != 0) {
    throw std::runtime_error("integer map of " + std::to_string(numbers->size()) + " numbers: the key " +
                             std::to_string(numbers->back()) + " has no value");
  }
  // Numbers pair up as key and value: "1_10_2_20" becomes {1: 10, 2: 20}. A repeated key keeps its
  // last value.
  for (std::size_t i = 0; i < numbers->size(); i += 2) map[(*numbers)[i]] = (*numbers)[i + 1];
  return map;
}

// Fills part of a buffer the caller has already sized. A count of 0 means up to its end: with 10
// bytes and offset 4, that is 6. If fewer bytes remain to be read, the rest of the buffer keeps
// its old contents without an error.
void ByteArray::readBytes(std::vector<std::uint8_t>& buff, std::size_t offset, std::size_t count) {
  if (offset > buff.size()) {
    throw std::out_of_range("readBytes: offset " + std::to_string(offset) + " is past the end of a buffer of " +
                            std::to_string(buff.size()) + " bytes");
  }
  if (count == 0) count = buff.size() - offset;
  // Compared by subtraction, as offset + count could overflow; the offset check above keeps the
  // subtraction from wrapping.
  if (count > buff.size() - offset) {
    throw std::out_of_range("readBytes: " + std::to_string(count) + " bytes from offset " + std::to_string(offset) +
                            " do not fit a buffer of " + std::to_string(buff.size()) + " bytes");
  }
  const std::size_t available = std::min(count, remaining());
  if (available > 0) std::copy_n(buffer_.data() + position_, available, buff.data() + offset);
  position_ += available;
}

// Overwrites from position_ onwards. The source must not lie inside buffer_, since growing may
// move its storage.
void ByteArray::writeRaw(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  const std::size_t end = position_ + count;
  // Grow ahead of the data so that a run of small writes does not copy the buffer each time.
  if (end > buffer_.size()) buffer_.resize(std::max({end, buffer_.size() * 2, std::size_t{256}}));
  std::copy_n(bytes, count, buffer_.data() + position_);
  position_ = end;
  // Rewriting earlier bytes leaves the length alone; only a write beyond the old end extends it.
  length_ = std::max(length_, end);
}

// Writes the lowest count bytes, highest first, and drops those above: writeShort(70000), which is
// 0x11170, stores 11 70 as the bytes of 0x1170. The count may be at most 8, the size of the local
// array.
void ByteArray::writeBigEndian(std::uint64_t value, int count) {
  std::uint8_t bytes[8];
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * (count - 1 - i)));
  writeRaw(bytes, static_cast<std::size_t>(count));
}

void ByteArray::writeByte(std::int32_t value) { writeBigEndian(static_cast<std::uint32_t>(value), 1); }

void ByteArray::writeShort(std::int32_t value) { writeBigEndian(static_cast<std::uint32_t>(value), 2); }

void ByteArray::writeInt(std::int32_t value) { writeBigEndian(static_cast<std::uint32_t>(value), 4); }

void ByteArray::writeLong(std::int64_t value) { writeBigEndian(static_cast<std::uint64_t>(value), 8); }

void ByteArray::writeBool(bool value) { writeByte(value ? 1 : 0); }

void ByteArray::writeString(std::string_view value) {
  // Checked before anything is written, so a refused text leaves the buffer as it was. The limit
  // counts bytes, not characters.
  if (value.size() > kMaxTextBytes) {
    throw std::length_error("a text of " + std::to_string(value.size()) + " bytes is longer than the " +
                            std::to_string(kMaxTextBytes) + " bytes a table text may hold");
  }
  writeShort(static_cast<std::int32_t>(value.size()));
  writeRaw(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

// Returns a copy. After a single writeInt into an empty buffer, clipping gives 4 bytes, while the
// unclipped result has all 256, spare zeros included.
std::vector<std::uint8_t> ByteArray::getBuff(bool clipLength) const {
  if (clipLength && length_ != buffer_.size()) {
    return std::vector<std::uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
  }
  return buffer_;
}

std::string ByteArray::duplicateKeyMessage(const std::string& key, std::int32_t index, std::int32_t count) {
  return "duplicate key " + key + " in a counted map of records (record " + std::to_string(index + 1) + " of " +
         std::to_string(count) + ")";
}
