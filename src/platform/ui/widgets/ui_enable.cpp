/*
 * Switches a mask object on or off when a flag changes, ignoring repeated values.
 */
#include "platform/ui/widgets/ui_enable.h"

namespace engine {

void UIEnable::Awake() {
  if (maskItem) maskItem->SetActive(false);
}

void UIEnable::setValue(bool value) {
  if (value == value_) return;
  value_ = value;
  if (maskItem) maskItem->SetActive(!value);
}

}  // namespace engine
