#pragma once
// Localises a picture of a template: when its object is created, its Image takes the sprite of the
// same name from the interface resources, the current language pack's version first.
#include "platform/scene/component.h"

class MultiLanImageSet : public engine::Cloneable<MultiLanImageSet> {
 protected:
  void Awake() override;
};
