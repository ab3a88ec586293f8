/*
 * Checks the byte stream that table data is read from: big-endian integers, texts with a length in
 * front, separated lists inside a text cell, counted lists and maps, and the buffer itself. Most
 * tests write or wrap some bytes, set the position to the start and read, because reading and
 * writing share one position. Running out of bytes is not an error for the plain reads, which fill
 * in for what is missing, while malformed numbers, odd or duplicate map entries and bad offsets
 * throw. errorOf turns such a throw into its message, which the tests compare word for word.
 */
#include "data/byte_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "data/i_byte_vo.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Numbers = std::optional<std::vector<std::int32_t>>;

// A stream holding one table text, positioned at its start.
ByteArray textCell(std::string_view text) {
  ByteArray bytes;
  bytes.writeString(text);
  // Writing leaves the position behind the text, so without this step a read would start at the
  // end and find nothing.
  bytes.setPosition(0);
  return bytes;
}

// Reads its fields in the order in which cards() writes them; the two must change together.
struct Card : IByteVo {
  std::int32_t ID = 0;
  std::string name;
  void fromData(ByteArray& bytes) override {
    ID = bytes.readInt();
    name = bytes.readString();
  }
};

// The bytes of a counted list of cards.
ByteArray cards(const std::vector<std::pair<std::int32_t, std::string>>& rows) {
  // The count comes first as an int32, then the records back to back with nothing between them. A
  // record must therefore read exactly its own bytes, or the next one starts in the wrong place.
  ByteArray bytes;
  bytes.writeInt(static_cast<std::int32_t>(rows.size()));
  for (const auto& [id, name] : rows) {
    bytes.writeInt(id);
    bytes.writeString(name);
  }
  bytes.setPosition(0);
  return bytes;
}

// Returns a fixed text when nothing is thrown, so a missing error fails the comparison of
// messages. Only exceptions derived from std::exception are caught; others pass through to the
// test framework.
std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(ByteArrayIntegers, ReadAsBigEndianTwosComplement) {
  // The bytes are used up in the order of the reads: FF is -1, FF 7F is -129, the eight bytes from
  // 80 to 01 are the smallest 64-bit number plus one. The last two are bools, where 02 counts as
  // true as well as 01 would.
  ByteArray bytes(Bytes{0xFF, 0xFF, 0x7F, 0x12, 0x34, 0x56, 0x78, 0x80, 0, 0, 0, 0, 0, 0, 1, 0x02, 0x00});
  EXPECT_EQ(bytes.readByte(), -1);
  EXPECT_EQ(bytes.readShort(), -129);
  EXPECT_EQ(bytes.readInt(), 0x12345678);
  EXPECT_EQ(bytes.readLong(), std::numeric_limits<std::int64_t>::min() + 1);
  EXPECT_TRUE(bytes.readBool());
  EXPECT_FALSE(bytes.readBool());
  EXPECT_EQ(bytes.position(), bytes.length());
}

// A value too wide for its type loses its high bits without an error: 0x1FF is written as FF and
// reads back as -1, and 0x12345 keeps only 23 45.
TEST(ByteArrayIntegers, WritesKeepTheLowBitsBigEndianAndReadBack) {
  ByteArray bytes;
  bytes.writeByte(0x1FF);
  bytes.writeShort(0x12345);
  bytes.writeInt(-2);
  bytes.writeLong(0x0102030405060708);
  bytes.writeBool(true);
  bytes.writeBool(false);
  EXPECT_EQ(bytes.getBuff(true), (Bytes{0xFF, 0x23, 0x45, 0xFF, 0xFF, 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x01, 0x00}));
  bytes.setPosition(0);
  EXPECT_EQ(bytes.readByte(), -1);
  EXPECT_EQ(bytes.readShort(), 0x2345);
  EXPECT_EQ(bytes.readInt(), -2);
  EXPECT_EQ(bytes.readLong(), 0x0102030405060708);
  EXPECT_TRUE(bytes.readBool());
  EXPECT_FALSE(bytes.readBool());
}

