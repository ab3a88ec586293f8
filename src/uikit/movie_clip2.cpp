/*
 * Takes the frames from the asset, or a static empty list, since a reference is returned.
 */
#include "uikit/movie_clip2.h"

const MovieClip2::SpriteList& MovieClip2::frames() const {
  static const SpriteList none;
  return spritesAsset ? spritesAsset->sprites : none;
}
