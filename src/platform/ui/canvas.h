#pragma once
// Canvas: a root of interface drawing, or a sub-canvas with its own sorting. CanvasGroup: alpha and
// input blocking for a subtree. RectMask: clips a subtree to its rectangle.
#include <string>

#include "platform/scene/component.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
 public:
  bool overrideSorting = false;  // a nested canvas with its own layer and order
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
