#include "platform/audio/audio_clip.h"

#include <stdexcept>

#include "platform/audio/audio_system.h"

namespace engine {

std::shared_ptr<AudioClip> decodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes) {
  const AudioSystem& audio = AudioSystem::instance();
  if (!audio.available()) throw std::runtime_error(name + ": cannot decode, the sound mixer is unavailable");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) throw std::runtime_error(name + ": not a sound (" + Mix_GetError() + ")");
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
  clip->length = static_cast<double>(chunk->alen) / audio.bytesPerSecond();
  return clip;
}

}  // namespace engine
