#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  std::string prefsPath;  // empty: the user's data folder (or CLOUDPEAK_PREFS)
  std::string dataDir;    // empty: StreamingAssets next to the program (or CLOUDPEAK_DATA_DIR)
  std::optional<int> seed;
  std::optional<int> lanID;         // --lang: 0 zh-CN, 1 zh-TW, 2 en
  int frames = 120;                 // headless: frames to run before leaving
  std::string screenshotDir;        // set: headless tour writing one PNG per screen state
  std::string aiDryRun;             // set: walks this AI graph on a timer in dry-run mode, logging its lines
  std::optional<int> autoplayRuns;  // --autoplay N: plays N runs headless and prints their figures
  std::optional<int> fightGroup;    // --fight GROUP: straight into the first fight of that battle map group
  std::optional<int> role;          // --role: the role of the autoplayed runs or of the fight
  std::string policy = "greedy";    // --policy: greedy or random
  int width = 1600, height = 900;
  bool sizeGiven = false;  // --size: the window keeps exactly that size
  bool help = false;
};

// Throws std::invalid_argument naming the bad switch.
CommandLine parseCommandLine(const std::vector<std::string>& args);
const char* usage();

// The preference store the run opens: --prefs; else an in-memory store for the simulator, the
// screenshot tour (which plays fights and switches languages) and the --fight shortcut (whose run
// is no run of the player's), so they never touch the player's own; else the default. The default folder is looked up, and made, only when it is used.
std::string prefsStorePath(const CommandLine& cl);

}  // namespace app
