#pragma once
// Moves an object at a constant speed along the straight line from startPos toward endPos (or
// toward an object it follows, wherever that goes). On arrival it calls onFinish once and removes
// itself.
#include <functional>

#include "platform/math.h"
#include "platform/scene/game_object.h"

class MagicTween : public engine::Cloneable<MagicTween> {
 public:
  // Closer than this to the end counts as arrived.
  static constexpr float kArrivedDistance = 0.001f;

  engine::Vector3 startPos;
  engine::Vector3 endPos;
  float speed = 0;  // world units per second
  float movedDis = 0;
  std::function<void()> onFinish;
  engine::Ref<engine::GameObject> followItem;  // the end follows this object while it lives
  bool followFromUI2World = true;              // the followed object is an interface object

  void remapReferences(const engine::CloneMap& copies) override { copies.remap(followItem); }

 protected:
  void Update() override;
};
