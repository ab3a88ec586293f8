#pragma once
// Where the game keeps files it writes or downloads. In resource-load mode (tools and tests) that is
// a folder chosen by the caller; otherwise the user's data folder for the game.
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace kestrel::basic {

struct CoreLibCallBack {
  static inline bool isReourcesLoadMode = false;
  static inline std::string localResPath;

  // Without a trailing "/". Throws std::runtime_error when the system has no data folder.
  static std::string persistentDataPath() {
    if (isReourcesLoadMode) return localResPath;
    char* folder = SDL_GetPrefPath("", "cloudpeak");
    if (!folder) throw std::runtime_error(std::string("no folder for the player's data: ") + SDL_GetError());
    std::string path = folder;
    SDL_free(folder);
    if (!path.empty() && path.back() == '/') path.pop_back();
    return path;
  }
};

}  // namespace kestrel::basic
