/*
 * Runs sound through two recursive filters, one sample per call. Each output depends on the
 * samples before it, so a filter object serves one signal, fed in order. Tuning replaces the
 * coefficients but not that history.
 */
#include "sfxgen/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

OnePoleLowPass::OnePoleLowPass(double cutoffHz, int rate)
    : a_(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutoffHz / rate))) {}

float OnePoleLowPass::operator()(float x) {
  y_ += a_ * (x - y_);
  return y_;
}

Biquad::Biquad(Shape shape, double hz, double q, int rate) : shape_(shape), q_(q), rate_(rate) { tune(hz); }

// Coefficients after the well-known audio equaliser cookbook formulas.
void Biquad::tune(double hz) {
  // The clamp keeps the corner below half the rate: at 44100 Hz a request for 30000 Hz is tuned to
  // 19845 Hz, and zero or a negative one to 10 Hz.
  const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, rate_ * 0.45) / rate_;
  const double alpha = std::sin(w) / (2 * q_);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  switch (shape_) {
    case Shape::LowPass:
      b0_ = (1 - c) / 2 / a0;
      b1_ = (1 - c) / a0;
      b2_ = b0_;
      break;
    case Shape::HighPass:
      b0_ = (1 + c) / 2 / a0;
      b1_ = -(1 + c) / a0;
      b2_ = b0_;
      break;
    case Shape::BandPass:  // peak gain 1 at the centre
      b0_ = alpha / a0;
      b1_ = 0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace sfxgen
