#include "data/cell_separators.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> piecesOf(const CellSeparators& separators, std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t reserved = 0;
  separators.split(
      text, [&reserved](std::size_t count) { reserved = count; },
      [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  EXPECT_EQ(reserved, pieces.size()) << text;
  return pieces;
}

}  // namespace

// Cells longer than eight bytes are counted a word at a time; separators on either side of a word
// boundary, texts with bytes of the top half (UTF-8) and sets of more characters than a word test
// covers must all give the same pieces as a character-by-character split.
TEST(CellSeparators, SplitsLongCellsAtEverySeparatorAcrossWordBoundaries) {
  using Pieces = std::vector<std::string>;
  const struct {
    std::string_view separators;
    std::string_view text;
    Pieces expected;
  } cases[] = {
      {"_|\\", "1234567_9_12345|7\\9", Pieces{"1234567", "9", "12345", "7", "9"}},
      {"_|\\", "_2345678_", Pieces{"", "2345678", ""}},
      {"_|\\", "12345678123456781234567", Pieces{"12345678123456781234567"}},
      {"\\|", "云峰问道|雲峰問道\\The cloud peak", Pieces{"云峰问道", "雲峰問道", "The cloud peak"}},
      {"|", "\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC|", Pieces{"\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC", ""}},
      {"||", "abcdefgh||ijklmnop", Pieces{"abcdefgh", "", "ijklmnop"}},
      {"|", "ab|}|}cdefgh", Pieces{"ab", "}", "}cdefgh"}},  // '}' differs from '|' in the lowest bit only
      {"abcde", "xxxxxxxaxxxxxxxexxx", Pieces{"xxxxxxx", "xxxxxxx", "xxx"}},
      {std::string_view("\0", 1), std::string_view("a\0b", 3), Pieces{"a", "b"}},  // the word's unused bytes are zero
      {"", "one_two|three", Pieces{"one_two|three"}},
  };
  for (const auto& c : cases) {
    const CellSeparators separators(c.separators);
    EXPECT_EQ(piecesOf(separators, c.text), c.expected) << c.text;
    EXPECT_EQ(separators.countIn(c.text), c.expected.size() - 1) << c.text;
  }
}
