#include "data/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace {

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// The length of the well-formed sequence starting at `at`, or 0. The second byte's range depends
// on the lead byte, which rules out overlong forms, surrogates and code points past U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

}  // namespace

std::optional<std::size_t> invalidUtf8At(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // Most table texts are keys and English: skip plain ASCII eight bytes at a time.
    std::uint64_t word = 0;
    if (text.size() - at >= sizeof word) {
      std::memcpy(&word, text.data() + at, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        at += sizeof word;
        continue;
      }
    }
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
