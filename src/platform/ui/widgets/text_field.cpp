#include "platform/ui/widgets/text_field.h"

#include "platform/input/event_system.h"
#include "platform/utf8.h"

namespace engine {

namespace {
// Keys that type a character: what they type comes as text, so the key itself is taken.
bool typesCharacter(SDL_Keycode key) {
  return (key >= SDLK_SPACE && key <= SDLK_z) ||
         (key >= SDLK_KP_DIVIDE && key <= SDLK_KP_PERIOD && key != SDLK_KP_ENTER);
}
}  // namespace

void TextField::setValue(std::string_view value) {
  value_ = utf8Prefix(value, maxLength);
  show();
}

bool TextField::editing() const {
  return EventSystem::isRunning() && EventSystem::current().textEntry() == static_cast<const ITextEntry*>(this);
}

void TextField::beginEditing() {
  if (!IsInteractable() || editing()) return;
  EventSystem::current().beginTextEntry(*this, *this);
  show();
}

void TextField::endEditing() {
  if (!editing()) return;
  EventSystem::current().endTextEntry();
  show();
}

void TextField::OnPointerClick(const PointerEventData& data) {
  if (data.button == PointerButton::Left) beginEditing();
}

void TextField::enterText(std::string_view utf8) {
  std::string typed;
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;  // no control characters
  const std::size_t room = maxLength - std::min(maxLength, utf8Length(value_));
  typed = utf8Prefix(typed, room);
  if (typed.empty()) return;
  value_ += typed;
  show();
  if (onChanged) onChanged(value_);
}

bool TextField::editKey(SDL_Keycode key, Uint16) {
  switch (key) {
    case SDLK_BACKSPACE:
      if (!value_.empty()) {
        std::size_t at = value_.size() - 1;
        while (at > 0 && utf8ContinuationByte(value_[at])) --at;
        value_.erase(at);
        show();
        if (onChanged) onChanged(value_);
      }
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      endEditing();
      return true;
    case SDLK_TAB:
      endEditing();
      return false;  // and the focus moves on
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
      return true;  // the caret stays at the end; the focus stays here while typing
    default:
      return typesCharacter(key);
  }
}

void TextField::remapReferences(const CloneMap& copies) {
  Selectable::remapReferences(copies);
  copies.remap(textComponent);
}

void TextField::OnDisable() {
  endEditing();
  Selectable::OnDisable();
}

void TextField::LateUpdate() {
  // Editing also ends from outside (a press elsewhere, another field); the caret follows.
  show();
}

void TextField::show() {
  if (!textComponent) return;
  std::string shown = editing() ? value_ + kCaret : value_;
  if (textComponent->text != shown) textComponent->text = std::move(shown);
}

}  // namespace engine
