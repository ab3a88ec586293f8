#pragma once
// The screenshot tour's pictures of the loot screen after a won fight: every kind of entry, an
// elixir's tip under the pointer, both pick dialogs and a pick flying off.
#include <cstdint>

#include "app/engine_setup.h"
#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, each over a fight of `group` won after its
// language is set.
void shootLoot(engine::App& app, EngineSetup& engine, std::int32_t group, const TourShot& shot);

}  // namespace app
