/*
 * Holds one channel number from AudioSystem and passes play, volume and pause calls on to
 * SDL_mixer. An index_ of -1 means no channel is held, and then those calls do nothing, so callers
 * work unchanged without a mixer. Moving hands the number over and leaves -1 behind, so a channel
 * is given back once.
 */
#include "platform/audio/mixer_channel.h"

#include <cmath>
#include <utility>

#include "platform/audio/audio_system.h"
#include "platform/math.h"

namespace engine {

MixerChannel::MixerChannel() : index_(AudioSystem::instance().acquireChannel()) {}

MixerChannel::~MixerChannel() { release(true); }

MixerChannel::MixerChannel(MixerChannel&& other) noexcept : index_(std::exchange(other.index_, -1)) {}

MixerChannel& MixerChannel::operator=(MixerChannel&& other) noexcept {
  if (this != &other) {
    release(true);
    index_ = std::exchange(other.index_, -1);
  }
  return *this;
}

void MixerChannel::release(bool halt) {
  if (index_ >= 0) AudioSystem::instance().releaseChannel(index_, halt);
  index_ = -1;
}

void MixerChannel::play(const AudioClip& clip, bool loop) {
  // A loop count of -1 repeats until halted; 0 plays once.
  if (index_ >= 0 && clip.samples) Mix_PlayChannel(index_, clip.samples.get(), loop ? -1 : 0);
}

void MixerChannel::setVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
  if (index_ >= 0) Mix_Volume(index_, static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME)));
}

void MixerChannel::pause() {
  if (index_ >= 0) Mix_Pause(index_);
}

void MixerChannel::resume() {
  if (index_ >= 0) Mix_Resume(index_);
}

void MixerChannel::ringOut() { release(false); }

}  // namespace engine
