#pragma once
// The instruments of the game's sound: each call renders one note, starting from silence and
// ending in silence, with a peak of about 1.
#include <cstdint>

#include "sfxgen/sound.h"

namespace sfxgen {

// A plucked silk or steel string (Karplus-Strong). `brightness` 0 is the dark zither, 1 a bright
// steel-string pluck.
Signal pluckedString(int rate, double hz, double seconds, double brightness, std::uint32_t seed);

// A bamboo flute: breathy sine with slow vibrato.
Signal bambooFlute(int rate, double hz, double seconds, std::uint32_t seed);

// A soft sustained chord tone of detuned harmonics; also the low drone.
Signal softPad(int rate, double hz, double seconds, double brightness);

// A struck bell or chime from additive partials; `ring` is the fundamental's decay time constant.
Signal bell(int rate, double hz, double seconds, double ring, double brightness);

// A gong: dense inharmonic partials whose upper ones bloom after the strike.
Signal gong(int rate, double hz, double seconds, std::uint32_t seed);

// The hollow tap of a wooden block.
Signal woodBlock(int rate, double hz, double seconds, std::uint32_t seed);

// A hand-struck frame drum; `slap` 0 is a soft centre stroke, 1 a sharp edge stroke.
Signal frameDrum(int rate, double hz, double seconds, double slap, std::uint32_t seed);

// White noise through a band-pass whose centre glides from `fromHz` to `toHz`, at full level;
// callers give it its envelope with shape().
Signal noiseSweep(int rate, double seconds, double fromHz, double toHz, double q, std::uint32_t seed);

// A warm tone gliding from `fromHz` to `toHz`, at full level; callers give it its envelope.
Signal glideTone(int rate, double fromHz, double toHz, double seconds);

}  // namespace sfxgen
