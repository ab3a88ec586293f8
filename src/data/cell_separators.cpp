/*
 * Builds a lookup table and repeated-byte patterns from the separator characters, then counts
 * separators in a text eight bytes at a time, with the table finishing the bytes left over.
 */
#include "data/cell_separators.h"

#include <cstring>

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7Fu;

// The top bit of every zero byte of `word`, exactly: the sums stay within their bytes.
std::uint64_t zeroBytes(std::uint64_t word) { return ~(((word & kLowSeven) + kLowSeven) | word | kLowSeven); }

}  // namespace

CellSeparators::CellSeparators(std::string_view characters) {
  for (const char c : characters) {
    const auto byte = static_cast<unsigned char>(c);
    if (isSeparator_[byte]) continue;
    isSeparator_[byte] = true;
    // A fifth distinct character gets no pattern, but distinct_ still grows past kWordWise, which
    // sends countIn to the table for the whole text.
    if (distinct_ < kWordWise) repeated_[distinct_] = kEveryByte * byte;
    ++distinct_;
  }
}

std::size_t CellSeparators::countIn(std::string_view text) const {
  std::size_t count = 0;
  std::size_t at = 0;
  if (distinct_ <= kWordWise) {
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + at, sizeof word);
      std::uint64_t hits = 0;
      // XOR turns the bytes equal to this separator into zero, which zeroBytes marks. With three
      // marked bytes, the sum below puts 3 in the top byte; it is at most 8.
      for (std::size_t k = 0; k < distinct_; ++k) hits |= zeroBytes(word ^ repeated_[k]);
      count += static_cast<std::size_t>(((hits >> 7) * kEveryByte) >> 56);  // adds up the bytes, each 0 or 1
    }
  }
  for (; at < text.size(); ++at) count += contains(text[at]) ? 1 : 0;
  return count;
}
