#pragma once
// The screenshot tour's pictures of the chapter map: a new run's map, the map after two nodes, and the
// map with the boss in reach, in the three languages at 1920x1080 and 1280x720.
#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// Leaves the run under way first; each language plays a run of its own and leaves it.
void shootMap(engine::App& app, const TourShot& shot);

}  // namespace app
