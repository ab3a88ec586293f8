#pragma once
// Which key asks for which action. A key with Shift is a binding of its own (Shift+Tab goes back
// through the focus); the other modifiers are not told apart. Several keys may ask for one action;
// the first bound names it on screen (the key label of a card).
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_action.h"

namespace engine {

struct KeyBinding {
  SDL_Keycode key = SDLK_UNKNOWN;
  bool shift = false;
  InputAction action = InputAction::Confirm;
};

class KeyBindings {
 public:
  explicit KeyBindings(std::vector<KeyBinding> bindings) : bindings_(std::move(bindings)) {}

  // Enter / Space confirm, Esc goes back, Tab / Shift+Tab and the arrows move the focus, E ends the
  // turn, D / S / X open the draw, discard and consumed piles, 1..9 and 0 play the hand's cards, P pauses.
  static KeyBindings defaults();

  std::optional<InputAction> actionFor(SDL_Keycode key, Uint16 modifiers) const;
  // The first key bound to the action (without Shift), SDLK_UNKNOWN when none is.
  SDL_Keycode keyFor(InputAction action) const;
  // The name of the first key bound to the action ("1", "Return"), empty when none is.
  std::string keyName(InputAction action) const;

  const std::vector<KeyBinding>& bindings() const { return bindings_; }

 private:
  std::vector<KeyBinding> bindings_;
};

}  // namespace engine
