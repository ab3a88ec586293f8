#pragma once
// Rasterised lines of text: white RGBA32 pictures with the glyphs' coverage in alpha, tinted when
// drawn.
// Texts that show the same line in the same font and size share one picture while any shows it.
#include <SDL_ttf.h>

#include <string>

#include "platform/render/sprite.h"

namespace engine {

// The line drawn with `font`; null for an empty line or when the font cannot draw it (the reason
// is in TTF_GetError()).
SurfacePtr rasteriseLine(TTF_Font* font, const std::string& line);

}  // namespace engine
