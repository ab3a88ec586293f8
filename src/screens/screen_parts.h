#pragma once
// The screens' side of the rules' presentation hooks: fights on the scene, the settings on the sound
// players and the screen, the start menu's view and the fight's panel view.
// The running game fills them in once, before any module shows.
namespace modules {

void showGameOnScreens();

}  // namespace modules
