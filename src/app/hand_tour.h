#pragma once
// The screenshot tour's states of the battle screen's hand: the hand with a card magnified under the
// pointer, a card aimed with the targeting arrow, the keyword tip of a hovered card and the discard
// choice, in the three languages at 1920x1080 and 1280x720.
#include <functional>
#include <string>

#include "app/engine_setup.h"
#include "app/tour_shot.h"

namespace app {

// From a game without a run: begins one with `beginRun` under the run's stand-ins, plays the first
// fight of the first battle map group on the battle screen to its first hand and shoots the states.
// Leaves the fight.
void shootHand(engine::App& app, EngineSetup& engine, const TourShot& shot, const std::function<void()>& beginRun);

}  // namespace app
