#pragma once
// The gentle filters that shape tones and noise: a one-pole low-pass and a retunable biquad.

namespace sfxgen {

class OnePoleLowPass {
 public:
  OnePoleLowPass(double cutoffHz, int rate);
  float operator()(float x);

 private:
  float a_;
  float y_ = 0;
};

class Biquad {
 public:
  enum class Shape { LowPass, HighPass, BandPass };
  Biquad(Shape shape, double hz, double q, int rate);
  // Moves the corner (or centre) frequency and keeps the filter's state, for sweeps.
  void tune(double hz);
  float operator()(float x);

 private:
  Shape shape_;
  double q_;
  int rate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace sfxgen
