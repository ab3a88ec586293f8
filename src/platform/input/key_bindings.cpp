/*
 * Keeps the bindings as a plain list and answers lookups in both directions by scanning it from
 * the front. The first match wins, so the order in which defaults() lists the keys is part of its
 * meaning.
 */
#include "platform/input/key_bindings.h"

namespace engine {

KeyBindings KeyBindings::defaults() {
  using A = InputAction;
  // Return stands before the keypad's Enter and Space, so it is the key that keyFor and keyName
  // give for Confirm.
  std::vector<KeyBinding> b{
      {SDLK_RETURN, false, A::Confirm},        {SDLK_KP_ENTER, false, A::Confirm},
      {SDLK_SPACE, false, A::Confirm},         {SDLK_ESCAPE, false, A::Back},
      {SDLK_TAB, false, A::FocusNext},         {SDLK_TAB, true, A::FocusPrevious},
      {SDLK_LEFT, false, A::FocusLeft},        {SDLK_RIGHT, false, A::FocusRight},
      {SDLK_UP, false, A::FocusUp},            {SDLK_DOWN, false, A::FocusDown},
      {SDLK_e, false, A::EndTurn},             {SDLK_d, false, A::OpenDrawPile},
      {SDLK_s, false, A::OpenDiscardPile},     {SDLK_x, false, A::OpenConsumedPile},
      {SDLK_p, false, A::Pause},               {SDLK_PAUSE, false, A::Pause},
  };
  // The number row in the order of the keyboard, 0 last, then the keypad's.
  for (const SDL_Keycode first : {SDLK_1, SDLK_KP_1}) {
    const SDL_Keycode zero = first == SDLK_1 ? SDLK_0 : SDLK_KP_0;
    // Keycodes 1 to 9 are consecutive, so i = 2 gives the key 3; i = 9 takes the zero key, which
    // does not follow 9 in both rows.
    for (int i = 0; i < kHandCardActions; ++i)
      b.push_back({i < 9 ? first + i : zero, false, *playHandCardAction(i)});
  }
  return KeyBindings(std::move(b));
}

std::optional<InputAction> KeyBindings::actionFor(SDL_Keycode key, Uint16 modifiers) const {
  // Either Shift key counts. The match is exact, so Shift+E ends no turn.
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  for (const KeyBinding& b : bindings_)
    if (b.key == key && b.shift == shift) return b.action;
  return std::nullopt;
}

SDL_Keycode KeyBindings::keyFor(InputAction action) const {
  for (const KeyBinding& b : bindings_)
    if (b.action == action && !b.shift) return b.key;
  return SDLK_UNKNOWN;
}

// Unlike keyFor, this accepts bindings with Shift: FocusPrevious gives "Shift+Tab" here but
// SDLK_UNKNOWN there.
std::string KeyBindings::keyName(InputAction action) const {
  for (const KeyBinding& b : bindings_)
    if (b.action == action) return (b.shift ? "Shift+" : "") + std::string(SDL_GetKeyName(b.key));
  return {};
}

}  // namespace engine
