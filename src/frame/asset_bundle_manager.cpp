/*
 * Loads packs through a shared map whose entries go from absent to LOADING to LOADED and are
 * erased when their use count runs out. The load routine fills an entry and counts its user, the
 * getters only look entries up, and unload takes the counts back. The caller's name list ties the
 * two together, holding one name per counted load.
 */
#include "frame/asset_bundle_manager.h"

#include "frame/path_manager.h"
#include "platform/log.h"

namespace kestrel::basic {

std::map<std::string, AssetBundleCache> AssetBundleManager::allitems;

namespace {

std::shared_ptr<engine::Pack> openPack(const std::string& resName) {
  const std::string file = PathManager::fullPath(resName, ResPath::autoStreamOrPersistent, false).value_or(resName);
  try {
    return engine::Pack::open(file);
  } catch (const engine::PackError& e) {
    engine::Log::error(std::string("cannot load ") + e.what());
    return nullptr;
  }
}

}  // namespace

engine::Routine AssetBundleManager::load(std::string resName, std::vector<std::string>* usingItems,
                                         std::function<void(std::shared_ptr<engine::Pack>)> onLoad) {
  // Entries may come and go while this waits, so it looks its entry up again after every wait.
  for (;;) {
    auto it = allitems.find(resName);
    if (it == allitems.end()) {
      // The entry must exist before the wait, so that a second load of this name sees LOADING and
      // waits instead of opening the file again.
      allitems[resName].state = LoadStateEnum::LOADING;
      co_await engine::NextFrame{};
      std::shared_ptr<engine::Pack> pack = openPack(resName);
      AssetBundleCache& entry = allitems[resName];
      entry.assetBundle = std::move(pack);
      // A failed open is also marked LOADED, with a null pack, so later loads get null without a
      // retry until the entry is erased.
      entry.state = LoadStateEnum::LOADED;
      break;
    }
    if (it->second.state == LoadStateEnum::LOADED) break;
    co_await engine::NextFrame{};
  }
  AssetBundleCache& entry = allitems[resName];
  if (usingItems) usingItems->push_back(resName);
  entry.used += 1;
  if (onLoad) onLoad(entry.assetBundle);
}

// The pointer leads into the map and is valid only until that entry is erased.
AssetBundleCache* AssetBundleManager::getOneCache(const std::string& key) {
  auto it = allitems.find(key);
  return it == allitems.end() ? nullptr : &it->second;
}

std::shared_ptr<engine::Pack> AssetBundleManager::getOne(const std::string& key) {
  const AssetBundleCache* cache = getOneCache(key);
  return cache ? cache->assetBundle : nullptr;
}

std::shared_ptr<const engine::Sprite> AssetBundleManager::getSprite(const std::string& key,
                                                                    const std::string& spriteName) {
  const std::shared_ptr<engine::Pack> pack = getOne(key);
  if (!pack) {
    engine::Log::error("sprite '" + spriteName + "': pack '" + key + "' is not loaded");
    return nullptr;
  }
  try {
    return pack->sprite(spriteName);
  } catch (const engine::PackError& e) {
    engine::Log::error(e.what());
    return nullptr;
  }
}

void AssetBundleManager::unload(std::vector<std::string>* usingItems, bool forceUnload) {
  if (!usingItems) return;
  for (const std::string& name : *usingItems) {
    auto it = allitems.find(name);
    if (it == allitems.end()) return;
    AssetBundleCache& entry = it->second;
    // Two loads of one pack list its name twice with used at 2; the first pass leaves 1 and the
    // second reaches 0 and releases it.
    entry.used = forceUnload ? 0 : entry.used - 1;
    if (entry.used > 0) continue;
    if (entry.assetBundle) entry.assetBundle->releaseFile(false);
    allitems.erase(it);
  }
  usingItems->clear();
}

}  // namespace kestrel::basic
