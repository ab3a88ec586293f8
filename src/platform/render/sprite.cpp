/*
 * Turns the encoded bytes of a picture into an RGBA32 surface, owned by a new sprite whose rect
 * spans all of it.
 */
#include "platform/render/sprite.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> decodeSprite(const std::string& name, std::span<const std::uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes IMG_Load_RW close the stream itself, on failure too, so rw must not be freed here.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) throw std::runtime_error(name + ": not a picture (" + IMG_GetError() + ")");
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error(name + ": cannot convert picture (" + SDL_GetError() + ")");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->pixels = SurfacePtr(rgba, SDL_FreeSurface);
  sprite->rect = {0, 0, static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
  return sprite;
}

}  // namespace engine
