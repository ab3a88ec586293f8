// Saving 20 changed 2 KB preferences into a durable file store: what one settings Save costs the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/player_prefs.h"

// Each timed round sets all twenty keys and then saves, so the figure includes the SetString
// calls.
static void SaveTwentyChangedTwoKilobyteValues(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "cloudpeak-bench-prefs-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    // The inner scope destroys the store before its folder is removed.
    engine::PrefsStore store(folder + "/prefs.sqlite");
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("deck_slot_" + std::to_string(i));
    const std::string filler(2048, 'd');
    long round = 0;
    for (auto _ : state) {
      ++round;
      // The leading round number makes every value differ from the last round's.
      for (const std::string& key : keys) store.SetString(key, std::to_string(round) + filler);
      store.Save();
    }
  }
  std::filesystem::remove_all(folder);
}
// Measured in wall time, because waiting for the disk uses no CPU time.
BENCHMARK(SaveTwentyChangedTwoKilobyteValues)->Unit(benchmark::kMillisecond)->UseRealTime();
