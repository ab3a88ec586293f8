/*
 * Turns a sound name into a clip through the audio source's resolver. An unknown name, a missing
 * resolver or a standard exception becomes a logged error and a null clip, so callers need only a
 * null test.
 */
#include "uikit/sound_clip.h"

#include <exception>

#include "platform/audio/audio_source.h"
#include "platform/log.h"

std::shared_ptr<const engine::AudioClip> findSoundClip(std::string_view name, std::string_view who) {
  const std::string prefix = std::string(who) + ": sound '" + std::string(name) + "'";
  if (!engine::AudioSource::clipResolver) {
    engine::Log::error(prefix + ": no sound packs are loaded");
    return nullptr;
  }
  try {
    if (auto clip = engine::AudioSource::clipResolver(name)) return clip;
    engine::Log::error(prefix + " is in no sound pack");
  } catch (const std::exception& e) {
    engine::Log::error(prefix + ": " + e.what());
  }
  return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundClip::get(const std::function<std::string()>& who) {
  // Only success is remembered: an unknown name is looked up and logged again on the next call.
  if (!clip && !name.empty()) clip = findSoundClip(name, who());
  return clip;
}
