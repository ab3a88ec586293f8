#pragma once
// What a player asks for, whatever the device: keys reach screens only as these actions (through
// KeyBindings), so that a pad can feed the same actions and screens never read raw keys.
#include <optional>
#include <string_view>

namespace engine {

enum class InputAction {
  Confirm,
  Back,
  FocusNext,
  FocusPrevious,
  FocusLeft,
  FocusRight,
  FocusUp,
  FocusDown,
  EndTurn,
  OpenDrawPile,
  OpenDiscardPile,
  OpenConsumedPile,
  Pause,
  PlayHandCard1,  // ... PlayHandCard1 + kHandCardActions - 1, in the order of the hand
};

// Cards of the hand that have an action of their own.
inline constexpr int kHandCardActions = 10;

// The action that plays the hand's card at `index` (from 0), or none past the last one.
std::optional<InputAction> playHandCardAction(int index);
// The hand index an action plays, or none for the other actions.
std::optional<int> handCardIndex(InputAction action);
// For messages: "Confirm", "PlayHandCard3", ...
std::string_view actionName(InputAction action);

}  // namespace engine
