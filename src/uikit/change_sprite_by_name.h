#pragma once
// Shows a sprite of the interface pack ("uires.abd") by name on its object's image; no name turns
// the image off.
#include <string>

#include "platform/scene/component.h"

class ChangeSpriteByName : public engine::Cloneable<ChangeSpriteByName> {
 public:
  void setSprite(const std::string& name);
};
