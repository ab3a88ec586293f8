#pragma once
// The byte stream of the table file: big-endian integers, texts with a 16-bit length, integer and
// text lists written as texts joined by separators, counted lists and counted maps of records.
// Reads past the end never fail: a missing byte of an integer reads as all bits set and a text
// whose bytes run out is filled up with zero bytes, so a damaged table shows as odd values.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log.h"

class ByteArray;

// The integer widths a table cell may hold.
template <class T>
concept TableInteger = std::same_as<T, std::int8_t> || std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::int64_t>;

// A record that reads itself from the stream (every table record).
template <class T>
concept ByteRecord = std::default_initializable<T> && requires(T& record, ByteArray& bytes) {
  record.fromData(bytes);
};

template <class T>
concept TableValue = TableInteger<T> || ByteRecord<T>;

// The keys of counted maps: numbers and texts.
template <class K>
concept TableKey = std::integral<K> || std::convertible_to<const K&, std::string_view>;

// What gives a record's key: a member pointer or a callable.
template <class F, class V, class K>
concept KeyOfRecord = std::invocable<F&, const V&> && std::convertible_to<std::invoke_result_t<F&, const V&>, K>;

class ByteArray {
 public:
  // An empty stream to write into.
  ByteArray() = default;
  // The bytes as a stream positioned at 0.
  explicit ByteArray(std::vector<std::uint8_t> buffer);

  // The separators of integer lists.
  static const std::string defaltSplit;

  std::int8_t readByte();
  std::int16_t readShort();
  std::int32_t readInt();
  std::int64_t readLong();
  bool readBool();
  // A length of 0 or with the top bit set reads as the empty text after the two length bytes.
  std::string readString();

  // The numbers of a text split at the characters of `tag` (default `defaltSplit`); an empty piece
  // reads as 0 and a comparison operator as its number. None for the empty text. A piece that is
  // no 32-bit decimal number throws, the message being the piece followed by "parse int error".
  std::optional<std::vector<std::int32_t>> readArray(std::optional<std::string> tag = std::nullopt);
  // The pieces of a text split at "\" and "|" (or the characters of `tag`); none for the empty text.
  std::optional<std::vector<std::string>> readArrayStr(std::optional<std::string> tag = std::nullopt);
  // An integer list read as key, value, key, value...; a later key overwrites an earlier one.
  std::map<std::int32_t, std::int32_t> readIntIntMap();

  template <TableValue T>
  T readValue();

  // A 32-bit count, then that many values. Counts over 100 are logged as suspicious and read anyway.
  template <TableValue T>
  std::vector<T> readArray();

  // A 32-bit count, then that many records, each under the key `keyOf` gives for it (a member
  // pointer or a callable). A key met twice throws, naming the key.
  template <TableKey K, ByteRecord V, KeyOfRecord<V, K> KeyOf>
  std::map<K, V> readMap(KeyOf keyOf);

  // Copies `count` bytes (0: up to the end of `buff`) into `buff` from `offset`. Bytes past the
  // end of the stream leave `buff` as it was.
  void readBytes(std::vector<std::uint8_t>& buff, std::size_t offset, std::size_t count);

  void writeByte(std::int32_t value);   // the low 8 bits
  void writeShort(std::int32_t value);  // the low 16 bits
  void writeInt(std::int32_t value);
  void writeLong(std::int64_t value);
  void writeBool(bool value);
  // Throws std::length_error for a text of more than 32767 bytes, which its length cannot hold.
  void writeString(std::string_view value);

  // Integers and texts; any other value writes nothing and logs "cant write vo now!".
  template <class T>
  void writeValue(const T& value);
  template <class T>
  void writeArray(const std::vector<T>& list);
  // No list writes the count 0.
  template <class T>
  void writeArray(const std::optional<std::vector<T>>& list);

  // The whole buffer under the stream, which grows ahead of the written length; with
  // `clipLength` cut to the stream's length.
  std::vector<std::uint8_t> getBuff(bool clipLength) const;

  std::size_t position() const { return position_; }
  void setPosition(std::size_t position) { position_ = position; }
  std::size_t length() const { return length_; }

 private:
  // The next `Count` bytes as a big-endian number, missing bytes all bits set.
  template <std::size_t Count>
  std::uint64_t readBigEndian();
  std::uint64_t readBigEndianPastEnd(std::size_t count);
  // The next text as a view into the stream; a text whose bytes run out is completed with zero
  // bytes in `padded`, which the view then shows.
  std::string_view readText(std::string& padded);
  // The `size` bytes of a text that runs past the end of the stream, filled up with zero bytes.
  std::string readPaddedText(std::size_t size);
  void writeBigEndian(std::uint64_t value, int count);
  void writeRaw(const std::uint8_t* bytes, std::size_t count);
  std::size_t remaining() const { return position_ < length_ ? length_ - position_ : 0; }
  static std::string duplicateKeyMessage(const std::string& key, std::int32_t index, std::int32_t count);

