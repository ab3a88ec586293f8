/*
 * Adds notes into one buffer of fixed length, lets effects rewrite it in place, then levels it and
 * moves it out as a Sound. Notes must be mixed before addReverb, since one added later stays dry.
 * finish empties the bus, so it comes last.
 */
#include "sfxgen/bus.h"

#include <algorithm>
#include <cmath>

#include "sfxgen/envelope.h"
#include "sfxgen/filters.h"
#include "sfxgen/reverb.h"

namespace sfxgen {

Bus::Bus(int rate, double seconds, bool loops) : rate_(rate), loops_(loops), samples_(framesOf(seconds, rate), 0) {}

void Bus::mix(double at, const Signal& note, float gain) {
  const std::size_t length = samples_.size();
  if (length == 0) return;
  std::size_t i = framesOf(at, rate_);
  if (loops_) i %= length;
  for (float x : note) {
    if (i >= length) {
      if (!loops_) return;
      i = 0;
    }
    samples_[i++] += x * gain;
  }
}

void Bus::addReverb(double decaySeconds, double damping, float wet) {
  // The lambda owns the reverb and is mutable because the reverb's state must carry from sample to
  // sample.
  process([hall = Reverb(rate_, decaySeconds, damping), wet](float x) mutable { return x + wet * hall(x); });
}

Sound Bus::finish(double peakDb) && {
  // Below the lowest note nothing is heard, but an offset there would eat headroom and thump when
  // a clip starts.
  process(Biquad(Biquad::Shape::HighPass, 20, 0.7, rate_));
  if (!loops_) shape(samples_, rate_, 0, kSustain, 0.01);
  float peak = 0;
  for (float x : samples_) peak = std::max(peak, std::abs(x));
  if (peak > 0) {
    // With peakDb -6 and a peak of 2, the gain is 0.501 / 2, about 0.25.
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
    for (float& x : samples_) x *= gain;
  }
  return Sound{rate_, 1, std::move(samples_), loops_};
}

}  // namespace sfxgen
