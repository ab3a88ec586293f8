#pragma once
// A frame animation drawn into a scene sprite, always from a shared MovieClipAsset whose offset
// places it.
#include "platform/render/sprite_renderer.h"
#include "uikit/movie_clip_on.h"

class MovieClip2 : public engine::Cloneable<MovieClip2, MovieClipOn<engine::SpriteRenderer>> {
 protected:
  const SpriteList& frames() const override;
  bool placedByAsset() const override { return true; }
};
