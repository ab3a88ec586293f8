#include "data/byte_array.h"

#include <charconv>

#include "data/config_compare_utils.h"

namespace {

constexpr std::size_t kMaxTextBytes = 0x7FFF;

// Empty pieces count: two separators in a row hold an empty piece between them.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// A signed 32-bit decimal with an optional sign and white space around it.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
  constexpr std::string_view kWhite = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (error != std::errc{} || end != text.data() + text.size() || magnitude > limit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::int32_t cellNumber(std::string_view piece) {
  if (piece.empty()) return 0;
  if (const auto op = ConfigCompareUtils::COMPARE_MAP.find(piece); op != ConfigCompareUtils::COMPARE_MAP.end()) {
    return static_cast<std::int32_t>(op->second);
  }
  if (const auto number = parseDecimal(piece)) return *number;
  throw std::runtime_error(std::string(piece) + "parse int error");
}

}  // namespace

const std::string ByteArray::defaltSplit = "_|\\";

ByteArray::ByteArray(std::vector<std::uint8_t> buffer) : buffer_(std::move(buffer)), length_(buffer_.size()) {}

std::uint64_t ByteArray::readBigEndian(int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t byte = position_ < length_ ? buffer_[position_++] : 0xFF;
    value = (value << 8) | byte;
  }
  return value;
}

std::int8_t ByteArray::readByte() { return static_cast<std::int8_t>(readBigEndian(1)); }

std::int16_t ByteArray::readShort() { return static_cast<std::int16_t>(readBigEndian(2)); }

std::int32_t ByteArray::readInt() { return static_cast<std::int32_t>(readBigEndian(4)); }

std::int64_t ByteArray::readLong() { return static_cast<std::int64_t>(readBigEndian(8)); }

bool ByteArray::readBool() { return readByte() != 0; }

std::string ByteArray::readString() {
  const std::int16_t length = readShort();
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  const std::size_t available = std::min(text.size(), remaining());
  if (available > 0) std::copy_n(buffer_.data() + position_, available, text.data());
  position_ += available;
  return text;
}

std::optional<std::vector<std::int32_t>> ByteArray::readArray(std::optional<std::string> tag) {
  const std::string text = readString();
  if (text.empty()) return std::nullopt;
  const auto pieces = splitAtAny(text, tag ? *tag : defaltSplit);
  std::vector<std::int32_t> numbers;
  numbers.reserve(pieces.size());
  for (const std::string_view piece : pieces) numbers.push_back(cellNumber(piece));
  return numbers;
}

std::optional<std::vector<std::string>> ByteArray::readArrayStr(std::optional<std::string> tag) {
  const std::string text = readString();
  if (text.empty()) return std::nullopt;
  const auto pieces = splitAtAny(text, tag ? std::string_view(*tag) : std::string_view("\\|"));
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::map<std::int32_t, std::int32_t> ByteArray::readIntIntMap() {
  std::map<std::int32_t, std::int32_t> map;
  const auto numbers = readArray();
  if (!numbers) return map;
  if (numbers->size() % 2 != 0) {
    throw std::runtime_error("integer map of " + std::to_string(numbers->size()) + " numbers: the key " +
                             std::to_string(numbers->back()) + " has no value");
  }
  for (std::size_t i = 0; i < numbers->size(); i += 2) map[(*numbers)[i]] = (*numbers)[i + 1];
  return map;
}

void ByteArray::readBytes(std::vector<std::uint8_t>& buff, std::size_t offset, std::size_t count) {
  if (offset > buff.size()) {
    throw std::out_of_range("readBytes: offset " + std::to_string(offset) + " is past the end of a buffer of " +
                            std::to_string(buff.size()) + " bytes");
  }
  if (count == 0) count = buff.size() - offset;
  if (count > buff.size() - offset) {
    throw std::out_of_range("readBytes: " + std::to_string(count) + " bytes from offset " + std::to_string(offset) +
                            " do not fit a buffer of " + std::to_string(buff.size()) + " bytes");
  }
  const std::size_t available = std::min(count, remaining());
  if (available > 0) std::copy_n(buffer_.data() + position_, available, buff.data() + offset);
  position_ += available;
}

void ByteArray::writeRaw(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  const std::size_t end = position_ + count;
  // Grow ahead of the data so that a run of small writes does not copy the buffer each time.
  if (end > buffer_.size()) buffer_.resize(std::max({end, buffer_.size() * 2, std::size_t{256}}));
  std::copy_n(bytes, count, buffer_.data() + position_);
  position_ = end;
  length_ = std::max(length_, end);
}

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
  if (value.size() > kMaxTextBytes) {
    throw std::length_error("a text of " + std::to_string(value.size()) + " bytes is longer than the " +
                            std::to_string(kMaxTextBytes) + " bytes a table text may hold");
  }
  writeShort(static_cast<std::int32_t>(value.size()));
  writeRaw(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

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
