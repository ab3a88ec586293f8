/*
 * Picks the frames by mode; the empty fallback is static because it is returned by reference.
 */
#include "uikit/movie_clip.h"

const MovieClip::SpriteList& MovieClip::frames() const {
  static const SpriteList none;
  if (!spriteAssetMode) return sprites;
  return spritesAsset ? spritesAsset->sprites : none;
}
