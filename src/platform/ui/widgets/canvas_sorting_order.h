#pragma once
// Gives its object a drawing layer and order of its own on start (a nested canvas that overrides
// its parent's), so that an effect or a pop-up draws above the screen it sits in.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

class CanvasSortingOrder : public Cloneable<CanvasSortingOrder> {
 public:
  bool overrideParentOrder = true;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

 protected:
  void Start() override {
    if (!overrideParentOrder) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayerName;
    canvas->sortingOrder = sortingOrder;
  }
};

}  // namespace engine
