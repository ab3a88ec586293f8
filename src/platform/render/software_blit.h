#pragma once
// Drawing straight into an RGBA32 surface, for software targets, several times faster than the
// software renderer's own blending: opaque pictures are copied row by row, the others blended four
// pixels at a time (as SDL_BLENDMODE_BLEND does). Scaling samples the nearest source pixel.
#include <SDL.h>

namespace engine {

struct DirectBlit {
  SDL_Rect source;  // pixels of the picture
  SDL_Rect dest;    // pixels of the target; the source is scaled to it
  bool flipX = false;
  bool flipY = false;
  SDL_Color tint{255, 255, 255, 255};  // times the picture's colour and alpha
  bool opaque = false;                 // every pixel of the picture is opaque: copy it
};

// True when both surfaces are RGBA32, the only layout the direct path draws.
bool canDrawDirectly(const SDL_Surface& picture, const SDL_Surface& target);

void blitDirect(const SDL_Surface& picture, SDL_Surface& target, const DirectBlit& blit, const SDL_Rect& clip);
void fillDirect(SDL_Surface& target, const SDL_Rect& rect, SDL_Color color, const SDL_Rect& clip);

}  // namespace engine
