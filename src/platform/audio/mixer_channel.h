#pragma once
// One mixer channel held by one sound for as long as it plays; the channel goes back to the mixer
// when the holder is destroyed.
#include "platform/audio/audio_clip.h"

namespace engine {

class MixerChannel {
 public:
  MixerChannel();  // takes a channel, or none (-1) when the mixer is unavailable
  ~MixerChannel();
  MixerChannel(MixerChannel&& other) noexcept;
  MixerChannel& operator=(MixerChannel&& other) noexcept;
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;

  int index() const { return index_; }
  void play(const AudioClip& clip, bool loop);
  void setVolume(float volume);  // 0..1
  void pause();
  void resume();
  // Gives the channel back without stopping it, so the last of its sound still plays out.
  void ringOut();

 private:
  void release(bool halt);
  int index_;
};

}  // namespace engine
