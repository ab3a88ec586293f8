/*
 * Maps hand positions to the run of actions that starts at PlayHandCard1 and back, and names
 * actions for messages. Both directions add or subtract the same offset and refuse anything
 * outside 0 to kHandCardActions - 1, so each undoes the other.
 */
#include "platform/input/input_action.h"

#include <array>
#include <string>

namespace engine {

namespace {
constexpr int kFirstCard = static_cast<int>(InputAction::PlayHandCard1);
}  // namespace

std::optional<InputAction> playHandCardAction(int index) {
  if (index < 0 || index >= kHandCardActions) return std::nullopt;
  // Only the first card has an enumerator: index 2 gives 13 + 2 = 15, a value without a name that
  // handCardIndex turns back into 2.
  return static_cast<InputAction>(kFirstCard + index);
}

std::optional<int> handCardIndex(InputAction action) {
  const int index = static_cast<int>(action) - kFirstCard;
  if (index < 0 || index >= kHandCardActions) return std::nullopt;
  return index;
}

std::string_view actionName(InputAction action) {
  // Indexed by the enum's value, so the names must keep the order of the enumerators before
  // PlayHandCard1.
  static constexpr std::array<std::string_view, kFirstCard> kNames{
      "Confirm",   "Back",    "FocusNext",    "FocusPrevious",   "FocusLeft",        "FocusRight", "FocusUp",
      "FocusDown", "EndTurn", "OpenDrawPile", "OpenDiscardPile", "OpenConsumedPile", "Pause"};
  static const std::array<std::string, kHandCardActions> kCards = [] {
    std::array<std::string, kHandCardActions> names;
    for (int i = 0; i < kHandCardActions; ++i) names[static_cast<std::size_t>(i)] = "PlayHandCard" + std::to_string(i + 1);
    return names;
  }();
  if (const auto card = handCardIndex(action)) return kCards[static_cast<std::size_t>(*card)];
  return kNames[static_cast<std::size_t>(action)];
}

}  // namespace engine
