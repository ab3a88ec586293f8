#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/app.h"
#include "platform/log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixerChannels = 16;

bool runningHeadless() {
  try {
    return App::current().headless();
  } catch (const std::logic_error&) {
    return false;  // no app yet: a real run is starting
  }
}

// SDL_mixer stores a channel's pause moment as SDL_GetTicks() and reads 0 as "not paused", so a pause in
// SDL's first millisecond would be lost. The mixer is never used before that clock has moved.
void waitForTheMillisecondClock() {
  while (SDL_GetTicks() == 0) SDL_Delay(1);
}

}  // namespace

AudioSystem& AudioSystem::instance() {
  static AudioSystem system;
  return system;
}

AudioSystem::AudioSystem() {
  waitForTheMillisecondClock();
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::error(std::string("sound: no OGG decoder: ") + Mix_GetError());
  if (!runningHeadless() && open(false)) return;
  if (open(true)) return;
  Log::error(std::string("sound: no audio output at all, the game stays silent: ") + Mix_GetError());
}

// The system ends with the program. Everything stops sounding, but the device is left for the
// program's end to free: closing it would wait for the audio thread to wake from its sleep (about
// a buffer's length, every exit).
AudioSystem::~AudioSystem() {
  if (!available_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

bool AudioSystem::open(bool silentDriver) {
  // The driver is chosen while the audio subsystem starts, so the hint is needed only around the
  // open call.
  if (silentDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0;
  if (silentDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!opened) {
    // A failed open can leave the audio subsystem running on its driver; shutting it down lets the
    // next attempt choose again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Uses what the mixer really opened: 44100 Hz, 2 channels and 16 bits would give 44100 * 2 * 2 =
  // 176400.
  bytesPerSecond_ = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  driver_ = SDL_GetCurrentAudioDriver();
  available_ = true;
  taken_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialMixerChannels)), false);
  Log::info("sound: mixer open on the '" + driver_ + "' driver");
  return true;
}

int AudioSystem::acquireChannel() {
  if (!available_) return -1;
  int chosen = -1;
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    if (taken_[i]) continue;
    if (chosen < 0) chosen = static_cast<int>(i);
    if (Mix_Playing(static_cast<int>(i)) == 0) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  // Every channel is lent out, so the mixer doubles: with 16 taken it grows to 32 and channel 16
  // is handed out.
  if (chosen < 0) {
    chosen = static_cast<int>(taken_.size());
    taken_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(taken_.size()) * 2)), false);
  }
  // The chosen channel may still be ringing out from its last holder.
  Mix_HaltChannel(chosen);
  taken_[static_cast<std::size_t>(chosen)] = true;
  return chosen;
}

void AudioSystem::releaseChannel(int channel, bool halt) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= taken_.size()) return;
  if (halt) Mix_HaltChannel(channel);
  taken_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace engine
