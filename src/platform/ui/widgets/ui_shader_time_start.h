#pragma once
// Restarts the time-driven look of its graphic's material (the dissolve) whenever it is enabled.
// The drawing measures the dissolve by the game clock, so that is the time noted.
#include "platform/scene/component.h"
#include "platform/time.h"
#include "platform/ui/renderable.h"

namespace engine {

class UIShaderTimeStart : public Cloneable<UIShaderTimeStart> {
 protected:
  void OnEnable() override {
    if (auto* graphic = GetComponent<Graphic>()) graphic->material.onEnableTime = Time::time();
  }
};

}  // namespace engine
