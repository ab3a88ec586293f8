#pragma once

namespace modules::menus {

// The components the menus' pieces put in templates: the help overlay and the pause keys.
void registerMenuComponents();
// Makes the settings' and the pause menu's views on their panels.
void makeMenuViews();

}  // namespace modules::menus
