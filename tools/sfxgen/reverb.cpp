/*
 * Feeds each sample to parallel combs, averages their delayed outputs and sends the average
 * through the all-passes in turn. The tail sounds only while the caller keeps calling, with zeros
 * once the input ends.
 */
#include "sfxgen/reverb.h"

#include <cmath>

namespace sfxgen {

namespace {

// Mutually prime delays in milliseconds, so that the echoes do not pile up on one pitch.
constexpr double kCombMs[] = {29.7, 37.1, 41.1, 43.7, 47.9};
constexpr double kAllpassMs[] = {5.0, 1.7};
constexpr float kAllpassFeedback = 0.6f;

std::size_t delayFrames(double ms, int rate) { return static_cast<std::size_t>(ms * rate / 1000); }

}  // namespace

Reverb::Reverb(int rate, double decaySeconds, double damping) : damping_(static_cast<float>(damping)) {
  for (double ms : kCombMs) {
    Line line;
    line.buffer.assign(delayFrames(ms, rate), 0);
    // Each trip round the line loses its share of the 60 dB: 29.7 ms with a two-second decay gives
    // 10^-0.04455, about 0.90.
    line.feedback = static_cast<float>(std::pow(10.0, -3 * ms / 1000 / decaySeconds));
    combs_.push_back(std::move(line));
  }
  for (double ms : kAllpassMs) {
    Line line;
    line.buffer.assign(delayFrames(ms, rate), 0);
    line.feedback = kAllpassFeedback;
    allpasses_.push_back(std::move(line));
  }
}

float Reverb::operator()(float x) {
  float sum = 0;
  for (Line& c : combs_) {
    const float out = c.buffer[c.at];
    // Damping 0 passes the echo unchanged; nearer 1, low follows it more slowly and the highs fade
    // sooner.
    c.low = out + damping_ * (c.low - out);
    c.buffer[c.at] = x + c.feedback * c.low;
    c.at = (c.at + 1) % c.buffer.size();
    sum += out;
  }
  float y = sum / static_cast<float>(combs_.size());
  for (Line& a : allpasses_) {
    const float delayed = a.buffer[a.at];
    const float in = y + a.feedback * delayed;
    a.buffer[a.at] = in;
    a.at = (a.at + 1) % a.buffer.size();
    y = delayed - a.feedback * in;
  }
  return y;
}

}  // namespace sfxgen
