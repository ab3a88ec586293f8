#pragma once
// The rest site's screen: two services by the campfire, a heal and an upgrade, each a view of its
// own that starts hidden. An event opens it on the upgrade alone ("intensify"), which then has no
// way out. By keys: the focus goes over the two services, Enter takes one, Esc opens the pause menu
// (the site has nothing to back out of).
#include <string_view>

#include "frame/ui/view_children.h"
#include "rewards/rest_module.h"

namespace modules::rest {

class AddHpView;
class CardIntensifyView;

inline constexpr std::string_view kRestPanelPaths[] = {"btn_hp", "btn_card", "btn_hp/txtInfo", "AddHpView",
                                                       "IntensifyView"};
inline constexpr kestrel::ui::ViewChildren kRestPanelChildren{"RestPanelView", "uires.abd", "RestPanel", "",
                                                              kRestPanelPaths};

class RestPanelView : public RestPanel::View {
 public:
  using Child = kestrel::ui::ViewChild<kRestPanelChildren>;
  static constexpr const char* kHealInfoKey = "txt_rest_heal_info";

  // Makes the two views and connects the buttons and keys; a screen without one of the children
  // fails naming it.
  void setUp();
  // args: ["intensify"] opens the upgrade at once, without a way out; anything else shows the choice.
  void Show(const kestrel::basic::Args& args) override;

  AddHpView& addHpView() const;
  CardIntensifyView& intensifyView() const;

 private:
  engine::GameObject& child(Child path) const;
  void showHealInfo();
};

}  // namespace modules::rest
