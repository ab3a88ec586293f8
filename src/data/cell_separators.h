#pragma once
// The characters that split a list cell of the table file into its pieces. Cells are split by the
// hundred thousand while the tables load, so counting runs eight characters at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class CellSeparators {
 public:
  explicit CellSeparators(std::string_view characters);

  bool contains(char c) const { return isSeparator_[static_cast<unsigned char>(c)]; }
  // How many characters of `text` are separators.
  std::size_t countIn(std::string_view text) const;

  // Calls reserve(number of pieces), then onPiece for every piece of `text` between separators,
  // in order. Empty pieces count: two separators in a row hold an empty piece between them.
  template <class Reserve, class OnPiece>
  void split(std::string_view text, Reserve reserve, OnPiece onPiece) const {
    const std::size_t separators = countIn(text);
    reserve(separators + 1);
    if (separators == 0) return onPiece(text);  // most cells hold a single piece
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (contains(text[i])) {
        onPiece(text.substr(start, i - start));
        start = i + 1;
      }
    }
    onPiece(text.substr(start));
  }

 private:
  // Sets of up to this many distinct characters are counted a word at a time.
  static constexpr std::size_t kWordWise = 4;

  std::array<bool, 256> isSeparator_{};
  std::array<std::uint64_t, kWordWise> repeated_{};  // each distinct separator in all eight bytes
  std::size_t distinct_ = 0;
};
