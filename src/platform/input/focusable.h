#pragma once
// What takes the focus besides interactable widgets: a component that says it does (a list item
// with something to do when pressed), or the Focusable mark on an object that is no widget.
// Confirming a focused object presses it as the pointer would.
#include "platform/scene/component.h"

namespace engine {

class IFocusTarget {
 public:
  virtual ~IFocusTarget() = default;
  virtual bool takesFocus() const = 0;
};

class Focusable : public Cloneable<Focusable>, public IFocusTarget {
 public:
  bool takesFocus() const override { return true; }
};

}  // namespace engine