// Each byte past the end counts as FF and takes the low places, since the bytes that do exist come
// first. One byte 00 read as a short is therefore 0x00FF, or 255, and not -1; an empty stream
// gives -1, or true for a bool.
TEST(ByteArrayIntegers, MissingBytesReadAsAllBitsSet) {
  struct Case {
    Bytes data;
    std::function<std::int64_t(ByteArray&)> read;
    std::int64_t expected;
  };
  const Case cases[] = {
      {{}, [](ByteArray& b) { return b.readByte(); }, -1},
      {{0x00}, [](ByteArray& b) { return b.readShort(); }, 0x00FF},
      {{0x12}, [](ByteArray& b) { return b.readInt(); }, 0x12FFFFFF},
      {{0x7F, 0x00}, [](ByteArray& b) { return b.readLong(); }, 0x7F00FFFFFFFFFFFF},
      {{}, [](ByteArray& b) { return b.readBool() ? 1 : 0; }, 1},
  };
  for (const auto& c : cases) {
    ByteArray bytes(c.data);
    EXPECT_EQ(c.read(bytes), c.expected) << c.data.size() << " bytes";
    // The position stops at the end of the data and does not run past it, however many bytes the
    // type would need.
    EXPECT_EQ(bytes.position(), c.data.size());
  }
}

// The length is a signed 16-bit count of bytes. Zero and negative lengths give an empty text and
// use up just the two length bytes. When the text is cut short, the result still has the announced
// length, but the position moves only over bytes that were there.
TEST(ByteArrayText, LengthDecidesWhatIsRead) {
  struct Case {
    Bytes data;
    std::string expected;
    std::size_t position;
  };
  const Case cases[] = {
      {{0x00, 0x00, 'a'}, "", 2},
      {{0x80, 0x00, 'a', 'b'}, "", 2},  // a length with the top bit set is negative
      {{0xFF, 0xFF, 'a'}, "", 2},
      {{0x00, 0x02, 'h', 'i', 'x'}, "hi", 4},
      {{0x00, 0x05, 'a', 'b'}, std::string("ab\0\0\0", 5), 4},  // bytes run out: filled with zeros
      {{0x00}, std::string(0xFF, '\0'), 1},                     // the missing length byte reads as 0xFF: length 255
  };
  for (const auto& c : cases) {
    ByteArray bytes(c.data);
    EXPECT_EQ(bytes.readString(), c.expected);
    EXPECT_EQ(bytes.position(), c.position);
  }
}

// The count in front is in bytes, not characters: two Chinese characters of three bytes each give
// the length 6.
TEST(ByteArrayText, WritesUtf8WithItsByteCount) {
  ByteArray bytes;
  bytes.writeString("");
  bytes.writeString("云峰");
  EXPECT_EQ(bytes.getBuff(true), (Bytes{0x00, 0x00, 0x00, 0x06, 0xE4, 0xBA, 0x91, 0xE5, 0xB3, 0xB0}));
  bytes.setPosition(0);
  EXPECT_EQ(bytes.readString(), "");
  EXPECT_EQ(bytes.readString(), "云峰");

  const std::string longest(0x7FFF, 'x');
  ByteArray wide;
  wide.writeString(longest);
  wide.setPosition(0);
  EXPECT_EQ(wide.readString(), longest);
  // One byte more makes 32768, which as a signed 16-bit length would read back as negative and so
  // as an empty text; the write refuses it instead.
  EXPECT_THROW(wide.writeString(longest + "x"), std::length_error);
}

