/*
 * Turns interleaved float samples into Ogg Vorbis bytes in memory. One stream object carries the
 * encoder's state through the run: headers first, then the samples in blocks, then an empty feed
 * that ends the stream. A feed may yield no packets or several, since the encoder buffers samples;
 * finished pages are appended to the caller's vector.
 */
#include "sfxgen/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sfxgen {

namespace {

constexpr float kQuality = 0.4f;
constexpr int kSerial = 1;          // a fixed stream number keeps the bytes repeatable
constexpr int kFramesPerFeed = 4096;

// The encoder's state, freed in the reverse order of its making.
class VorbisStream {
 public:
  explicit VorbisStream(const Sound& sound) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, sound.channels, sound.rate, kQuality) != 0) {
      // The destructor does not run when the constructor throws, so the info is cleared by hand
      // here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("ogg: the encoder takes no " + std::to_string(sound.channels) + " channels at " +
                               std::to_string(sound.rate) + " Hz");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
  }
  ~VorbisStream() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The library structs point to one another, dsp_ to info_ and block_ to dsp_, so a copy would
  // refer to the original's memory and free it twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  void writeHeaders(std::vector<std::uint8_t>& out) {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    for (ogg_packet* p : {&header, &comments, &codebooks}) ogg_stream_packetin(&stream_, p);
    // Flushing closes a page even when it is not full, so that audio starts on a fresh page, as
    // Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) append(page, out);
  }
  // Hands frames [from, from + count) to the encoder; a count of 0 ends the stream.
  void feed(const Sound& sound, std::size_t from, int count, std::vector<std::uint8_t>& out) {
    if (count > 0) {
      float** channels = vorbis_analysis_buffer(&dsp_, count);
      const auto width = static_cast<std::size_t>(sound.channels);
      // The encoder wants one array per channel: in stereo, frame 10 comes from samples 20 and 21.
      for (int i = 0; i < count; ++i)
        for (std::size_t c = 0; c < width; ++c)
          channels[c][i] = std::clamp(sound.samples[(from + static_cast<std::size_t>(i)) * width + c], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&dsp_, count);
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) append(page, out);
      }
    }
    if (count == 0)
      while (ogg_stream_flush(&stream_, &page) != 0) append(page, out);
  }

 private:
  static void append(const ogg_page& page, std::vector<std::uint8_t>& out) {
    // The page points into the stream's own memory, which later calls reuse, so its bytes are
    // copied at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

std::vector<std::uint8_t> encodeOgg(const Sound& sound) {
  VorbisStream stream(sound);
  std::vector<std::uint8_t> bytes;
  stream.writeHeaders(bytes);
  // 10000 frames go in as 4096, 4096 and 1808; an empty sound skips the loop but still gets
  // headers and an ending.
  for (std::size_t at = 0; at < sound.frames(); at += kFramesPerFeed)
    stream.feed(sound, at, static_cast<int>(std::min<std::size_t>(kFramesPerFeed, sound.frames() - at)), bytes);
  stream.feed(sound, sound.frames(), 0, bytes);
  return bytes;
}

}  // namespace sfxgen
