#pragma once
// Starting the game: the scene templates come from "scenes.abd" in the streaming assets folder, and
// the first scene is "launch", which goes on to "main". Their fonts are the interface pack's
// ("uires.abd"), which keeps every face once.
namespace app {

inline constexpr const char* kScenePack = "scenes.abd";
inline constexpr const char* kSceneFontsPack = "uires.abd";

// Opens the scene pack (and the pack of its fonts) and loads the launch scene. Throws
// std::runtime_error naming the pack when one cannot be opened.
void launchGame();

}  // namespace app
