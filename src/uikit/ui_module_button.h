#pragma once
// A button that opens or closes a module's screen by itself: a click shows module `moduleID` (on
// tab `tabName`) when `clickMode` is 0 and hides it otherwise.
#include <string>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/component.h"

class UIModuleButton : public engine::Cloneable<UIModuleButton>, public engine::IPointerClickHandler {
 public:
  int moduleID = 0;
  int clickMode = 0;
  std::string tabName;

  void OnPointerClick(const engine::PointerEventData& data) override;
};
