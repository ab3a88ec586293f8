#pragma once
// The settings on the running game's sound players and screen fill the settings presentation.
namespace modules::setting {

void presentSettingsOnScreen();

}  // namespace modules::setting
