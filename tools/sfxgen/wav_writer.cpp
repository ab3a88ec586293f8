/*
 * Turns a Sound into the bytes of a WAV file in memory and puts such bytes on disk. The sizes are
 * worked out before anything is appended, because the header states them ahead of the samples.
 * Encoding and writing are separate steps, so bytes that are already encoded can go straight to
 * writeSoundFile.
 */
#include "sfxgen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace sfxgen {

namespace {

class ByteSink {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}
  void text(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
  // Low byte first, as RIFF requires, whatever the host's byte order: 0x1234 goes out as 34 12.
  void u16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

std::int16_t toPcm(float sample) {
  // Clipping before scaling keeps the product within 16 bits: 1.0 gives 32767, -1.0 gives -32767,
  // and 0.5 gives 16383.5, which lround takes to 16384.
  const float clipped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
  constexpr std::uint16_t kBytesPerSample = 2;
  const auto channels = static_cast<std::uint16_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.rate);
  const auto dataBytes = static_cast<std::uint32_t>(sound.frames() * channels * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  ByteSink out(bytes);
  out.text("RIFF");
  // The RIFF size leaves out its own field and the tag before it, so the 44 header bytes count as
  // 36.
  out.u32(36 + dataBytes);
  out.text("WAVEfmt ");
  out.u32(16);  // size of the format chunk
  out.u16(1);   // integer PCM
  out.u16(channels);
  out.u32(rate);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  out.u32(rate * channels * kBytesPerSample);
  out.u16(static_cast<std::uint16_t>(channels * kBytesPerSample));
  out.u16(16);  // bits per sample
  out.text("data");
  out.u32(dataBytes);
  for (std::size_t i = 0; i < sound.frames() * channels; ++i)
    out.u16(static_cast<std::uint16_t>(toPcm(sound.samples[i])));
  return bytes;
}

void writeWav(const std::filesystem::path& file, const Sound& sound) { writeSoundFile(file, encodeWav(sound)); }

void writeSoundFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a failure that shows up only then is still caught by the check
  // below. A failed open ends there too, since the stream stays in its failed state.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace sfxgen
