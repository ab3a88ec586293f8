#pragma once
// Where typed text goes while a text field is being edited. The characters come as the keyboard
// layout and the input method make them (SDL's text input), apart from the keys that press them;
// a key the entry takes makes no input action, so typing "e" in a name ends no turn.
#include <SDL.h>

#include <string_view>

namespace engine {

class ITextEntry {
 public:
  virtual ~ITextEntry() = default;
  // Typed characters, UTF-8.
  virtual void enterText(std::string_view utf8) = 0;
  // A key pressed while editing; true when the entry took it.
  virtual bool editKey(SDL_Keycode key, Uint16 modifiers) = 0;
};

}  // namespace engine
