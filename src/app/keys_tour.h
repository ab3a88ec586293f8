#pragma once
// The screenshot tour's pictures of the fight by keys: the hand with the key cap on each card and a
// card aimed by the keys at the second monster, in the three languages at 1920x1080 and 1280x720.
#include "app/battle_dialogs_tour.h"
#include "app/engine_setup.h"

namespace app {

// Over the fight now on screen, from its first hand; the aim is cancelled after.
void shootKeyAim(engine::App& app, EngineSetup& engine, const TourShot& shot);

}  // namespace app
