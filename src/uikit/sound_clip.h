#pragma once
// A sound a behaviour plays: a clip given by code, or a clip name from a template, looked up
// through the sound packs (engine::AudioSource::clipResolver) the first time it is needed.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

// The clip of that name, or null with an error naming the clip and `who` asked for it.
std::shared_ptr<const engine::AudioClip> findSoundClip(std::string_view name, std::string_view who);

struct SoundClip {
  std::shared_ptr<const engine::AudioClip> clip;
  std::string name;  // looked up when `clip` is not set

  // The clip, looked up by name once; null (logged) when the name is unknown, null without a log
  // when there is neither clip nor name.
  std::shared_ptr<const engine::AudioClip> get(std::string_view who);
};
