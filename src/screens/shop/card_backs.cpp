/*
 * Looks up a card back by its number.
 */
#include "screens/shop/card_backs.h"

#include <algorithm>

namespace modules::treasure {

std::shared_ptr<const engine::Sprite> CardBacks::back(int index) const {
  // Must come before the clamp, whose upper bound would be -1 here. Below, a negative index gives
  // the first sprite.
  if (sprites.empty()) return nullptr;
  return sprites[static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(sprites.size()) - 1))];
}

}  // namespace modules::treasure
