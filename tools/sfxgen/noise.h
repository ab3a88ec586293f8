#pragma once
// Seeded white noise, so that every build renders the same bytes.
#include <cstdint>

namespace sfxgen {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    if (state_ == 0) state_ = 1;
  }
  // Uniform in [0, 1).
  double uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
  }
  // Uniform in [-1, 1).
  float next() { return static_cast<float>(uniform() * 2 - 1); }

 private:
  std::uint32_t state_;
};

}  // namespace sfxgen
