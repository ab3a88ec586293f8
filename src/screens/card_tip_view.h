#pragma once
// The card tip: a whole card face near the pointer, placed once when it is shown.
#include <any>
#include <string_view>

#include "frame/ui/base_view.h"
#include "screens/cards/card_ui.h"
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

class CardTipView : public kestrel::ui::basic::BaseView<TipManagerModule, TipManagerPanel> {
 public:
  // How far up and left of the pointer the face's corner stands, beyond half its size.
  static constexpr float kPointerGap = 36;
  engine::Ref<battle::CardUI> cardUI;

  // Fills the face with a card record (or anything CardUI takes) and puts it beside the pointer.
  void showTip(const std::any& card);

 protected:
  void Awake() override;
};

}  // namespace modules::tipmanager
