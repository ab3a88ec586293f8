/*
 * Fills a record's fields from the text cells of one row and turns list fields back into text for
 * the table file. A record's columns() calls the parser once per field, and the overload for the
 * field's type takes the next cell through next() or nextText(). Cells are matched to columns by
 * position, so the name serves the messages alone. The first failure is kept in error_; from then
 * on next() gives null and the remaining fields keep the values they had.
 */
#include "data/table_compiler_columns.h"

#include <charconv>
#include <exception>
#include <limits>
#include <type_traits>

#include "data/utf8_text.h"

namespace {
// 32767 bytes; a cell of exactly this size still passes, since next() refuses longer ones.
constexpr std::size_t kLongestText = std::numeric_limits<std::int16_t>::max();

std::optional<std::int32_t> parseInt(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "12a" stops at the 'a', "+5" and " 5" are not accepted by
  // from_chars, and "2147483648" is out of range.
  if (text.empty() || status != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Each character of `separators` splits on its own. With '_' among them, "1__2" has an empty piece
// between its two cuts, while a wholly empty text counts as having none.
bool hasEmptyPiece(std::string_view text, std::string_view separators) {
  if (text.empty()) return false;
  std::size_t pieceStart = 0;
  while (true) {
    const std::size_t cut = text.find_first_of(separators, pieceStart);
    // The second test catches a separator at the very end: after "1_" the next piece would start
    // at the text's size.
    if (cut == pieceStart || (cut == std::string_view::npos && pieceStart == text.size())) return true;
    if (cut == std::string_view::npos) return false;
    pieceStart = cut + 1;
  }
}

template <class T>
std::string joined(const std::vector<T>& values, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    // Has to be decided at compile time, because std::to_string takes no std::string.
    if constexpr (std::is_same_v<T, std::string>) {
      text += values[i];
    } else {
      text += std::to_string(values[i]);
    }
  }
  return text;
}
}  // namespace

const std::string* ColumnParser::next(std::string_view name) {
  if (error_) return nullptr;
  if (index_ == cells_.size()) {
    error_ = "column '" + std::string(name) + "': the row has no cell for it";
    return nullptr;
  }
  // The pointer handed out refers into the caller's row, which must outlive the parser.
  const std::string& cell = cells_[index_++];
  if (cell.size() > kLongestText) {
    fail(name, cell.substr(0, 20) + "...", "is longer than " + std::to_string(kLongestText) + " bytes");
    return nullptr;
  }
  return &cell;
}

const std::string* ColumnParser::nextText(std::string_view name) {
  const std::string* cell = next(name);
  if (!cell) return nullptr;
  if (const auto at = invalidUtf8At(*cell)) {
    // The cell itself is left out: its bytes would garble the message.
    error_ = "column '" + std::string(name) + "': the text is not valid UTF-8 at byte " + std::to_string(*at);
    return nullptr;
  }
  return cell;
}

void ColumnParser::fail(std::string_view name, const std::string& cell, const std::string& what) {
  error_ = "column '" + std::string(name) + "': '" + cell + "' " + what;
}

void ColumnParser::operator()(std::string_view name, std::int32_t& field) {
  const std::string* cell = next(name);
  if (!cell) return;
  if (const auto value = parseInt(*cell)) {
    field = *value;
  } else {
    fail(name, *cell, "is not a 32-bit integer");
  }
}

void ColumnParser::operator()(std::string_view name, bool& field) {
  const std::string* cell = next(name);
  if (!cell) return;
  if (*cell == "0" || *cell == "1") {
    field = *cell == "1";
  } else {
    fail(name, *cell, "is not 0 or 1");
  }
}

void ColumnParser::operator()(std::string_view name, std::string& field) {
  if (const std::string* cell = nextText(name)) field = *cell;
}

void ColumnParser::operator()(std::string_view name, std::optional<std::vector<std::int32_t>>& field) {
  const std::string* cell = next(name);
  if (!cell) return;
  // The game reads the list from the cell's text, so the compiler checks it with the same reader;
  // an empty piece would silently read as 0 and is refused as a typo.
  if (hasEmptyPiece(*cell, ByteArray::defaltSplit)) {
    fail(name, *cell, "is a malformed integer list: an empty piece");
    return;
  }
  ByteArray text;
  text.writeString(*cell);
  // Reading has to begin at the start of the string just written.
  text.setPosition(0);
  try {
    field = text.readArray();
  } catch (const std::exception& e) {
    fail(name, *cell, std::string("is a malformed integer list: ") + e.what());
  }
}

void ColumnParser::operator()(std::string_view name, std::optional<std::vector<std::string>>& field) {
  const std::string* cell = nextText(name);
  if (!cell) return;
  ByteArray text;
  text.writeString(*cell);
  text.setPosition(0);
  field = text.readArrayStr();
}

// {1, 2, 3} is stored as "1_2_3"; a missing list and an empty one are both stored as an empty
// text.
void ColumnWriter::operator()(std::string_view, const std::optional<std::vector<std::int32_t>>& field) {
  bytes.writeString(field ? joined(*field, "_") : std::string());
}

void ColumnWriter::operator()(std::string_view, const std::optional<std::vector<std::string>>& field) {
  bytes.writeString(field ? joined(*field, "|") : std::string());
}