  std::vector<std::uint8_t> buffer_;  // bytes past `length_` are zero
  std::size_t length_ = 0;
  std::size_t position_ = 0;
};

// The integer and text reads run once per table cell; they stay in line for loading speed.
template <std::size_t Count>
inline std::uint64_t ByteArray::readBigEndian() {
  if (remaining() < Count) [[unlikely]]
    return readBigEndianPastEnd(Count);
  const std::uint8_t* bytes = buffer_.data() + position_;
  position_ += Count;
  return [bytes]<std::size_t... I>(std::index_sequence<I...>) {
    return ((std::uint64_t{bytes[I]} << (8 * (Count - 1 - I))) | ...);
  }
  (std::make_index_sequence<Count>{});
}

inline std::int8_t ByteArray::readByte() { return static_cast<std::int8_t>(readBigEndian<1>()); }

inline std::int16_t ByteArray::readShort() { return static_cast<std::int16_t>(readBigEndian<2>()); }

inline std::int32_t ByteArray::readInt() { return static_cast<std::int32_t>(readBigEndian<4>()); }

inline std::int64_t ByteArray::readLong() { return static_cast<std::int64_t>(readBigEndian<8>()); }

inline bool ByteArray::readBool() { return readByte() != 0; }

inline std::string_view ByteArray::readText(std::string& padded) {
  const std::int16_t length = readShort();
  if (length <= 0) return {};
  const auto size = static_cast<std::size_t>(length);
  if (remaining() < size) [[unlikely]] {
    padded = readPaddedText(size);
    return padded;
  }
  const std::string_view text(reinterpret_cast<const char*>(buffer_.data() + position_), size);
  position_ += size;
  return text;
}

inline std::string ByteArray::readString() {
  std::string padded;
  const std::string_view text = readText(padded);
  if (!padded.empty()) return padded;
  return std::string(text);
}

template <TableValue T>
T ByteArray::readValue() {
  if constexpr (std::same_as<T, std::int32_t>) {
    return readInt();
  } else if constexpr (std::same_as<T, std::int8_t>) {
    return readByte();
  } else if constexpr (std::same_as<T, std::int16_t>) {
    return readShort();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return readLong();
  } else {
    T record{};
    record.fromData(*this);
    return record;
  }
}

template <TableValue T>
std::vector<T> ByteArray::readArray() {
  const std::int32_t count = readInt();
  if (count > 100) engine::Log::info("too long " + std::to_string(count));
  std::vector<T> list;
  // A damaged count must not reserve more than the stream could possibly describe.
  if (count > 0) list.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), remaining()));
  for (std::int32_t i = 0; i < count; ++i) list.push_back(readValue<T>());
  return list;
}

template <TableKey K, ByteRecord V, KeyOfRecord<V, K> KeyOf>
std::map<K, V> ByteArray::readMap(KeyOf keyOf) {
  const std::int32_t count = readInt();
  std::map<K, V> map;
  for (std::int32_t i = 0; i < count; ++i) {
    V record = readValue<V>();
    K key = std::invoke(keyOf, std::as_const(record));
    if (map.contains(key)) {
      if constexpr (std::integral<K>) {
        throw std::runtime_error(duplicateKeyMessage(std::to_string(key), i, count));
      } else {
        throw std::runtime_error(duplicateKeyMessage("'" + std::string(std::string_view(key)) + "'", i, count));
      }
    }
    map.emplace(std::move(key), std::move(record));
  }
  return map;
}

template <class T>
void ByteArray::writeValue(const T& value) {
  if constexpr (std::same_as<T, std::int32_t>) {
    writeInt(value);
  } else if constexpr (std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t>) {
    writeByte(value);
  } else if constexpr (std::same_as<T, std::int16_t>) {
    writeShort(value);
  } else if constexpr (std::same_as<T, std::int64_t>) {
    writeLong(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    writeString(value);
  } else {
    engine::Log::error("cant write vo now!");
  }
}

template <class T>
void ByteArray::writeArray(const std::vector<T>& list) {
  writeInt(static_cast<std::int32_t>(list.size()));
  for (const T& value : list) writeValue(value);
}

template <class T>
void ByteArray::writeArray(const std::optional<std::vector<T>>& list) {
  if (list) {
    writeArray(*list);
  } else {
    writeInt(0);
  }
}
