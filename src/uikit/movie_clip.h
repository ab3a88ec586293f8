#pragma once
// A frame animation drawn into an interface image, from its own sprite list or, in asset mode, from
// a shared MovieClipAsset whose offset places it.
#include "platform/ui/image.h"
#include "uikit/movie_clip_on.h"

class MovieClip : public engine::Cloneable<MovieClip, MovieClipOn<engine::Image>> {
 public:
  bool spriteAssetMode = false;
  SpriteList sprites;

 protected:
  const SpriteList& frames() const override;
  bool placedByAsset() const override { return spriteAssetMode; }
};
