/*
 * Builds the one headless game that the fuzz targets share and gives them helpers to drive it. A
 * target writes its input to a scratch file or hands the bytes over directly, then runs the
 * loader. Errors a loader throws travel back to the target, while broken expectations go through
 * fault and end the process.
 */
#include "fuzz_game.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/ui/uguiroot.h"
#include "frame/ui_event_dispatcher.h"
#include "platform/player_prefs.h"
#include "platform/ui/canvas.h"

namespace fuzzing {

FuzzGame& FuzzGame::instance() {
  static FuzzGame game;
  return game;
}

// The members are initialised before this body runs, so the stage is already installed when
// objects are created here.
FuzzGame::FuzzGame() {
  engine::PlayerPrefs::open(":memory:");
  kestrel::basic::EventDispatcher::globalDispatcher().transmitDispatcher =
      &kestrel::basic::UIEventDispatcher::globalUIDispatcher();
  auto* uiRoot = engine::GameObject::create("uiroot", nullptr, engine::GameObject::Kind::Interface);
  uiRoot->rectTransform()->sizeDelta = {1920, 1080};
  kestrel::uguihelp::UguiRoot::init(uiRoot->AddComponent<engine::Canvas>());
}

void FuzzGame::finish(engine::Routine routine, int maxFrames) {
  app.scheduler().start(routine);
  for (int frame = 0; frame < maxFrames && !routine.finished(); ++frame) app.runFrame();
  // Checked before the error, since a routine still running has no outcome to rethrow.
  if (!routine.finished()) fault("the load did not end within " + std::to_string(maxFrames) + " frames");
  if (routine.error()) std::rethrow_exception(routine.error());
}

void FuzzGame::destroyNow(engine::GameObject* object) {
  engine::Destroy(object);
  stage.flushDestroyed();
}

void FuzzGame::loadGameTables() {
  if (BaseData::isInit) return;
  try {
    finish(BaseData::init(), 100);
  } catch (const std::exception& e) {
    // A failure here comes from the built tables, not the fuzz input, so it aborts instead of
    // reaching the target's handlers.
    fault(std::string("the built tables do not load: ") + e.what());
  }
}

std::filesystem::path dataFolder() {
  const char* folder = std::getenv("CLOUDPEAK_DATA_DIR");
  if (!folder || !*folder) fault("CLOUDPEAK_DATA_DIR names no data folder (scripts/fuzz sets it)");
  return folder;
}

std::filesystem::path scratchFolder() {
  // In memory where the system offers it: an input is written for every run, and a busy disk
  // must not look like a fault of the loader.
  const std::filesystem::path shared = "/dev/shm";
  const auto base = std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path();
  // The process id keeps fuzzers running side by side from overwriting each other's inputs.
  return base / ("cloudpeak-fuzz-" + std::to_string(getpid()));
}

std::filesystem::path scratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
  const auto file = scratchFolder() / name;
  // A name may hold a subfolder, as "ai/fuzz.json" does.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  // Flushing brings out buffered write failures before a loader opens the file.
  if (!out.flush()) fault("cannot write " + file.string());
  return file;
}

void fault(const std::string& problem) {
  std::fprintf(stderr, "fuzz fault: %s\n", problem.c_str());
  // An exception could be swallowed by a target that catches std::exception; abort cannot.
  std::abort();
}

}  // namespace fuzzing
