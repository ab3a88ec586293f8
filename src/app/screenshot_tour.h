#pragma once
// Drives the real screens headless and writes a PNG of each state, for looking at them without a
// display.
#include <string>

#include "app/engine_setup.h"

namespace app {

// Writes <dir>/demo_1920x1080.png, demo_hover_pressed.png, demo_qi_full.png and demo_1024x768.png;
// returns the number of pictures written.
int runScreenshotTour(engine::App& app, EngineSetup& engine, const std::string& dir);

}  // namespace app
