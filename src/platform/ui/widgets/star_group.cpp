/*
 * Shows children by index: lvl 2 activates children 0 and 1, and lvl 0 hides the whole row.
 */
#include "platform/ui/widgets/star_group.h"

#include "platform/scene/game_object.h"

namespace engine {

void StarGroup::setLvl(int lvl) {
  lvl_ = lvl;
  const auto& children = gameObject().children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) < lvl);
}

}  // namespace engine
