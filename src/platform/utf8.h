#pragma once
// Counting and cutting UTF-8 text by characters (code points) rather than bytes, so that a cut
// never splits a character.
#include <cstddef>
#include <string_view>

namespace engine {

inline bool utf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of `text`.
inline std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!utf8ContinuationByte(c)) ++count;
  return count;
}

// The first `count` characters of `text`.
inline std::string_view utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (utf8ContinuationByte(text[at])) continue;
    if (seen++ == count) break;
  }
  return text.substr(0, at);
}

}  // namespace engine
