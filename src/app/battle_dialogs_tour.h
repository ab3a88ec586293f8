#pragma once
// The screenshot tour's pictures of the fight's dialogs and banners over a fight: the pile viewer,
// the card choice from a list, each turn banner and the run-end screen lost and won.
#include <functional>
#include <string>

#include "platform/app.h"

namespace app {

using TourShot = std::function<void(const std::string& name, int width, int height)>;

// In the three languages at 1920x1080 and 1280x720, over the fight now on screen.
void shootBattleDialogs(engine::App& app, const TourShot& shot);

}  // namespace app
