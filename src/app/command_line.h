#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = true;   // until the window layer lands, the game boots headless
  std::string prefsPath;  // empty: the user's data folder (or CLOUDPEAK_PREFS)
  std::optional<int> seed;
  int frames = 120;  // headless: frames to run after the boot
  bool help = false;
};

// Throws std::invalid_argument naming the bad switch.
CommandLine parseCommandLine(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
