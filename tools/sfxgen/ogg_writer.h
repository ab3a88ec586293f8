#pragma once
// Encodes sounds as Ogg Vorbis, for the long pieces (music) whose PCM would fill the packs; the game's
// mixer decodes them. Encoding is repeatable: the same sound gives the same bytes.
#include <cstdint>
#include <vector>

#include "sfxgen/sound.h"

namespace sfxgen {

// Variable bit rate at Vorbis quality 0.4 (about 128 kbit/s for stereo at 44.1 kHz). Throws
// std::runtime_error when the encoder refuses the sound's format.
std::vector<std::uint8_t> encodeOgg(const Sound& sound);

}  // namespace sfxgen
