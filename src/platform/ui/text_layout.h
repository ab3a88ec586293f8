#pragma once
// Breaking text into lines. Explicit newlines always break. When a width is given, Latin words
// break at spaces and Chinese (or Japanese, Korean) text between any two characters, except that a
// line never starts with closing punctuation (，。、；：！？）」』】》 and their ASCII kin) and never
// ends with opening punctuation (（「『【《“ ...). A word wider than the whole width is cut where it
// overflows. Lines are measured with the font that draws them, so none is wider than the width.
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CodePoint {
  char32_t value;
  std::size_t offset;  // byte offset in the UTF-8 text
};

// The code points of UTF-8 text; malformed bytes read as U+FFFD.
std::vector<CodePoint> decodeUtf8(std::string_view text);

struct TextLine {
  std::string text;
  int width = 0;         // pixels, trailing spaces not counted
  bool cutWord = false;  // the line ends inside a word that was wider than the whole width
};

// The lines of `text` drawn with `font`, none wider than `maxWidth` pixels when it is given.
std::vector<TextLine> layoutLines(TTF_Font* font, std::string_view text, std::optional<int> maxWidth);

}  // namespace engine
