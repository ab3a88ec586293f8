#pragma once
// Open fonts, one per (font file, pixel size), opened from the file's bytes (in memory or mapped)
// and kept for the whole run. Texts measure and draw with the same font object, so measured lines match what
// is drawn.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace engine {

class FontCache {
 public:
  static FontCache& instance();

  // The face at a pixel size; throws std::runtime_error "font '<name>': ..." when the bytes are
  // not a font.
  TTF_Font* open(const FontFace& face, int pixelSize);
  // Opens the face once, so that bytes that are no font fail where they are loaded and not at the
  // first text drawn with them; throws like open.
  void check(const FontFace& face);

  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

 private:
  FontCache();
  ~FontCache();

  struct Opened {
    std::shared_ptr<const void> bytes;  // fonts read their file lazily
    TTF_Font* font;
  };
  std::map<std::pair<const void*, int>, Opened> fonts_;
};

// The characters of `text` (UTF-8) the face has no glyph for, each once, in order of appearance.
// Throws like FontCache::open when the face cannot be opened.
std::u32string missingGlyphs(const FontFace& face, std::string_view text);

}  // namespace engine
