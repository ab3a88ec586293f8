#pragma once
// Keeps an interface object over a world object: each frame the follower stands at the target's
// place (plus an offset in interface units) and is shown exactly while the target is. The screen
// canvas covers the camera's view in world units, so a world point is the interface point of the
// same place on screen. Put it on an object that stays active (the follower's view), not on the
// follower, which it hides.
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class UIBinding : public engine::Cloneable<UIBinding> {
 public:
  engine::Ref<engine::GameObject> follower;  // an interface object
  engine::Ref<engine::GameObject> target;    // a world object; none hides the follower
  engine::Vector2 offset;

  void bind(engine::GameObject* followerObject, engine::GameObject* targetObject, engine::Vector2 at = {});
  // Places and shows or hides the follower now.
  void follow();

  void remapReferences(const engine::CloneMap& copies) override {
    copies.remap(follower);
    copies.remap(target);
  }

 protected:
  void LateUpdate() override { follow(); }
};
