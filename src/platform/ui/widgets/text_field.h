#pragma once
// A one-line field the player types into. A click (or a confirmed focus) starts editing: typed
// characters join the end, Backspace takes the last one away, Enter or Esc finish, Tab finishes
// and moves the focus on, and a press elsewhere finishes too. While editing, the text shows a
// caret at its end. `onChanged` hears every change the player makes.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/input/text_entry.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

class TextField : public Cloneable<TextField, Selectable>, public IPointerClickHandler, public ITextEntry {
 public:
  static constexpr const char* kCaret = "|";

  Ref<Text> textComponent;     // where the value is shown
  std::size_t maxLength = 16;  // characters (code points), not bytes
  std::function<void(const std::string&)> onChanged;

  const std::string& value() const { return value_; }
  // Sets the value as the game does (the player's changes are heard by onChanged); longer than
  // maxLength, it is cut at a character.
  void setValue(std::string_view value);
  bool editing() const;
  void beginEditing();
  void endEditing();

  void OnPointerClick(const PointerEventData& data) override;
  void enterText(std::string_view utf8) override;
  bool editKey(SDL_Keycode key, Uint16 modifiers) override;
  void remapReferences(const CloneMap& copies) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void show();
  std::string value_;
};

}  // namespace engine
