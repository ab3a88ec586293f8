#pragma once
// Test sounds made in code: a sine tone as the bytes of a 16-bit mono PCM WAV file.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace media_test {

inline std::vector<std::uint8_t> sineWav(double seconds, double hertz = 440, int rate = 22050) {
  std::vector<std::uint8_t> out;
  auto text = [&out](std::string_view s) { out.insert(out.end(), s.begin(), s.end()); };
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t dataBytes = frames * 2;
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);   // bytes per frame
  u16(16);  // bits per sample
  text("data");
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double s = std::sin(2 * 3.14159265358979 * hertz * i / rate);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 12000)));
  }
  return out;
}

}  // namespace media_test
