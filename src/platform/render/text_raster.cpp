#include "platform/render/text_raster.h"

#include <map>
#include <utility>

namespace engine {

namespace {

// Weak: a line's picture lives as long as some text holds it. Dead entries are swept when the
// map has doubled since the last sweep.
struct LineCache {
  std::map<std::pair<TTF_Font*, std::string>, std::weak_ptr<SDL_Surface>> lines;
  std::size_t sweepAt = 256;

  void sweep() {
    if (lines.size() < sweepAt) return;
    std::erase_if(lines, [](const auto& entry) { return entry.second.expired(); });
    sweepAt = std::max<std::size_t>(256, 2 * lines.size());
  }
};

LineCache& lineCache() {
  static LineCache cache;
  return cache;
}

}  // namespace

SurfacePtr rasteriseLine(TTF_Font* font, const std::string& line) {
  if (line.empty()) return nullptr;
  LineCache& cache = lineCache();
  auto& slot = cache.lines[{font, line}];
  if (SurfacePtr shared = slot.lock()) return shared;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return nullptr;
  // In the layout every picture of the game has, so software targets draw it directly.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  SurfacePtr surface(rgba, SDL_FreeSurface);
  slot = surface;
  cache.sweep();
  return surface;
}

}  // namespace engine
