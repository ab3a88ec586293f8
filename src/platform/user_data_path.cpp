#include "platform/user_data_path.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::string defaultPrefsPath() {
  if (const char* chosen = std::getenv("CLOUDPEAK_PREFS"); chosen && *chosen) return chosen;
  // SDL creates the folder; with no organisation name it is the game's folder directly.
  char* folder = SDL_GetPrefPath("", "cloudpeak");
  if (!folder) throw std::runtime_error(std::string("no folder for the player's data: ") + SDL_GetError());
  std::string path = std::string(folder) + "prefs.sqlite";
  SDL_free(folder);
  return path;
}

}  // namespace engine
