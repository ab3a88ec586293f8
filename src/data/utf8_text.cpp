#include "data/utf8_text.h"

#include <cstdint>

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The lead bytes of multi-byte sequences: the bits that mark them, the sequence's length and the
// smallest code point it may hold (smaller ones are overlong).
struct LeadByte {
  unsigned char mask;
  unsigned char marker;
  std::size_t length;
  std::uint32_t smallest;
};
constexpr LeadByte kLeadBytes[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The length of the valid sequence starting at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  for (const LeadByte& kind : kLeadBytes) {
    if ((lead & kind.mask) != kind.marker) continue;
    if (text.size() - at < kind.length) return 0;
    std::uint32_t point = lead & static_cast<unsigned char>(~kind.mask);
    for (std::size_t i = 1; i < kind.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      if (!isContinuation(byte)) return 0;
      point = (point << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kind.smallest || surrogate || point > 0x10FFFF ? 0 : kind.length;
  }
  return 0;
}

}  // namespace

std::optional<std::size_t> invalidUtf8At(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::nullopt;
}

void TextColumnCheck::operator()(std::string_view column, const std::string& text) {
  if (found_) return;
  if (const auto at = invalidUtf8At(text)) found_ = InvalidTextColumn{column, *at};
}

void TextColumnCheck::operator()(std::string_view column, const std::optional<std::vector<std::string>>& pieces) {
  if (found_ || !pieces) return;
  std::size_t pieceAt = 0;
  for (const std::string& piece : *pieces) {
    if (const auto at = invalidUtf8At(piece)) {
      found_ = InvalidTextColumn{column, pieceAt + *at};
      return;
    }
    pieceAt += piece.size() + 1;
  }
}
