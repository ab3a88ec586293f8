#pragma once
// The program-wide sound mixer, opened on first use and kept until the program ends. Headless runs
// and machines without a sound device play through SDL's silent "dummy" driver, so sound never
// stops the game: everything works, nobody hears it.
#include <string>
#include <vector>

namespace engine {

class AudioSystem {
 public:
  static AudioSystem& instance();

  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // False only when not even the silent driver opened; then nothing plays and clips cannot decode.
  bool available() const { return available_; }
  // The output goes nowhere (headless run or no sound device).
  bool silent() const { return driver_ == "dummy"; }
  const std::string& driver() const { return driver_; }
  // Bytes of mixed sound per second of playing, in the mixer's output format.
  int bytesPerSecond() const { return bytesPerSecond_; }

  // A mixer channel for one caller's sole use, preferring channels whose last sound has died out;
  // -1 when the mixer is unavailable.
  int acquireChannel();
  // Gives the channel back; with `halt` its sound stops, otherwise it rings out.
  void releaseChannel(int channel, bool halt);

 private:
  AudioSystem();
  ~AudioSystem();
  bool open(bool silentDriver);

  bool available_ = false;
  std::string driver_;
  int bytesPerSecond_ = 0;
  std::vector<bool> taken_;
};

}  // namespace engine
