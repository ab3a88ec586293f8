#pragma once
// On a run screen's root: P, and Esc when nothing of the screen backs out of anything, open the
// pause menu. Put it before the screen's own keys, so that theirs are asked first.
#include "platform/scene/component.h"

namespace modules::menus {

class PauseKeys : public engine::Cloneable<PauseKeys> {
 public:
  PauseKeys() = default;
  // Its handlers belong to the scope it registered on; a copy registers its own.
  PauseKeys(const PauseKeys& other) : Cloneable(other) {}

 protected:
  void Awake() override;
};

}  // namespace modules::menus
