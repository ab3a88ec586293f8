#pragma once
// Canvas: a root of interface drawing, or a sub-canvas with its own sorting. CanvasGroup: alpha and
// input blocking for a subtree. RectMask: clips a subtree to its rectangle.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
 public:
  bool overrideSorting = false;  // a nested canvas with its own layer and order
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool screenSpace = false;  // covers the screen: the drawing fits it to the camera's view

  // Enabled canvases with screenSpace set, in the order they were enabled.
  static std::vector<Canvas*> enabledScreenCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
