#pragma once
// Where the player's own files live on this machine.
#include <string>

namespace engine {

// CLOUDPEAK_PREFS when set and non-empty, else prefs.sqlite in the user's data folder for the game
// (~/.local/share/cloudpeak/ on Linux), which is created if missing. Throws if the system has none.
std::string defaultPrefsPath();

}  // namespace engine
