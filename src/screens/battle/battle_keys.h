#pragma once
// The fight by keyboard, on the battle screen's root, which it makes an action scope. 1..9 and 0
// press the hand's cards in order (in the choice mode they pick); a card aimed at one enemy is then
// aimed by the keys (KeyAim): Left / Right or Tab pick the target, Enter or the card's key again
// confirm, Esc cancels. E, or Enter while nothing is aimed or focused, presses the finish-turn
// button (Enter confirms the choice in the choice mode); D, S and X press the pile buttons. Every
// press goes to the button or card the pointer would press, so what the pointer may not do (an
// unclickable finish-turn button), the keys may not either. Each card shows its key.
#include <string>
#include <string_view>
#include <vector>

#include "frame/ui/view_children.h"
#include "platform/input/input_action.h"
#include "platform/scene/component.h"
#include "screens/battle/battle_card_view.h"
#include "screens/battle/key_aim.h"

namespace modules::battle {

inline constexpr std::string_view kBattleKeysPaths[] = {
    "MyCards", "btn_drawcard", "btn_discard", "btn_consumption", "btn_finish_turn", "topLayer/cardTargetArrow"};
inline constexpr kestrel::ui::ViewChildren kBattleKeysChildren{"BattleKeys", "uires.abd", "battlePanel", "",
                                                               kBattleKeysPaths};

class BattleKeys : public engine::Cloneable<BattleKeys> {
 public:
  using Child = kestrel::ui::ViewChild<kBattleKeysChildren>;

  // What the keys aim now (for the screen's tests and the tour).
  const KeyAim& aim() const { return aim_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  BattleCardView* hand() const;
  // Presses a button of the screen as the pointer would; a key aim ends first, so that no arrow
  // stays open behind what the button opens.
  void press(Child button);
  bool playCard(int index);
  bool pickTarget(int by);
  bool confirm();
  bool back();

  KeyAim aim_;
  std::vector<std::string> keyNames_;  // of the hand's places, from the bindings
};

}  // namespace modules::battle
