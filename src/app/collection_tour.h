#pragma once
// The screenshot tour's pictures of the collection book: each of its three views with items locked
// and obtained, and the detail viewer on a card shown upgraded.
#include "app/tour_shot.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, over the run begun before (its deck and weapon
// are the obtained items).
void shootCollection(engine::App& app, const TourShot& shot);

}  // namespace app
