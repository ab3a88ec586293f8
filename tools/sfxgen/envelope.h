#pragma once
// Amplitude shapes and pitch helpers shared by the instruments.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sfxgen/sound.h"

namespace sfxgen {

// A decay time constant so long that the level holds: for shapes that only rise and close.
inline constexpr double kSustain = 1e9;

// Rises smoothly over `attack` seconds, then decays exponentially with time constant `decay`.
inline double attackDecay(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) {
    const double s = std::sin(0.5 * std::numbers::pi * t / attack);
    return s * s;
  }
  return std::exp(-(t - attack) / decay);
}

// Multiplies the signal by attackDecay and closes its last `fadeOut` seconds to silence, so that a
// note never ends on a step.
inline void shape(Signal& s, int rate, double attack, double decay, double fadeOut = 0.02) {
  const auto fadeFrames = std::max<std::size_t>(1, static_cast<std::size_t>(fadeOut * rate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double gain = attackDecay(static_cast<double>(i) / rate, attack, decay);
    const std::size_t left = s.size() - i;
    if (left <= fadeFrames) gain *= static_cast<double>(left - 1) / static_cast<double>(fadeFrames);
    s[i] = static_cast<float>(s[i] * gain);
  }
}

inline std::size_t framesOf(double seconds, int rate) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate)));
}

// Scales the signal so that its largest magnitude is `peak`; silence stays silent.
inline void scaleToPeak(Signal& s, float peak = 1) {
  float largest = 0;
  for (float x : s) largest = std::max(largest, std::abs(x));
  if (largest > 0)
    for (float& x : s) x *= peak / largest;
}

// Equal temperament, A4 = MIDI note 69 = 440 Hz.
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

}  // namespace sfxgen
