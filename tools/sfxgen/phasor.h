#pragma once
// A sine oscillator of fixed frequency by rotating a unit vector, much cheaper than calling sin()
// for every sample of the long additive notes.
#include <cmath>
#include <numbers>

namespace sfxgen {

class Phasor {
 public:
  Phasor(double hz, int rate, double phase)
      : re_(std::cos(phase)),
        im_(std::sin(phase)),
        stepRe_(std::cos(2 * std::numbers::pi * hz / rate)),
        stepIm_(std::sin(2 * std::numbers::pi * hz / rate)) {}

  // The sine of the current phase; then advances one sample.
  double next() {
    const double out = im_;
    const double re = re_ * stepRe_ - im_ * stepIm_;
    im_ = re_ * stepIm_ + im_ * stepRe_;
    re_ = re;
    // Rounding would slowly change the amplitude: pull the vector back onto the unit circle.
    if (++count_ % 4096 == 0) {
      const double length = std::hypot(re_, im_);
      re_ /= length;
      im_ /= length;
    }
    return out;
  }

 private:
  double re_, im_;
  double stepRe_, stepIm_;
  unsigned count_ = 0;
};

}  // namespace sfxgen
