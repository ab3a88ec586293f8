#pragma once
// The screenshot tour's pictures of role creation: three traits chosen and a locked role's notice,
// in the three languages at 1920x1080 and 1280x720.
#include "app/tour_shot.h"
#include "app/engine_setup.h"

namespace app {

// Opens role creation over whatever is shown, and closes it again after.
void shootRoleCreation(engine::App& app, EngineSetup& engine, const TourShot& shot);

}  // namespace app
