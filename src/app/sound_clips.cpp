/*
 * Finds a clip by name in the first loaded pack that holds it and decodes it through a cache. The
 * cache holds weak references, so a clip lives as long as a user keeps it and is decoded again
 * when asked for after that.
 */
#include "app/sound_clips.h"

#include <map>
#include <memory>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "frame/modules_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace app {

namespace {

// Decoded clips by pack and name: a clip is shared by every source that plays it.
std::shared_ptr<const engine::AudioClip> decodedClip(const std::shared_ptr<engine::Pack>& pack, std::string_view name) {
  // The pack is part of the key, so equal names in two packs stay separate clips.
  static std::map<std::pair<const engine::Pack*, std::string>, std::weak_ptr<const engine::AudioClip>> decoded;
  const auto key = std::make_pair(pack.get(), std::string(name));
  // For a new key the lookup inserts an empty entry, whose lock gives null, so the decoding below
  // follows.
  if (auto kept = decoded[key].lock()) return kept;
  std::shared_ptr<const engine::AudioClip> clip =
      engine::decodeAudioClip(std::string(name), pack->readBytes(name, engine::AssetKind::Audio));
  decoded[key] = clip;
  return clip;
}

std::shared_ptr<const engine::AudioClip> findClip(std::string_view name) {
  // Fetched anew for each lookup, so a change of language pack takes effect; null packs are
  // skipped.
  std::shared_ptr<engine::Pack> packs[] = {ModulesManager::currentLanAb,
                                           kestrel::basic::AssetBundleManager::getOne("uires.abd"),
                                           kestrel::basic::AssetBundleManager::getOne("battle.abd")};
  for (const auto& pack : packs)
    if (pack && pack->has(name, engine::AssetKind::Audio)) return decodedClip(pack, name);
  return nullptr;
}

}  // namespace

void installClipResolver() { engine::AudioSource::clipResolver = findClip; }

}  // namespace app
