#pragma once
// A pressable widget: a left click while it is interactable calls the onClick listeners.
#include "platform/ui/widgets/listeners.h"
#include "platform/ui/widgets/selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  Listeners<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
