#pragma once
// `cloudpeak --autoplay N`: plays N whole runs headless through the game's modules with a simple
// policy, printing one line per run and a summary. Run i (from 0) plays on seed `seed + i`.
#include <cstdint>
#include <optional>
#include <ostream>

#include "app/autoplay/policy.h"
#include "platform/app.h"

namespace app::autoplay {

struct AutoplayOptions {
  int runs = 1;
  std::uint32_t seed = 1;
  std::optional<std::int32_t> role;  // none: the role that role creation preselects
  PolicyKind policy = PolicyKind::Greedy;
};

// Runs the frames of a launched game until its modules are up and the start menu asked for; false
// when the boot failed or took too long.
bool waitForBoot(engine::App& app);

// From a launched game: waits for the boot to bring the start menu up, plays the runs and prints
// their lines and the summary to `out`. Returns 0; on a failed boot, an error or an endless fight
// or run, writes the reason and the run's seed to `err` and returns 1.
int runAutoplay(engine::App& app, const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app::autoplay
