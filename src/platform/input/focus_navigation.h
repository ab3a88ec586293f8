#pragma once
// How the focus moves among the focusable objects of a scope: forwards and backwards in the order
// of the tree (the order the screen's template lists them), or to the nearest one in a direction
// on screen.
#include <vector>

#include "platform/math.h"
#include "platform/scene/game_object.h"

namespace engine {

// Active, and an interactable widget or with an enabled component that takes the focus.
bool isFocusable(const GameObject& go);
// The focusable objects under `root` in tree order; parts that carry a scope of their own belong to it.
std::vector<GameObject*> focusablesUnder(const GameObject& root);
// Where an object sits for the focus: the centre of its rectangle in the world.
Vector2 focusCentre(const GameObject& go);

// `step` places on from `current` in `list`, round the ends; from nothing, the first (step > 0) or
// the last. Null for an empty list.
GameObject* stepFocus(const std::vector<GameObject*>& list, const GameObject* current, int step);
// The object of `list` nearest to `current` in `direction` (a unit vector, y up), preferring those
// straight ahead; from nothing, the first of the list. Null when nothing lies that way.
GameObject* focusToward(const std::vector<GameObject*>& list, const GameObject* current, Vector2 direction);

}  // namespace engine
