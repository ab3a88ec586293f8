#pragma once
// Steps of the screenshot tour over a fight on the battle screen.
#include <cstdint>
#include <functional>

#include "app/tour_shot.h"
#include "platform/app.h"

namespace app {

// Steps to the hero's first hand and past the turn's banner.
void untilFirstHand(engine::App& app);
// Runs `shoot` in each tour language over a fresh fight of the map group, built after the language is
// set so that the screen behind what is shot speaks that language. The fight is the same in every
// run of the tour (the generator is seeded before each), and `shoot` starts where the fight has
// begun (the monsters on, its banner coming in); the fight is left after each.
void forEachLanguageOverAFight(engine::App& app, std::int32_t group,
                               const std::function<void(const TourLanguage& language)>& shoot);
// Runs `shoot` in simplified Chinese, traditional Chinese and English ("zh_cn", "zh_tw", "en"), the
// hand's faces refilled in each, and goes back to simplified Chinese.
void inEachLanguage(engine::App& app, const std::function<void(const char* language)>& shoot);

}  // namespace app
