/*
 * Opens SDL_ttf fonts from bytes in memory and keeps each under the address of those bytes and its
 * pixel size, so a repeated request gets the same TTF_Font back. check and missingGlyphs go
 * through the same open at one probe size and leave a cached entry behind. The single instance
 * starts SDL_ttf on first use and closes its fonts before shutting it down.
 */
#include "platform/render/font_cache.h"

#include <stdexcept>

#include "platform/ui/text_layout.h"

namespace engine {

namespace {
constexpr int kProbeSize = 16;  // glyph coverage does not depend on the size
}

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("fonts: cannot start the font system: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [key, opened] : fonts_) TTF_CloseFont(opened.font);
  TTF_Quit();
}

TTF_Font* FontCache::open(const FontFace& face, int pixelSize) {
  const std::span<const std::uint8_t> data = face.data();
  if (data.empty()) throw std::runtime_error("font '" + face.name + "': no font data");
  const auto key = std::make_pair(static_cast<const void*>(data.data()), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.font;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) throw std::runtime_error("font '" + face.name + "': not a font file (" + TTF_GetError() + ")");
  // The entry keeps the owner of the bytes, which the font goes on reading.
  fonts_.emplace(key, Opened{face.owner(), font});
  return font;
}

void FontCache::check(const FontFace& face) { open(face, kProbeSize); }

std::u32string missingGlyphs(const FontFace& face, std::string_view text) {
  TTF_Font* font = FontCache::instance().open(face, kProbeSize);
  std::u32string missing;
  for (const CodePoint& c : decodeUtf8(text)) {
    if (c.value == U'\n' || TTF_GlyphIsProvided32(font, c.value) || missing.find(c.value) != std::u32string::npos)
      continue;
    missing.push_back(c.value);
  }
  return missing;
}

}  // namespace engine
