#pragma once
// Drives the real screens headless and writes a PNG of each state, for looking at them without a
// display.
#include <string>

#include "app/engine_setup.h"

namespace app {

// From a launched game: the loading screen, the start menu at two screen shapes and with the pointer
// on a button, the chapter title, the start menu in English and traditional Chinese, then a run of the
// first role and the first fight of each battle map group. Returns the pictures written;
// throws std::runtime_error when the start menu does not come up.
int runScreenshotTour(engine::App& app, EngineSetup& engine, const std::string& dir);

}  // namespace app
