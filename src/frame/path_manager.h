#pragma once
// Full paths of the game's data files by where they live: the streaming assets folder shipped next
// to the game, the player's data folder, or the web server.
#include <optional>
#include <string>

namespace kestrel::basic {

enum class ResPath : int { streamAsset = 0, persistentDataPath = 1, web = 2, autoStreamOrPersistent = 3 };

class PathManager {
 public:
  // Base address of files fetched from the web.
  static std::string res_url;

  // streamAsset: streaming folder + "/" + file; persistentDataPath: data folder + "/" + file, with
  // "file://" in front for web requests; web: res_url + "/" + file + "?rnd" + a random number in
  // [0, 1] so that no cache answers; autoStreamOrPersistent: streamAsset on the desktop. Empty for
  // any other value.
  static std::optional<std::string> fullPath(const std::string& fileName, ResPath resPath, bool forWWW);

  // CLOUDPEAK_DATA_DIR when set and non-empty, else the folder "StreamingAssets" next to the
  // executable; a path set with setStreamingAssetsPath() wins over both.
  static std::string streamingAssetsPath();
  static void setStreamingAssetsPath(std::optional<std::string> path);

 private:
  static std::optional<std::string> streamingOverride_;
};

}  // namespace kestrel::basic
