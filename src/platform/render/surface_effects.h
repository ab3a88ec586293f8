#pragma once
// Derived pictures for the interface materials, made on the CPU once and cached as textures:
// a desaturated copy (Grey) and copies with a noise mask (Dissolve).
#include "platform/render/sprite.h"

namespace engine {

// True when every pixel (of the region, when given) is fully opaque: such pictures draw without
// blending.
bool isOpaque(const SDL_Surface& surface, const SDL_Rect* region = nullptr);

// An RGBA32 copy in grey levels of the same luminance, alpha kept.
SurfacePtr greyCopy(const SDL_Surface& surface);

// An RGBA32 copy with the pixels whose noise value lies below `threshold` (0..1) made transparent.
// The noise is a fixed function of the pixel position, so a dissolve looks the same every time.
SurfacePtr dissolveCopy(const SDL_Surface& surface, float threshold);

}  // namespace engine
