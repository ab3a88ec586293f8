#pragma once
// The screenshot tour's pictures of the event screen in a run: an event page with a closed option,
// a story scene with both speakers and a talk bubble, and the deck dialog of a removal (the card
// alone) and of a change (the card and what it became).
#include <functional>

#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// In the three languages at 1920x1080 and 1280x720, over a run that `beginRun` begins.
void shootEventScreens(engine::App& app, const TourShot& shot, const std::function<void()>& beginRun);

}  // namespace app
