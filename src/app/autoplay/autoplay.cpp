#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/autoplay/run_player.h"
#include "app/autoplay/run_tally.h"
#include "app/autoplay/silent_sound.h"
#include "frame/modules_manager.h"
#include "platform/log.h"

namespace app::autoplay {

namespace {
constexpr int kBootFrameLimit = 600;
constexpr std::size_t kErrorsShownOnFailure = 10;  // the last ones, before the reason

bool booted() { return ModulesManager::startMenu && ModulesManager::passport; }

// A routine of the game ended by an exception. The screens whose templates the packs lack fail
// their loading this way too ("asset is null<template>"), which is expected headless.
bool isFailure(const std::string& line) {
  return line.starts_with("routine failed: ") && !line.starts_with("routine failed: asset is null");
}
}  // namespace

bool waitForBoot(engine::App& app) {
  for (int i = 0; i < kBootFrameLimit && !booted() && !app.quitRequested(); ++i) app.runFrame();
  return booted() && !app.quitRequested();
}

int runAutoplay(engine::App& app, const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
  {
    engine::Log::Capture bootLog;  // the boot's lines are shown only when it fails
    if (!waitForBoot(app)) {
      for (const std::string& line : bootLog.errors()) err << "  logged: " << line << '\n';
      err << "autoplay: the game did not boot\n";
      return 1;
    }
  }
  const SilentSound silent;
  Policy policy(options.policy);
  RunTally tally;
  RunPlayer player(app, policy, tally);
  for (int run = 0; run < options.runs; ++run) {
    const std::uint32_t seed = options.seed + static_cast<std::uint32_t>(run);
    // The run's log lines are kept, not printed: its errors go into the summary.
    engine::Log::Capture log;
    try {
      const RunLine line = player.play(options.role, seed);
      for (const std::string& error : log.errors())
        if (isFailure(error)) throw std::runtime_error(error);
      out << line << '\n';
    } catch (const std::exception& e) {
      const std::vector<std::string> errors = log.errors();
      const std::size_t shown = std::min<std::size_t>(errors.size(), kErrorsShownOnFailure);
      for (std::size_t i = errors.size() - shown; i < errors.size(); ++i) err << "  logged: " << errors[i] << '\n';
      err << "autoplay: run " << run + 1 << " seed " << seed << " failed: " << e.what() << '\n';
      return 1;
    }
    for (const std::string& line : log.errors()) tally.errorLogged(line);
  }
  tally.printSummary(out);
  out.flush();
  return 0;
}

}  // namespace app::autoplay
