#pragma once
// A small hall: parallel damped comb filters into a chain of all-pass filters. It returns the wet
// signal only; callers mix it with the dry one.
#include <vector>

namespace sfxgen {

class Reverb {
 public:
  // `decaySeconds`: time for the tail to fall by 60 dB; `damping` in [0, 1): how much faster the highs die.
  Reverb(int rate, double decaySeconds, double damping);
  float operator()(float x);

 private:
  struct Line {
    std::vector<float> buffer;
    std::size_t at = 0;
    float feedback = 0;
    float low = 0;  // the comb's damping filter state
  };
  std::vector<Line> combs_;
  std::vector<Line> allpasses_;
  float damping_;
};

}  // namespace sfxgen
