#pragma once
// The screenshot tour's pictures of the role status views on the battle screen: the monsters'
// intents with a multi-hit one, a blow's number on a monster and a blocked blow on the hero, and
// the tip of a hero's buff under the pointer.
#include <cstdint>

#include "app/tour_shot.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, each over a fight of the group of its own, so
// that the monsters' names are in the language shown.
void shootRoleViews(engine::App& app, const TourShot& shot, std::int32_t group);

}  // namespace app
