#pragma once
// The screenshot tour's pictures of the treasure and the shop: the treasure's start page, its cards
// face down, one turned and one taken; the shop's welcome page, its goods with a good sold and a
// purchase refused, the removal's deck dialog and its used button.
#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, each in a run of its own begun in that language.
void shootRewardScreens(engine::App& app, const TourShot& shot);

}  // namespace app
