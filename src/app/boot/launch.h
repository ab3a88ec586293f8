#pragma once
// Starting the game: the scene templates come from "scenes.abd" in the streaming assets folder, and
// the first scene is "launch", which goes on to "main".
namespace app {

inline constexpr const char* kScenePack = "scenes.abd";

// Opens the scene pack and loads the launch scene. Throws std::runtime_error naming the pack when
// it cannot be opened.
void launchGame();

}  // namespace app
