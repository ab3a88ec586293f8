#pragma once
// The program-wide cache of open packs, shared by the screens that use them. Each load of a pack
// counts one more user; a pack is released with what it loaded once its last user unloads it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/module_enum.h"
#include "platform/pack/pack.h"
#include "platform/routine.h"

namespace kestrel::basic {

struct AssetBundleCache {
  LoadStateEnum state = LoadStateEnum::EMPTY;
  std::shared_ptr<engine::Pack> assetBundle;  // null when the file could not be opened
  int used = 0;
};

class AssetBundleManager {
 public:
  // Pack file name -> cache entry.
  static std::map<std::string, AssetBundleCache> allitems;

  // Opens the pack file `resName` from the streaming assets folder unless it is cached, waiting a
  // frame like a background load would; a load of a pack that is still loading waits for it. Then
  // adds resName to *usingItems (when given), counts one more user and calls onLoad with the pack
  // (null when it could not be opened, which is logged). *usingItems must outlive the routine.
  static engine::Routine load(std::string resName, std::vector<std::string>* usingItems = nullptr,
                              std::function<void(std::shared_ptr<engine::Pack>)> onLoad = {});

  static AssetBundleCache* getOneCache(const std::string& key);
  static std::shared_ptr<engine::Pack> getOne(const std::string& key);
  // Null, with an error logged, when the pack is not cached or lacks the sprite.
  static std::shared_ptr<const engine::Sprite> getSprite(const std::string& key, const std::string& spriteName);

  // Counts one user less of each listed pack (forceUnload: none left) and releases those without
  // users. Stops at the first name that is not cached, leaving the list as it is; otherwise clears it.
  static void unload(std::vector<std::string>* usingItems, bool forceUnload = false);
};

}  // namespace kestrel::basic
