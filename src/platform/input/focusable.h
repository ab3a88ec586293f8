#pragma once
// Marks an object that takes the focus although it is no widget (a card of the hand): confirming it
// presses it as the pointer would. Interactable widgets (buttons, toggles, ...) take it without one.
#include "platform/scene/component.h"

namespace engine {

class Focusable : public Cloneable<Focusable> {};

}  // namespace engine
