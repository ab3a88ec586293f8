/*
 * Turns the argument list into a CommandLine and picks the preference store that goes with it.
 * Each switch is checked by itself as it is read; rules between switches are checked after the
 * loop, so their order on the line does not matter. Bad input ends parsing with
 * std::invalid_argument, whose message names the switch. A switch given twice keeps its last
 * value.
 */
#include "app/command_line.h"

#include <stdexcept>

#include "platform/user_data_path.h"

namespace app {

namespace {
// The largest display the game draws for (8K UHD); a bigger window or screenshot fits no screen.
constexpr int kLargestWidth = 7680, kLargestHeight = 4320;

// The whole text has to be the number: for "12ab" stoi stops after 2 of 4 characters, which is
// refused. A number too large for int makes stoi throw and ends in the same error. Negative
// numbers pass, so callers check their own range.
int toInt(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The empty text needs its own test, because its size of 0 equals the 0 characters used.
  if (used != text.size() || text.empty())
    throw std::invalid_argument(flag + " needs a whole number, got '" + text + "'");
  return value;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it as a switch. Whatever comes next is
    // taken, dashes included, which lets "--seed -5" work.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless")
      cl.headless = true;
    else if (a == "--prefs")
      cl.prefsPath = value();
    else if (a == "--data-dir")
      cl.dataDir = value();
    else if (a == "--lang") {
      const std::string lang = value();
      if (lang == "zh-CN")
        cl.lanID = 0;
      else if (lang == "zh-TW")
        cl.lanID = 1;
      else if (lang == "en")
        cl.lanID = 2;
      else
        throw std::invalid_argument("--lang needs zh-CN, zh-TW or en, got '" + lang + "'");
    } else if (a == "--seed")
      cl.seed = toInt(a, value());
    else if (a == "--frames") {
      const std::string& text = value();
      cl.frames = toInt(a, text);
      if (cl.frames < 1) throw std::invalid_argument("--frames needs at least 1 frame, got '" + text + "'");
    }
    else if (a == "--screenshot-tour") {
      // The tour implies a headless game, as --autoplay does, so --headless need not be given with
      // it.
      cl.screenshotDir = value();
      cl.headless = true;
    } else if (a == "--autoplay") {
      cl.autoplayRuns = toInt(a, value());
      if (*cl.autoplayRuns < 1) throw std::invalid_argument("--autoplay needs at least 1 run");
      cl.headless = true;
    } else if (a == "--fight")
      cl.fightGroup = toInt(a, value());
    else if (a == "--role")
      cl.role = toInt(a, value());
    else if (a == "--policy") {
      cl.policy = value();
      if (cl.policy != "greedy" && cl.policy != "random")
        throw std::invalid_argument("--policy needs greedy or random, got '" + cl.policy + "'");
    } else if (a == "--ai-dry-run")
      cl.aiDryRun = value();
    else if (a == "--size") {
      const std::string size = value();
      // Splits at the first x: "1280x720" gives 1280 and 720. In "1280x720x2" the height text is
      // "720x2", which toInt refuses, as it does an empty side.
      const auto x = size.find('x');
      if (x == std::string::npos) throw std::invalid_argument("--size needs WIDTHxHEIGHT, got '" + size + "'");
      cl.width = toInt(a, size.substr(0, x));
      cl.height = toInt(a, size.substr(x + 1));
      // Tells a size asked for from the default, even when --size names the same 1600x900.
      cl.sizeGiven = true;
      if (cl.width < 64 || cl.height < 64) throw std::invalid_argument("--size is too small: '" + size + "'");
      if (cl.width > kLargestWidth || cl.height > kLargestHeight)
        throw std::invalid_argument("--size is larger than the largest display, " + std::to_string(kLargestWidth) +
                                    "x" + std::to_string(kLargestHeight) + ": '" + size + "'");
    } else if (a == "--help" || a == "-h")
      cl.help = true;
    else
      throw std::invalid_argument("unknown switch '" + a + "'");
  }
  // The optionals are tested for being given, not for their value, so "--fight 0" counts as a
  // fight.
  if (cl.role && !cl.autoplayRuns && !cl.fightGroup)
    throw std::invalid_argument("--role chooses the role of --autoplay runs or of a --fight; give one of them too");
  if (cl.fightGroup && (cl.autoplayRuns || !cl.screenshotDir.empty() || !cl.aiDryRun.empty()))
    throw std::invalid_argument("--fight plays one fight; it goes with neither --autoplay, --screenshot-tour nor --ai-dry-run");
  return cl;
}

// The defaults and the largest size are written out here by hand; a change to CommandLine's
// defaults or to the size limits has to be made in this text too.
const char* usage() {
  return "usage: cloudpeak [--headless] [--frames N] [--screenshot-tour DIR] [--size WxH] [--prefs PATH]\n"
         "                 [--data-dir DIR] [--lang zh-CN|zh-TW|en] [--seed N] [--ai-dry-run GRAPH]\n"
         "                 [--autoplay N [--role ID] [--policy greedy|random]] [--fight GROUP [--role ID]]\n"
         "  --headless             run without a window (fixed 1/60 s frames), then leave\n"
         "  --frames N             frames a headless run lasts (default 120)\n"
         "  --screenshot-tour DIR  headless: write a PNG of each screen state into DIR\n"
         "  --size WxH             window size in pixels (default 1600x900, at most 7680x4320); F11 toggles\n"
         "                         fullscreen\n"
         "  --prefs PATH           preference store file (default: the user's data folder, or $CLOUDPEAK_PREFS)\n"
         "  --data-dir DIR         folder of data.tbl and the packs (default: StreamingAssets next to the game,\n"
         "                         or $CLOUDPEAK_DATA_DIR)\n"
         "  --lang LANGUAGE        play in zh-CN, zh-TW or en from now on (stored like the settings' choice)\n"
         "  --seed N               seed of the game's random generator\n"
         "  --ai-dry-run GRAPH     walk the monster AI graph GRAPH (ai/GRAPH.json) every 0.1 s without a\n"
         "                         fight, writing its log lines\n"
         "  --autoplay N           headless: play N whole runs with a simple policy on seeds --seed, --seed + 1, ...\n"
         "                         (default 1), print one line per run and a summary; the store is kept in memory\n"
         "                         unless --prefs is given\n"
         "  --fight GROUP          start in the first fight of battle map group GROUP, as a new run of its own\n"
         "                         (windowed, or headless for --frames); the store is kept in memory unless\n"
         "                         --prefs is given\n"
         "  --role ID              autoplay or fight: the role of every run, one of the role table (default:\n"
         "                         the one role creation preselects)\n"
         "  --policy NAME          autoplay: greedy (default) or random\n";
}

// The order decides: a path from --prefs wins even for autoplay, the tour or a fight. A plain
// --headless run or --ai-dry-run is not among the in-memory cases and opens the default store.
std::string prefsStorePath(const CommandLine& cl) {
  if (!cl.prefsPath.empty()) return cl.prefsPath;
  if (cl.autoplayRuns || !cl.screenshotDir.empty() || cl.fightGroup) return ":memory:";
  return engine::defaultPrefsPath();
}

}  // namespace app
