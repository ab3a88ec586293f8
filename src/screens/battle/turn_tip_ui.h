#pragma once
// The turn banner: announces the start of the fight, of the player's turn and of the enemies' turn
// for 2 s. A new banner within those 2 s takes the place of the shown one and starts the 2 s again.
#include <array>
#include <string_view>

#include "frame/ui/ui_component.h"
#include "frame/ui/view_children.h"

namespace modules::battle {

inline constexpr std::string_view kTurnTipPaths[] = {"img_fight", "img_my_turn", "img_enm_turn"};
inline constexpr kestrel::ui::ViewChildren kTurnTipChildren{"TurnTipUI", "uires.abd", "turnTip", "", kTurnTipPaths};

class TurnTipUI : public engine::Cloneable<TurnTipUI, kestrel::ui::basic::UIComponent> {
 public:
  using Child = kestrel::ui::ViewChild<kTurnTipChildren>;
  enum class StateEnum { BATTLE_START = 0, MY_START = 1, ENEMY_START = 2 };
  static constexpr double kShowSeconds = 2;

  // The banner pictures in state order.
  static constexpr std::array<Child, 3> items{Child("img_fight"), Child("img_my_turn"), Child("img_enm_turn")};

  // Shows the banner of `state` for kShowSeconds from now.
  void PlayWithState(StateEnum state);

 protected:
  void Update() override;

 private:
  double hideAt_ = 0;
};

}  // namespace modules::battle
