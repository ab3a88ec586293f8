// The struck voices: bells, gongs, wooden blocks and drums, plus the filtered noise of paper and air.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/phasor.h"

namespace sfxgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Partial {
  double ratio;  // to the fundamental
  double level;
  double decay;  // time constant relative to the note's ring
  double bloom;  // seconds for the partial to swell in after the strike; 0: at once
};

// Adds decaying sine partials of `hz`, leaving out those above the band the rate can hold.
template <std::size_t N>
void addPartials(Signal& out, int rate, double hz, double ring, const Partial (&partials)[N], double tilt) {
  for (const Partial& partial : partials) {
    const double f = hz * partial.ratio;
    if (f >= rate * 0.45) continue;
    // The tilt darkens the partials above the fundamental only; neighbouring partials start in
    // phase, so that their slow beating begins at full strength.
    const double level = partial.level * std::pow(std::max(1.0, partial.ratio), -tilt);
    const double decay = ring * partial.decay;
    Phasor oscillator(f, rate, std::round(partial.ratio * 8) * 0.7);
    const double fall = std::exp(-1.0 / (decay * rate));
    const double rise = partial.bloom > 0 ? std::exp(-1.0 / (partial.bloom * rate)) : 0;
    double amplitude = level;
    double unswelled = 1;  // the share of the partial still to bloom; without bloom, none after the first frame
    for (float& x : out) {
      x += static_cast<float>(amplitude * (1 - unswelled) * oscillator.next());
      amplitude *= fall;
      unswelled *= rise;
    }
  }
}

// A short band of noise: the mallet, stick or hand meeting the instrument.
void addStrike(Signal& out, int rate, double hz, double seconds, double level, std::uint32_t seed) {
  Noise noise(seed);
  Biquad band(Biquad::Shape::BandPass, hz, 0.8, rate);
  const std::size_t n = std::min(out.size(), framesOf(seconds * 6, rate));
  for (std::size_t i = 0; i < n; ++i)
    out[i] += static_cast<float>(level * band(noise.next()) * std::exp(-static_cast<double>(i) / rate / seconds));
}

}  // namespace

Signal bell(int rate, double hz, double seconds, double ring, double brightness) {
  // Hum, fundamental, minor third, fifth, octave and the higher, quicker inharmonic partials; the
  // slightly detuned pair beats slowly, as cast bronze does.
  static constexpr Partial kBell[] = {
      {0.5, 0.3, 1.6, 0},  {1.0, 1.0, 1.0, 0},    {1.003, 0.4, 0.9, 0}, {1.19, 0.45, 0.7, 0}, {1.5, 0.3, 0.55, 0},
      {2.0, 0.5, 0.45, 0}, {2.52, 0.22, 0.35, 0}, {3.01, 0.2, 0.28, 0}, {4.17, 0.1, 0.2, 0},  {5.43, 0.07, 0.15, 0},
  };
  Signal out(framesOf(seconds, rate), 0);
  addPartials(out, rate, hz, ring, kBell, 1.2 - brightness);
  addStrike(out, rate, hz * 4, 0.002, 0.3 * brightness, static_cast<std::uint32_t>(hz));
  shape(out, rate, 0.0015, kSustain, std::min(0.05, seconds / 4));
  scaleToPeak(out);
  return out;
}

Signal gong(int rate, double hz, double seconds, std::uint32_t seed) {
  static constexpr Partial kGong[] = {
      {1.0, 1.0, 1.0, 0},      {1.47, 0.6, 0.8, 0.05}, {1.87, 0.5, 0.7, 0.1},  {2.33, 0.45, 0.6, 0.2},
      {2.81, 0.4, 0.5, 0.3},   {3.42, 0.3, 0.45, 0.4}, {4.1, 0.25, 0.35, 0.5}, {4.93, 0.2, 0.3, 0.6},
      {5.61, 0.15, 0.25, 0.7}, {6.7, 0.1, 0.2, 0.8},
  };
  Signal out(framesOf(seconds, rate), 0);
  addPartials(out, rate, hz, seconds * 0.3, kGong, 0.3);
  addStrike(out, rate, hz * 2, 0.02, 0.8, seed);
  shape(out, rate, 0.004, kSustain, std::min(0.2, seconds / 4));
  scaleToPeak(out);
  return out;
}

Signal woodBlock(int rate, double hz, double seconds, std::uint32_t seed) {
  static constexpr Partial kBlock[] = {{1.0, 1.0, 1.0, 0}, {2.76, 0.45, 0.5, 0}, {5.4, 0.15, 0.3, 0}};
  Signal out(framesOf(seconds, rate), 0);
  addPartials(out, rate, hz, 0.045, kBlock, 0);
  addStrike(out, rate, hz * 3, 0.003, 0.6, seed);
  shape(out, rate, 0.0005, kSustain, std::min(0.02, seconds / 4));
  scaleToPeak(out);
  return out;
}

Signal frameDrum(int rate, double hz, double seconds, double slap, std::uint32_t seed) {
  Signal out(framesOf(seconds, rate), 0);
  // The skin sounds sharp at the strike and settles to its pitch; a second mode adds the wood.
  double phase = 0, overtone = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = hz * (1 + 0.7 * std::exp(-t / 0.025));
    phase += kTwoPi * f / rate;
    overtone += kTwoPi * f * 1.59 / rate;
    out[i] =
        static_cast<float>(std::sin(phase) * std::exp(-t / 0.22) + 0.35 * std::sin(overtone) * std::exp(-t / 0.08));
  }
  addStrike(out, rate, 900 + 1800 * slap, 0.012 + 0.01 * slap, 0.25 + 0.9 * slap, seed);
  shape(out, rate, 0.0008, kSustain, std::min(0.03, seconds / 4));
  scaleToPeak(out);
  return out;
}

Signal noiseSweep(int rate, double seconds, double fromHz, double toHz, double q, std::uint32_t seed) {
  Signal out(framesOf(seconds, rate), 0);
  Noise noise(seed);
  Biquad band(Biquad::Shape::BandPass, fromHz, q, rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 32 == 0)
      band.tune(fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / static_cast<double>(out.size())));
    out[i] = band(noise.next());
  }
  scaleToPeak(out);
  return out;
}

}  // namespace sfxgen
