#pragma once
// What every section of the screenshot tour shares: how a picture is taken, the languages each state
// is shown in and the two screen sizes.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/app.h"

namespace app {

// Writes the screen at that size as the PNG of that name.
using TourShot = std::function<void(const std::string& name, int width, int height)>;

struct TourLanguage {
  std::int32_t lanID;
  const char* name;  // the pictures' suffix
};
inline constexpr TourLanguage kTourLanguages[] = {{0, "zh_cn"}, {1, "zh_tw"}, {2, "en"}};

// Switches to the language and steps frames until its pack has loaded.
void switchTourLanguage(engine::App& app, const TourLanguage& language);
// Runs `shoot` in each tour language, then goes back to simplified Chinese.
void forEachTourLanguage(engine::App& app, const std::function<void(const TourLanguage& language)>& shoot);
// The state at 1920x1080 and at 1280x720, named with the size as suffix.
void shootBothSizes(const TourShot& shot, const std::string& name);

}  // namespace app
