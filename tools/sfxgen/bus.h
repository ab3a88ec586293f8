#pragma once
// The mono mixing bus a recipe renders its notes into. A looping bus is circular: what rings past
// its end continues from its start, and effects run over it as if it played forever, so that the
// loop point cannot be heard.
#include <cstddef>

#include "sfxgen/sound.h"

namespace sfxgen {

class Bus {
 public:
  Bus(int rate, double seconds, bool loops);

  int rate() const { return rate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }

  // Adds `note` times `gain` from `at` seconds on; past the end it wraps on a looping bus and is
  // cut off on a plain one.
  void mix(double at, const Signal& note, float gain = 1);

  // Runs `effect` (float(float), with state) over every sample in place. On a looping bus it runs
  // over the loop twice and keeps the second pass, whose state has come round from the end.
  template <class Effect>
  void process(Effect effect) {
    if (loops_)
      for (float x : samples_) effect(x);
    for (float& x : samples_) x = effect(x);
  }

  // Adds a reverb of the dry sound, `wet` times its level.
  void addReverb(double decaySeconds, double damping, float wet);

  // The finished sound: freed of its inaudible lowest band, scaled to the given peak; a plain bus
  // also fades its last moments to silence.
  Sound finish(double peakDb) &&;

 private:
  int rate_;
  bool loops_;
  Signal samples_;
};

}  // namespace sfxgen
