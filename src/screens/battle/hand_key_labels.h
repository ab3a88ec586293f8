#pragma once
// The key cap each card of the hand wears (template "cardKeyLabel", named "keyLabel" on the face):
// the name of the key that plays the card at its place in the row, as the key bindings say, so the
// caps follow the bindings and the cards' places as cards leave. A card beyond the keys, or chosen
// in the choice mode where no key presses it, wears none.
#include <string>
#include <vector>

#include "platform/input/key_bindings.h"
#include "screens/battle/battle_card_view.h"

namespace modules::battle {

inline constexpr const char* kKeyLabelTemplate = "cardKeyLabel";
inline constexpr const char* kKeyLabelName = "keyLabel";

// The names of the keys of the hand's places, in order (empty for a place no key plays).
std::vector<std::string> handKeyNames(const engine::KeyBindings& bindings);
// Puts the caps right with the names of `handKeyNames`; cheap enough for every frame: a cap is made
// once per face and its text set only when it changes, so nothing is allocated in a steady hand.
void showHandKeyLabels(const BattleCardView& hand, const std::vector<std::string>& keyNames);

}  // namespace modules::battle
