#include "platform/audio/audio_clip.h"

#include <memory>
#include <stdexcept>

#include "platform/audio/audio_system.h"

namespace engine {

std::shared_ptr<AudioClip> decodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes) {
  const AudioSystem& audio = AudioSystem::instance();
  if (!audio.available()) throw std::runtime_error(name + ": cannot decode, the sound mixer is unavailable");
  // The reader stays ours: the mixer leaves it open on some of its failures even when told to close it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> rw(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw.get(), 0) : nullptr;
  if (!chunk) throw std::runtime_error(name + ": not a sound (" + Mix_GetError() + ")");
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
  clip->length = static_cast<double>(chunk->alen) / audio.bytesPerSecond();
  return clip;
}

}  // namespace engine
