#pragma once
// What lies under the pointer. Interface graphics come first, top-most first (the drawing order
// walked backwards); world bodies with a BoxCollider2D are tried only when no graphic takes the
// pointer.
#include "platform/math.h"

namespace engine {

class GameObject;
class Stage;

struct PointerHit {
  GameObject* object = nullptr;
  bool interface = false;  // an interface graphic, not a world body
};

// A graphic takes the pointer when it is a raycast target, not under a CanvasGroup that lets rays
// through, inside the clip of its masks and contains the point.
PointerHit raycastPointer(const Stage& stage, Vector2 worldPoint);

}  // namespace engine
