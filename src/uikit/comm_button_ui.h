#pragma once
// The close and confirm buttons most dialogs carry: "btn_exit" closes a given view (through its
// panel's Hide when it is a panel, else by turning it off), "btn_confirm" calls a given callback.
#include <functional>

#include "frame/ui/ui_component.h"

class CommButtonUI : public engine::Cloneable<CommButtonUI, kestrel::ui::basic::UIComponent> {
 public:
  // Binds what is given to the children that exist; either may be left out.
  void regButtons(engine::GameObject* closeView, std::function<void()> onConfirm = {});
};
