#pragma once
// Steps of the screenshot tour over a fight on the battle screen.
#include <functional>

#include "platform/app.h"

namespace app {

// Steps to the hero's first hand and past the turn's banner.
void untilFirstHand(engine::App& app);
// Runs `shoot` in simplified Chinese, traditional Chinese and English ("zh_cn", "zh_tw", "en"), the
// hand's faces refilled in each, and goes back to simplified Chinese.
void inEachLanguage(engine::App& app, const std::function<void(const char* language)>& shoot);

}  // namespace app
