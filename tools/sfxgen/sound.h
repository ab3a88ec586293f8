#pragma once
// A rendered sound as the tool hands it to the WAV writer.
#include <cstddef>
#include <vector>

namespace sfxgen {

// One channel of samples, nominally within [-1, 1].
using Signal = std::vector<float>;

struct Sound {
  int rate = 44100;  // frames per second
  int channels = 1;
  std::vector<float> samples;  // interleaved by frame
  bool loops = false;          // the last frame leads straight back into the first

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / rate; }
};

}  // namespace sfxgen
