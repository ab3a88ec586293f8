#pragma once
// A sound decoded for the mixer from WAV or OGG bytes, converted once to the mixer's output format.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  std::shared_ptr<Mix_Chunk> samples;
  double length = 0;  // seconds
};

// Throws std::runtime_error "<name>: <reason>" when the bytes are not a sound the mixer reads.
std::shared_ptr<AudioClip> decodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace engine
