#pragma once
// Pictures and font files as loaded from packs. Pixels live in an SDL surface shared by every sprite
// cut from it; renderers make their textures from it lazily.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

struct Sprite {
  std::string name;
  SurfacePtr pixels;            // RGBA32
  Rect rect;                    // the sprite's part of the surface, in pixels (x, y from the top-left)
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // nine-slice borders, pixels
  float pixelsPerUnit = 100;    // world bodies: pixels per world unit

  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
  Vector2 size() const { return {rect.width, rect.height}; }
};

// Decodes a PNG (or any format SDL_image reads) into a whole-picture sprite; throws
// std::runtime_error "<name>: <reason>" when the bytes are not a picture.
std::shared_ptr<Sprite> decodeSprite(const std::string& name, std::span<const std::uint8_t> bytes);

// A font file; texts open it at the sizes they need. Its bytes are in memory, or mapped from the
// pack file it is stored in (`mapped`, kept by `mapping`), so that only the parts read take memory.
struct FontFace {
  std::string name;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  std::span<const std::uint8_t> mapped{};
  std::shared_ptr<const void> mapping{};

  std::span<const std::uint8_t> data() const {
    return bytes ? std::span<const std::uint8_t>(*bytes) : mapped;
  }
  // What keeps the bytes alive.
  std::shared_ptr<const void> owner() const {
    return bytes ? std::shared_ptr<const void>(bytes) : mapping;
  }
};

}  // namespace engine
