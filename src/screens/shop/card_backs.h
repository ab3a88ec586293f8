#pragma once
// The card backs a treasure shows face down, by number (the chest's randBgIndex), on the list of
// entries in the template.
#include <memory>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace modules::treasure {

class CardBacks : public engine::Cloneable<CardBacks> {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;

  // Back number `index`; the last one for a number past the list, none for an empty list.
  std::shared_ptr<const engine::Sprite> back(int index) const;
};

}  // namespace modules::treasure
