#pragma once
// The screenshot tour's pictures of the rest site: the choice by the fire, the heal's bar on its
// way and done, the upgrade's deck list, its preview, the tempering effect, the finished card, and
// the upgrade an event opens without a way out.
#include "app/tour_shot.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, over the run begun before.
void shootRestSite(engine::App& app, const TourShot& shot);

}  // namespace app
