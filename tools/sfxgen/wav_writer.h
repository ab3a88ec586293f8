#pragma once
// Writes sounds as RIFF WAV files of 16-bit PCM, the format the game's packs take as audio clips.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "sfxgen/sound.h"

namespace sfxgen {

// Samples are clipped to [-1, 1] and rounded to the nearest 16-bit step.
std::vector<std::uint8_t> encodeWav(const Sound& sound);

// Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& file, const Sound& sound);
// Writes encoded bytes; throws like writeWav.
void writeSoundFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace sfxgen
