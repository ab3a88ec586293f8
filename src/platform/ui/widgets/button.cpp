/*
 * Turns a left-button click into an onClick call while the widget is interactable.
 */
#include "platform/ui/widgets/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
