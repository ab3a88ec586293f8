#pragma once
// Closes a dialog the ways a player expects: Back (Esc) while the dialog is the topmost action scope,
// which it becomes as it opens, and a click on its dimmed backdrop (the child "mask"). The dialog
// says what closing means.
#include <functional>

#include "platform/scene/component.h"

namespace modules::battle {

class DialogDismiss : public engine::Cloneable<DialogDismiss> {
 public:
  static constexpr const char* kBackdrop = "mask";

  // What closing does; the dialog sets it before it shows.
  std::function<void()> onDismiss;

  DialogDismiss() = default;
  // The closing belongs to the dialog that set it; a copy starts without one.
  DialogDismiss(const DialogDismiss& other) : Cloneable(other) {}

 protected:
  void Awake() override;

 private:
  void dismiss();
};

}  // namespace modules::battle