TEST(ByteArrayIntegerList, CellsReadAsNumbers) {
  struct Case {
    std::string cell;
    Numbers expected;
  };
  // Comparison signs stand for numbers: = is 0, >= is 1, > is 2, <= is 3 and < is 4, so 1_>=_5
  // reads as 1, 1, 5. An empty piece counts as 0, which is why a lone underscore gives two zeros,
  // while a wholly empty cell gives no list. Blanks around a number and a leading plus are
  // accepted.
  const Case cases[] = {
      {"", std::nullopt},
      {"_", std::vector{0, 0}},
      {"5", std::vector{5}},
      {"1_>=_5", std::vector{1, 1, 5}},
      {"=", std::vector{0}},
      {"<", std::vector{4}},
      {">_<=", std::vector{2, 3}},
      {"-3_4", std::vector{-3, 4}},
      {"1|2\\3", std::vector{1, 2, 3}},
      {"1__2", std::vector{1, 0, 2}},
      {" 7 _+8\t", std::vector{7, 8}},
      {"2147483647_-2147483648", std::vector{2147483647, std::numeric_limits<std::int32_t>::min()}},
  };
  for (const auto& c : cases) {
    ByteArray bytes = textCell(c.cell);
    EXPECT_EQ(bytes.readArray(), c.expected) << c.cell;
    EXPECT_EQ(bytes.position(), bytes.length()) << c.cell;
  }
}

// With a tag the default separators lose their meaning: 1,2_3 splits into 1 and 2_3, and the
// second piece is no number.
TEST(ByteArrayIntegerList, TagReplacesTheSeparators) {
  ByteArray bytes = textCell("1,2,,3");
  EXPECT_EQ(bytes.readArray(","), (Numbers{{1, 2, 0, 3}}));
  ByteArray underscored = textCell("1,2_3");
  EXPECT_EQ(errorOf([&] { underscored.readArray(","); }), "2_3parse int error");
}

// The message is the failing piece with the fixed text directly behind it. A piece of one blank
// fails although an empty piece is 0, and => is not one of the known signs. The two long numbers
// are one past either end of the 32-bit range.
TEST(ByteArrayIntegerList, MalformedPieceIsNamedInTheError) {
  const std::pair<std::string, std::string> cases[] = {
      {"1_x", "xparse int error"},
      {"2147483648", "2147483648parse int error"},
      {"-2147483649", "-2147483649parse int error"},
      {"1.5", "1.5parse int error"},
      {"+-5", "+-5parse int error"},
      {"3_ ", " parse int error"},
      {"=>", "=>parse int error"},
  };
  for (const auto& [cell, message] : cases) {
    ByteArray bytes = textCell(cell);
    EXPECT_EQ(errorOf([&] { bytes.readArray(); }), message) << cell;
  }
}

// Unlike number lists, text lists do not split at an underscore unless it is given as the tag.
// Empty pieces are kept, also at the end: a||b| has three bars and so gives four texts.
TEST(ByteArrayTextList, SplitsAtBackslashAndBar) {
  using Texts = std::optional<std::vector<std::string>>;
  struct Case {
    std::string cell;
    std::optional<std::string> tag;
    Texts expected;
  };
  const Case cases[] = {
      {"", std::nullopt, std::nullopt},
      {"a|b\\c", std::nullopt, std::vector<std::string>{"a", "b", "c"}},
      {"a||b|", std::nullopt, std::vector<std::string>{"a", "", "b", ""}},
      {"a_b", std::nullopt, std::vector<std::string>{"a_b"}},
      {"a_b|c", "_", std::vector<std::string>{"a", "b|c"}},
  };
  for (const auto& c : cases) {
    ByteArray bytes = textCell(c.cell);
    EXPECT_EQ(bytes.readArrayStr(c.tag), c.expected) << c.cell;
  }
}

// The numbers are taken in turn as key and value, whichever separator stands between them. In
// 1_2_1_3 the key 1 first gets 2 and then 3. An empty cell gives an empty map, not a missing one.
TEST(ByteArrayIntIntMap, PairsWithLaterKeysOverwriting) {
  using Map = std::map<std::int32_t, std::int32_t>;
  const std::pair<std::string, Map> cases[] = {
      {"1_2_1_3", Map{{1, 3}}},
      {"4_5|6_7", Map{{4, 5}, {6, 7}}},
      {"", Map{}},
  };
  for (const auto& [cell, expected] : cases) {
    ByteArray bytes = textCell(cell);
    EXPECT_EQ(bytes.readIntIntMap(), expected) << cell;
  }
  ByteArray odd = textCell("1_2_3");
  EXPECT_EQ(errorOf([&] { odd.readIntIntMap(); }), "integer map of 3 numbers: the key 3 has no value");
}

