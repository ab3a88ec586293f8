#pragma once
// What pointer handlers learn about the pointer: where it is (screen pixels and world), how it
// moved, which button acted, and which objects hold its hover, press and drag.
#include "platform/math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  Vector2 position;       // screen pixels, y downwards as the window reports them
  Vector2 worldPosition;  // the same point in the world
  Vector2 delta;          // screen pixels moved since the previous pointer move
  Vector2 pressPosition;  // screen pixels where `button` went down
  Vector2 pressWorldPosition;
  PointerButton button = PointerButton::Left;
  Vector2 scrollDelta;           // wheel steps; y > 0 when the wheel is rolled away from the user
  bool dragging = false;         // a drag of `button` has begun
  Ref<GameObject> hitObject;     // under the pointer
  Ref<GameObject> pointerPress;  // took the press of `button`
  Ref<GameObject> pointerDrag;   // receives the drag of `button`
};

}  // namespace engine
