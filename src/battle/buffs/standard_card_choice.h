#pragma once
// The answer to a choice from a list of cards ("ShowStandardCardView" values (cards, int count,
// callback)): the standard card choice view calls it with the picked cards, in the order picked.
#include <functional>

#include "battle/model/battle_model.h"

namespace modules::battle {

using StandardCardViewCallback = std::function<void(const CardList& picked)>;

}  // namespace modules::battle
