#pragma once
// Checks that the fonts of the built packs can draw every text the game shows: the language table of
// data.tbl in each of its languages, and the literal texts of the templates. SDL_ttf has no fallback
// fonts, so a character a face lacks would be drawn as an empty box.
#include <string>
#include <vector>

namespace glyphcheck {

// The problems found in a streaming assets folder (data.tbl, uires.abd, the language packs and the
// other packs with templates), one line each:
//   <pack> font '<face>' lacks U+4E91 '云' used by <what>
// A missing or unreadable file is a problem too.
std::vector<std::string> checkStreamingAssets(const std::string& dir);

}  // namespace glyphcheck
