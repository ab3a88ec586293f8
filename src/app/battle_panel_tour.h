#pragma once
// The screenshot tour's pictures of a fight on the battle screen: its start with the banner, the
// hero's turn with a hand, and the monsters' turn.
#include <cstdint>

#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// A fresh fight of the battle map group for each of the three languages (a language shows on the
// next build of a screen), at 1920x1080 and 1280x720; the fight is left after each.
void shootBattlePanel(engine::App& app, std::int32_t group, const TourShot& shot);

}  // namespace app