// The reads must name the element types in the order of the writes. The values need the width of
// their type: -300 does not fit a byte, -70000 does not fit a short, and minus two to the power 40
// needs 64 bits.
TEST(ByteArrayCountedList, IntegersOfEveryWidthRoundTrip) {
  ByteArray bytes;
  bytes.writeArray(std::vector<std::int8_t>{-1, 2});
  bytes.writeArray(std::vector<std::int16_t>{-300, 300});
  bytes.writeArray(std::vector<std::int32_t>{-70000});
  bytes.writeArray(std::vector<std::int64_t>{-(std::int64_t{1} << 40)});
  // A missing list reads back as an empty one, so the difference between the two is lost in this
  // format.
  bytes.writeArray(std::optional<std::vector<std::int32_t>>{});
  bytes.setPosition(0);
  EXPECT_EQ(bytes.readArray<std::int8_t>(), (std::vector<std::int8_t>{-1, 2}));
  EXPECT_EQ(bytes.readArray<std::int16_t>(), (std::vector<std::int16_t>{-300, 300}));
  EXPECT_EQ(bytes.readArray<std::int32_t>(), (std::vector<std::int32_t>{-70000}));
  EXPECT_EQ(bytes.readArray<std::int64_t>(), (std::vector<std::int64_t>{-(std::int64_t{1} << 40)}));
  EXPECT_TRUE(bytes.readArray<std::int32_t>().empty());
  EXPECT_EQ(bytes.position(), bytes.length());
}

TEST(ByteArrayCountedList, RecordsReadThemselvesInOrder) {
  ByteArray bytes = cards({{3, "剑"}, {1, "shield"}});
  const auto list = bytes.readArray<Card>();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ID, 3);
  EXPECT_EQ(list[0].name, "剑");
  EXPECT_EQ(list[1].ID, 1);
  EXPECT_EQ(list[1].name, "shield");
}

// The limit itself, 100, is still silent; 101 is the first count to be logged. The message is only
// a notice, and the list comes back complete.
TEST(ByteArrayCountedList, CountsOverHundredAreLoggedAndReadAnyway) {
  for (const std::int32_t count : {100, 101}) {
    ByteArray bytes;
    bytes.writeArray(std::vector<std::int32_t>(static_cast<std::size_t>(count), 9));
    bytes.setPosition(0);
    // Starts after the write and lives for one pass of the loop, so it holds only what this read
    // logs.
    engine::Log::Capture log;
    EXPECT_EQ(bytes.readArray<std::int32_t>().size(), static_cast<std::size_t>(count));
    if (count > 100) {
      EXPECT_EQ(log.infos(), std::vector<std::string>{"too long 101"});
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

// The key is taken from the finished record, so a field pointer and a function serve equally well.
// Both maps come from the same bytes; only the choice of key differs.
TEST(ByteArrayCountedMap, KeysComeFromAFieldOrACallable) {
  ByteArray byId = cards({{3, "sword"}, {1, "shield"}});
  const auto map = byId.readMap<std::int32_t, Card>(&Card::ID);
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at(3).name, "sword");
  EXPECT_EQ(map.at(1).name, "shield");

  ByteArray byName = cards({{3, "sword"}, {1, "shield"}});
  const auto named = byName.readMap<std::string, Card>([](const Card& card) { return card.name; });
  EXPECT_EQ(named.at("shield").ID, 1);
  EXPECT_EQ(byName.position(), byName.length());
}

// Duplicates are refused here, whereas readIntIntMap lets the later value win. The message counts
// records from 1, so the third of three is record 3, and puts quotes around text keys but not
// around numbers.
TEST(ByteArrayCountedMap, DuplicateKeyEndsTheReadNamingTheKey) {
  ByteArray byId = cards({{7, "a"}, {8, "b"}, {7, "c"}});
  EXPECT_EQ(errorOf([&] { byId.readMap<std::int32_t, Card>(&Card::ID); }),
            "duplicate key 7 in a counted map of records (record 3 of 3)");
  ByteArray byName = cards({{1, "sword"}, {2, "sword"}});
  EXPECT_EQ(errorOf([&] { byName.readMap<std::string, Card>([](const Card& card) { return card.name; }); }),
            "duplicate key 'sword' in a counted map of records (record 2 of 2)");
}

// The byte and the text are written, the text with its two length bytes. The double and the record
// add no bytes and log one error each, which is why the buffer ends after the text.
TEST(ByteArrayWrites, ValuesOfOtherTypesWriteNothingAndAreLogged) {
  ByteArray bytes;
  engine::Log::Capture log;
  bytes.writeValue(std::uint8_t{200});
  bytes.writeValue(std::string("ab"));
  bytes.writeValue(2.5);
  bytes.writeValue(Card{});
  EXPECT_EQ(bytes.getBuff(true), (Bytes{200, 0x00, 0x02, 'a', 'b'}));
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"cant write vo now!", "cant write vo now!"}));
}

