/*
 * Builds paths by joining a base folder or address and a file name with "/"; it does not check
 * that the file exists.
 */
#include "frame/path_manager.h"

#include <SDL.h>

#include <cstdlib>

#include "frame/core_lib_call_back.h"
#include "platform/random.h"

namespace kestrel::basic {

std::string PathManager::res_url = "StreamingAssets";
std::optional<std::string> PathManager::streamingOverride_;

std::string PathManager::streamingAssetsPath() {
  if (streamingOverride_) return *streamingOverride_;
  // An empty variable counts as unset; used as a folder it would turn "a.txt" into "/a.txt".
  if (const char* chosen = std::getenv("CLOUDPEAK_DATA_DIR"); chosen && *chosen) return chosen;
  char* base = SDL_GetBasePath();  // ends with "/"
  std::string folder = base ? std::string(base) + "StreamingAssets" : "StreamingAssets";
  // The path was copied above, so the buffer can go. SDL_free accepts the null of a failed lookup,
  // which leaves a folder relative to the working directory.
  SDL_free(base);
  return folder;
}

void PathManager::setStreamingAssetsPath(std::optional<std::string> path) { streamingOverride_ = std::move(path); }

std::optional<std::string> PathManager::fullPath(const std::string& fileName, ResPath resPath, bool forWWW) {
  switch (resPath) {
    case ResPath::streamAsset:
    case ResPath::autoStreamOrPersistent:
      return streamingAssetsPath() + "/" + fileName;
    case ResPath::persistentDataPath:
      // persistentDataPath() can throw, so this case may fail with an exception instead of an
      // empty result.
      return (forWWW ? "file://" : "") + CoreLibCallBack::persistentDataPath() + "/" + fileName;
    case ResPath::web:
      return res_url + "/" + fileName + "?rnd" + std::to_string(engine::Random::value());
  }
  return std::nullopt;
}

}  // namespace kestrel::basic
