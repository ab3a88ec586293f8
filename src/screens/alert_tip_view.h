#pragma once
// The confirmation box: a title, an optional text, OK and Cancel (Back, Esc, cancels the topmost box). Every
// box is a copy of the template's view that answers its own callback and then destroys itself, so
// several can be open.
#include <string_view>

#include "frame/tip_commands.h"
#include "frame/ui/ui_component.h"

namespace modules::tipmanager {

class AlertTipView : public engine::Cloneable<AlertTipView, kestrel::ui::basic::UIComponent> {
 public:
  static constexpr const char* kTitleOnlyState = "titleOnly";

  // Fills this copy, connects its buttons and shows it above everything else.
  void showTip(TipManagerEvent::AlertTip alertTip);

 private:
  engine::Button& button(std::string_view path) const;
  void answer(bool yes);

  TipManagerEvent::AlertTip alertTip_;
  bool answered_ = false;
};

}  // namespace modules::tipmanager
