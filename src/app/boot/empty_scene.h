#pragma once
// The launch scene's only behaviour: it loads the scene "main" and does nothing else.
#include "platform/scene/component.h"

class EmptyScene : public engine::Cloneable<EmptyScene> {
 protected:
  void Start() override;
};
