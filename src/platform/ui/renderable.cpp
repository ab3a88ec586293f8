/*
 * Ranks sorting layers by name and hit-tests graphics.
 */
#include "platform/ui/renderable.h"

#include "platform/scene/game_object.h"

namespace engine {

int sortingLayerIndex(const std::string& name) {
  if (name == "UI") return 1;
  if (name == "UI_UP") return 2;
  return 0;
}

bool Graphic::contains(Vector2 worldPoint) const {
  const RectTransform* r = rectTransform();
  if (!r) return false;
  // Local coordinates make the test hold for rotated or scaled rectangles.
  return r->rect().contains(r->InverseTransformPoint(worldPoint));
}

}  // namespace engine
