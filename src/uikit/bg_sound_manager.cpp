#include "uikit/bg_sound_manager.h"

#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "uikit/sound_clip.h"

std::shared_ptr<const engine::AudioClip> BgSoundManager::defaultClip;
std::string BgSoundManager::lastClipName;

namespace {

using kestrel::basic::EventData;
using kestrel::basic::Listener;

// The one listener that brings the default music back with the map; the same identity each time,
// so that setting another default replaces it.
Listener mapShownListener() {
  return Listener::bind(&BgSoundManager::defaultClip, "BgSoundManager.mapShown", [](EventData& e) {
    if (e.intVal == ModuleEnum::Levels) BgSoundManager::playSound(BgSoundManager::defaultClip);
  });
}

}  // namespace

void BgSoundManager::setDefaultClip(std::shared_ptr<const engine::AudioClip> clip) {
  defaultClip = std::move(clip);
  playSound(defaultClip);
  // The listener is at most once in the chain: adding it again replaces the earlier listening.
  kestrel::basic::EventDispatcher::globalDispatcher().AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW,
                                                                       mapShownListener());
}

void BgSoundManager::playSound(std::shared_ptr<const engine::AudioClip> clip) {
  if (!clip) clip = defaultClip;
  if (!clip) return;
  engine::AudioSource* source = engine::AudioSource::findByTag("bgSound");
  if (!source) {
    engine::Log::error("music '" + clip->name + "': no active audio source tagged 'bgSound'");
    return;
  }
  if (source->clip == clip && source->playingClip() == clip) return;
  lastClipName = clip->name;
  source->Stop();
  source->clip = std::move(clip);
  source->Play();
}

void BgSoundManager::playSound(const std::string& name) {
  if (name.empty() || name == lastClipName) return;
  if (auto clip = findSoundClip(name, "music")) playSound(std::move(clip));
}
