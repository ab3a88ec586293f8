/*
 * Each function binds a sample rate and any tone setting into a closure, leaving pitch, length and
 * seed to be given per note. Captures are by value, so a voice stays valid after its maker
 * returns.
 */
#pragma once
// The instruments as voices the music plays notes on.
#include <cstdint>

#include "sfxgen/instruments.h"
#include "sfxgen/music.h"

namespace sfxgen {

inline Voice zither(int rate, double brightness) {
  return
      [=](double hz, double seconds, std::uint32_t seed) { return pluckedString(rate, hz, seconds, brightness, seed); };
}

inline Voice flute(int rate) {
  return [=](double hz, double seconds, std::uint32_t seed) { return bambooFlute(rate, hz, seconds, seed); };
}

// The seed is ignored, so it cannot vary this voice.
inline Voice pad(int rate, double brightness) {
  return [=](double hz, double seconds, std::uint32_t) { return softPad(rate, hz, seconds, brightness); };
}

inline Voice temple(int rate, double ring) {
  return [=](double hz, double seconds, std::uint32_t) { return bell(rate, hz, seconds, ring, 0.3); };
}

}  // namespace sfxgen
