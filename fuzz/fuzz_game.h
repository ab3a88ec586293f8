#pragma once
// The headless game every fuzzer feeds its loader in: app, stage, interface root, the app-wide
// runner, the program's dispatchers and an in-memory preference store. Made at the first input and
// kept for the process, as a loader runs inside the running game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/global_coroutine.h"
#include "platform/app.h"
#include "platform/routine.h"
#include "platform/scene/stage.h"

namespace fuzzing {

class FuzzGame {
 public:
  static FuzzGame& instance();

  // Runs `routine` until it ends, at most `maxFrames` frames; rethrows its failure. A routine that
  // runs longer has hung, which is a fault: it aborts.
  void finish(engine::Routine routine, int maxFrames);
  // Destroys `object` at once, as the destroy phase of a frame does, without starting what it holds.
  void destroyNow(engine::GameObject* object);
  // Loads the built data.tbl of dataFolder(), once; loaders that look records up need it.
  void loadGameTables();

  engine::App app;
  engine::Stage& stage = engine::Stage::install(app);
  kestrel::basic::GlobalCoroutine glb{app.scheduler()};

 private:
  FuzzGame();
};

// The folder of the built data.tbl and packs: $CLOUDPEAK_DATA_DIR (scripts/fuzz sets it).
std::filesystem::path dataFolder();
// A file of this process's scratch folder (in /dev/shm, else the temporary folder), holding
// `bytes`; a name is reused from one input to the next.
std::filesystem::path scratchFolder();
std::filesystem::path scratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size);
// Stops the process with `problem` on the error stream: the fuzzer reports it as a crash.
[[noreturn]] void fault(const std::string& problem);

}  // namespace fuzzing
