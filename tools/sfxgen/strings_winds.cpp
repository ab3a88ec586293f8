// The sustained and plucked voices: zither strings, bamboo flute, pads and glides.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/instruments.h"
#include "sfxgen/noise.h"
#include "sfxgen/phasor.h"

namespace sfxgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Sum of the first harmonics of a phase, weighted; the weights give the tone its colour.
template <std::size_t N>
double harmonics(double phase, const double (&weights)[N]) {
  double sum = 0;
  for (std::size_t k = 0; k < N; ++k) sum += weights[k] * std::sin(phase * static_cast<double>(k + 1));
  return sum;
}

}  // namespace

Signal pluckedString(int rate, double hz, double seconds, double brightness, std::uint32_t seed) {
  Signal out(framesOf(seconds, rate), 0);
  // One period of noise excites the string; a low-pass softens the pick, and subtracting a copy
  // delayed by a fraction of the period plucks it away from the bridge.
  const double period = rate / hz;
  const auto burst = static_cast<std::size_t>(period);
  Signal excitation(burst + 1, 0);
  Noise noise(seed);
  OnePoleLowPass pick(400 + 4000 * brightness, rate);
  double mean = 0;
  for (float& x : excitation) mean += (x = pick(noise.next()));
  mean /= static_cast<double>(excitation.size());
  const auto pickOffset = static_cast<std::size_t>(period * 0.13);
  // Lower strings ring longer; the per-period loss sets the sixty-decibel time.
  const double t60 = std::clamp(4.5 * std::sqrt(220 / hz), 1.2, 8.0) * (1.2 - 0.4 * brightness);
  const double loss = std::pow(10.0, -3 / (t60 * hz));
  const double delay = period - 0.5;  // the two-point average adds half a frame
  for (std::size_t i = 0; i < out.size(); ++i) {
    double x = 0;
    if (i < excitation.size()) {
      x = excitation[i] - mean;
      if (i >= pickOffset) x -= 0.7 * (excitation[i - pickOffset] - mean);
    }
    const double back = static_cast<double>(i) - delay;
    if (back >= 1) {
      const auto k = static_cast<std::size_t>(back);
      const double f = back - static_cast<double>(k);
      const double now = out[k] * (1 - f) + out[k + 1 < i ? k + 1 : k] * f;
      const double before = out[k - 1] * (1 - f) + out[k] * f;
      x += loss * 0.5 * (now + before);
    }
    out[i] = static_cast<float>(x);
  }
  // The body of the instrument takes the edge off the noise of the first period.
  OnePoleLowPass body(2000 + 7000 * brightness, rate);
  for (float& x : out) x = body(x);
  shape(out, rate, 0.001, kSustain, 0.03);
  // Rounding off the loudest moments of the strike lets the ringing string carry the note, rather
  // than the click of the pick.
  scaleToPeak(out);
  constexpr float kDrive = 2.5f;
  for (float& x : out) x = std::tanh(kDrive * x) / std::tanh(kDrive);
  return out;
}

Signal bambooFlute(int rate, double hz, double seconds, std::uint32_t seed) {
  static constexpr double kColour[] = {1.0, 0.28, 0.12, 0.04};
  Signal out(framesOf(seconds, rate), 0);
  Noise noise(seed);
  Biquad breath(Biquad::Shape::BandPass, hz * 1.5, 1.5, rate);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The player leans into the vibrato only once the note has settled.
    const double vibrato = 0.006 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, std::max(0.0, t - 0.25) / 0.4);
    phase += kTwoPi * hz * (1 + vibrato) / rate;
    const double chiff = 0.25 * std::exp(-t / 0.05);
    const double air = breath(noise.next()) * (0.12 + chiff);
    out[i] = static_cast<float>(harmonics(phase, kColour) * (0.9 + 0.1 * std::sin(kTwoPi * 0.7 * t)) + air);
  }
  shape(out, rate, 0.07, kSustain, std::min(0.15, seconds / 3));
  scaleToPeak(out);
  return out;
}

Signal softPad(int rate, double hz, double seconds, double brightness) {
  Signal out(framesOf(seconds, rate), 0);
  constexpr double kCents[] = {-7, 0, 6};
  const double tilt = 2 - brightness;
  std::vector<std::pair<Phasor, double>> partials;  // oscillator, level
  for (double cents : kCents) {
    const double f = hz * std::pow(2.0, cents / 1200);
    for (int k = 1; k <= 6 && f * k < rate * 0.45; ++k)
      partials.emplace_back(Phasor(f * k, rate, k * 0.7 + cents), std::pow(k, -tilt));
  }
  OnePoleLowPass soften(hz * (2 + 4 * brightness), rate);
  for (float& x : out) {
    double sum = 0;
    for (auto& [oscillator, level] : partials) sum += level * oscillator.next();
    x = soften(static_cast<float>(sum));
  }
  // A pad swells in and fades out slowly on both sides.
  const double swell = std::min(1.5, seconds / 3);
  shape(out, rate, swell, kSustain, swell);
  scaleToPeak(out);
  return out;
}

Signal glideTone(int rate, double fromHz, double toHz, double seconds) {
  static constexpr double kWarmth[] = {1.0, 0.3, 0.1};
  Signal out(framesOf(seconds, rate), 0);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(out.size());
    phase += kTwoPi * fromHz * std::pow(toHz / fromHz, progress) / rate;
    out[i] = static_cast<float>(harmonics(phase, kWarmth));
  }
  scaleToPeak(out);
  return out;
}

}  // namespace sfxgen
