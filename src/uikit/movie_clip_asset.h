#pragma once
// A sprite list shared by frame animations, and where an animation using it stands.
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class MovieClipAsset : public engine::Cloneable<MovieClipAsset> {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  engine::Vector3 offsetPos;
};
