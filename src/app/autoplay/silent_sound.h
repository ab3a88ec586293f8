#pragma once
// Simulated runs are not heard: while a SilentSound lives, every clip a sound source asks for is a
// silent one of that name, so no music or effect is decoded (decoding the music of each fight costs
// more than playing the fight). The sources themselves run as usual.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace app::autoplay {

class SilentSound {
 public:
  SilentSound() : previous_(engine::AudioSource::clipResolver) {
    engine::AudioSource::clipResolver = [](std::string_view name) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = std::string(name);
      return std::shared_ptr<const engine::AudioClip>(std::move(clip));
    };
  }
  ~SilentSound() { engine::AudioSource::clipResolver = previous_; }
  SilentSound(const SilentSound&) = delete;
  SilentSound& operator=(const SilentSound&) = delete;

 private:
  engine::AudioSource::ClipResolver previous_;
};

}  // namespace app::autoplay
