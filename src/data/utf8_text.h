#pragma once
// Checks that texts are valid UTF-8: the table compiler checks every text cell it writes, and the
// loader every text it reads, so that no screen is handed bytes its fonts cannot decode.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The offset of the first byte where `text` stops being valid UTF-8 (a stray continuation byte, a
// cut or overlong sequence, a surrogate, a code point past U+10FFFF), or none when it is valid.
std::optional<std::size_t> invalidUtf8At(std::string_view text);

// A text column of a record that is not valid UTF-8, and the offset of the bad byte in its text.
struct InvalidTextColumn {
  std::string_view column;
  std::size_t at = 0;
};

// Visits a record's columns() and keeps the first text column that is not valid UTF-8.
class TextColumnCheck {
 public:
  template <class T>
  void operator()(std::string_view, const T&) {}
  void operator()(std::string_view column, const std::string& text);
  // Text lists are stored as their pieces joined by one separator byte.
  void operator()(std::string_view column, const std::optional<std::vector<std::string>>& pieces);

  const std::optional<InvalidTextColumn>& found() const { return found_; }

 private:
  std::optional<InvalidTextColumn> found_;
};

template <class V>
std::optional<InvalidTextColumn> firstInvalidTextColumn(V& record) {
  TextColumnCheck check;
  record.columns(check);
  return check.found();
}
