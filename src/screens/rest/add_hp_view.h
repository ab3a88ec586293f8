#pragma once
// The heal of the rest site: the hero's body by the fire, the HP bar filling to the healed value
// over 1.2 s and the amount healed; the heal itself is done as the view shows (its sound comes with
// the template). Its button (Enter or Esc) closes the rest site.
#include <string_view>

#include "frame/ui/base_view.h"
#include "frame/ui/view_children.h"
#include "rewards/rest_module.h"

namespace modules::rest {

inline constexpr std::string_view kAddHpPaths[] = {"avatar", "hp", "txtHeal", "btn_confirm"};
inline constexpr kestrel::ui::ViewChildren kAddHpChildren{"AddHpView", "uires.abd", "RestPanel", "AddHpView",
                                                          kAddHpPaths};

class AddHpView : public kestrel::ui::basic::BaseView<RestModule, RestPanel> {
 public:
  using Child = kestrel::ui::ViewChild<kAddHpChildren>;
  // How long the bar takes to fill to the healed value.
  static constexpr float kBarTime = 1.2f;

  // Connects the button and the keys; a screen without one of the children fails naming it.
  void bindChildren();
  // Shows the body and the bar, then heals the run.
  void Show(const kestrel::basic::Args& args) override;
};

}  // namespace modules::rest
