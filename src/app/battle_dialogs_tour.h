#pragma once
// The screenshot tour's pictures of the fight's dialogs and banners over a fight: the pile viewer,
// the card choice from a list, each turn banner and the run-end screen lost and won.
#include <cstdint>
#include <functional>
#include <string>

#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, each over a fight of `group` built after its
// language is set, so that the screen behind a dialog speaks the dialog's language.
void shootBattleDialogs(engine::App& app, std::int32_t group, const TourShot& shot);

}  // namespace app