// getBuff(true) gives the bytes up to the length, and getBuff(false) the whole buffer with its
// spare room. A wrapped array starts without spare room, and writing inside it leaves the length
// at 3. Writing at position 5 makes the length 6 and fills positions 3 and 4 with zeros.
TEST(ByteArrayStream, BufferGrowsAheadOfTheLength) {
  ByteArray wrapped(Bytes{1, 2, 3});
  EXPECT_EQ(wrapped.getBuff(false), (Bytes{1, 2, 3}));
  wrapped.setPosition(1);
  wrapped.writeByte(9);  // overwrites in place
  EXPECT_EQ(wrapped.getBuff(true), (Bytes{1, 9, 3}));
  EXPECT_EQ(wrapped.length(), 3u);

  wrapped.setPosition(5);
  wrapped.writeByte(7);  // the gap reads as zeros
  EXPECT_EQ(wrapped.getBuff(true), (Bytes{1, 9, 3, 0, 0, 7}));
  const Bytes whole = wrapped.getBuff(false);
  // Fatal, because the lines below step six bytes into the buffer, and the check for zeros behind
  // them needs at least one spare byte to mean anything.
  ASSERT_GT(whole.size(), wrapped.length());
  EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 6, Bytes{1, 9, 3, 0, 0, 7}.begin()));
  EXPECT_TRUE(std::all_of(whole.begin() + 6, whole.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ByteArrayStream, ReadBytesFillsTheBufferFromAnOffset) {
  ByteArray bytes(Bytes{1, 2, 3, 4, 5});
  // The filler AA shows which places readBytes leaves alone.
  Bytes buff(4, 0xAA);
  bytes.readBytes(buff, 1, 2);
  EXPECT_EQ(buff, (Bytes{0xAA, 1, 2, 0xAA}));
  // A count of 0 asks for as much as fits, here four bytes. With three left the last place keeps
  // its AA; nothing is filled in, unlike in the integer reads.
  bytes.readBytes(buff, 0, 0);  // up to the end of buff; the stream holds only three more bytes
  EXPECT_EQ(buff, (Bytes{3, 4, 5, 0xAA}));
  EXPECT_EQ(bytes.position(), 5u);
  EXPECT_EQ(errorOf([&] { bytes.readBytes(buff, 5, 0); }),
            "readBytes: offset 5 is past the end of a buffer of 4 bytes");
  // Offset 2 plus 3 bytes makes 5, one more than the buffer holds. The buffer is not enlarged to
  // fit.
  EXPECT_EQ(errorOf([&] { bytes.readBytes(buff, 2, 3); }),
            "readBytes: 3 bytes from offset 2 do not fit a buffer of 4 bytes");
}
