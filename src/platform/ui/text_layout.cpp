/*
 * Splits text at newlines into paragraphs and, when a width is given, wraps the nonempty ones.
 * Wrapping asks SDL_ttf how many characters fit, then steps back to a place where a break is
 * allowed. Decisions are made on decoded code points while slices are taken by their byte offsets,
 * so a cut cannot fall inside a well-formed UTF-8 sequence.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::u32string_view kClosing = U"，。、；：！？）」』】》〉〕］｝”’…,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛“‘([{";

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces between words: a line may break between any two of their characters.
bool isIdeographic(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x9FFF) ||
         (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// May a line end after `before` and the next start with `after`?
bool canBreakBetween(char32_t before, char32_t after) {
  // These refusals must come before the ideographic test: ， lies in the ranges of isIdeographic,
  // so 好， would otherwise be breakable. Refusing a break before a space keeps a run of spaces on
  // the earlier line, where it is trimmed.
  if (isSpace(after) || kClosing.find(after) != std::u32string_view::npos) return false;
  if (kOpening.find(before) != std::u32string_view::npos) return false;
  return isSpace(before) || isIdeographic(before) || isIdeographic(after);
}

int measure(TTF_Font* font, std::string_view text) {
  int w = 0, h = 0;
  // SDL_ttf needs a terminated string and a view may not be one, hence the copy.
  if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  return w;
}

std::string_view trimTrailingSpaces(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // U+3000 takes three bytes in UTF-8; the recursion handles mixed runs of wide and plain spaces.
  if (s.ends_with("\u3000")) return trimTrailingSpaces(s.substr(0, s.size() - 3));
  return s;
}

// Breaks one paragraph (no newlines) greedily: each line takes as much as fits and ends at the last
// place the rules allow.
void wrapParagraph(TTF_Font* font, std::string_view text, int maxWidth, std::vector<TextLine>& out) {
  const std::vector<CodePoint> cps = decodeUtf8(text);
  const std::size_t n = cps.size();
  // Index n maps to the end of the text, so a slice can run up to the last character.
  auto offset = [&](std::size_t i) { return i < n ? cps[i].offset : text.size(); };
  auto slice = [&](std::size_t from, std::size_t to) { return text.substr(offset(from), offset(to) - offset(from)); };
  auto push = [&](std::string_view line, bool cutWord) {
    line = trimTrailingSpaces(line);
    out.push_back({std::string(line), measure(font, line), cutWord});
  };
  std::size_t start = 0;
  while (start < n) {
    const std::string rest(slice(start, n));
    int extent = 0, count = 0;
    TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &count);
    std::size_t end = start + static_cast<std::size_t>(std::max(count, 0));
    if (end >= n) {
      push(slice(start, n), false);
      return;
    }
    std::size_t next = end;
    bool cut = false;
    // The overflow falls on a space: the line ends before it and the whole run of spaces is
    // skipped. With "ab cd" and room for "ab", end is 2 and next is 3.
    if (end > start && isSpace(cps[end].value)) {
      while (next < n && isSpace(cps[next].value)) ++next;
    } else {
      // With room for "ab c", end is 4; stepping back finds the break between the space and "c" at
      // 3, and push trims the line to "ab".
      std::size_t b = end;
      while (b > start && !canBreakBetween(cps[b - 1].value, cps[b].value)) --b;
      // No allowed break on this line: cut the overlong word where it overflows.
      cut = b == start;
      // At least one character is taken even when none fits, or the outer loop would never
      // advance.
      next = cut ? std::max(end, start + 1) : b;
      end = next;
    }
    std::string_view line = slice(start, end);
    // Kerning may make a measured prefix wider than its place in the longer run: give back characters.
    while (end > start + 1 && measure(font, trimTrailingSpaces(line)) > maxWidth) {
      --end;
      next = end;
      line = slice(start, end);
      // The line end has moved, so whether it splits a word is decided afresh.
      cut = !isSpace(cps[end].value) && !canBreakBetween(cps[end - 1].value, cps[end].value);
    }
    push(line, cut);
    start = next;
  }
}

}  // namespace

std::vector<CodePoint> decodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. E4 B8 AD
    // then builds 0x4, 0x138 and 0x4E2D.
    const int length = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    char32_t value = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      valid = (b & 0xC0) == 0x80;
      value = (value << 6) | (b & 0x3F);
    }
    out.push_back({valid ? value : U'\uFFFD', i});
    // After a malformed sequence only one byte is skipped, so decoding can pick up again at the
    // next valid lead byte.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

std::vector<TextLine> layoutLines(TTF_Font* font, std::string_view text, std::optional<int> maxWidth) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t newline = text.find('\n', from);
    std::string_view paragraph = text.substr(from, newline == std::string_view::npos ? text.npos : newline - from);
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    // An empty paragraph takes the other branch, since wrapping would add no line for it; "a\n"
    // thus gives two lines, the second empty.
    if (maxWidth && !paragraph.empty())
      wrapParagraph(font, paragraph, *maxWidth, lines);
    else
      lines.push_back({std::string(paragraph), measure(font, paragraph)});
    if (newline == std::string_view::npos) break;
    from = newline + 1;
  }
  return lines;
}

}  // namespace engine
