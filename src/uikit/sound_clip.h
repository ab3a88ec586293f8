#pragma once
// A sound a behaviour plays: a clip given by code, or a clip name from a template, looked up
// through the sound packs (engine::AudioSource::clipResolver) the first time it is needed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

// The clip of that name, or null with an error naming the clip and `who` asked for it.
std::shared_ptr<const engine::AudioClip> findSoundClip(std::string_view name, std::string_view who);

struct SoundClip {
  std::shared_ptr<const engine::AudioClip> clip;
  std::string name;  // looked up when `clip` is not set

  // The clip, looked up by name once; null (logged, naming `who()`) when the name is unknown, null
  // without a log when there is neither clip nor name. `who` is only asked when a lookup happens:
  // sounds are asked for every time an object shows, and naming its path walks the scene.
  std::shared_ptr<const engine::AudioClip> get(const std::function<std::string()>& who);
};
