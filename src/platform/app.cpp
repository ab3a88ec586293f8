/*
 * Drives the program frame by frame, by a fixed step through runFrame() or by measured wall time
 * through run(). Both go through frame(), which calls the systems, clock and scheduler in a fixed
 * order. After each frame run() asks restAfterFrame() how long to wait, and passes idle waits to
 * the clock apart from the measured time. A global pointer holds the one App that may exist.
 */
#include "platform/app.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
App* gCurrent = nullptr;
// Absorbs the rounding of summed steps, so a time missed by a hair does not cost an extra frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

App::App() : App(Options{}) {}

App::App(Options options)
    : options_(options),
      clock_(options.headless ? options.fixedStep : 0.0),
      scheduler_(clock_),
      systems_(std::make_unique<FrameSystems>()) {
  // Throwing from here skips the destructor, so gCurrent keeps pointing to the first App.
  if (gCurrent) throw std::logic_error("only one App may exist at a time");
  gCurrent = this;
}

// Runs before the members are destroyed, so running() is already false while systems_ goes down.
App::~App() { gCurrent = nullptr; }

bool App::running() { return gCurrent != nullptr; }

App& App::current() {
  if (!gCurrent) throw std::logic_error("no App is running");
  return *gCurrent;
}

void App::setSystems(std::unique_ptr<FrameSystems> systems) {
  // Null installs the empty systems, as frame() calls systems_ unchecked.
  systems_ = systems ? std::move(systems) : std::make_unique<FrameSystems>();
}

void App::frame(double measuredDelta, double restedSeconds) {
  // Cleared before any work, so requests made during this frame still stand when restAfterFrame()
  // reads them.
  frameRequested_ = false;
  systems_->pollInput();
  clock_.advance(measuredDelta, restedSeconds);
  systems_->update();
  scheduler_.resumeFrame();
  systems_->lateUpdate();
  systems_->flushDestroyed();
  systems_->layout();
  systems_->render();
  scheduler_.resumeEndOfFrame();
}

void App::runFrame() { frame(options_.fixedStep); }

void App::runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

void App::advanceSeconds(double seconds) {
  const double end = clock_.time() + seconds;
  while (clock_.time() + kTimeEpsilon < end) runFrame();
}

void App::skipIdleFrames() {
  if (!options_.headless) return;
  const std::optional<double> due = scheduler_.nextDeadlineWhenIdle();
  if (!due) return;
  // Stops one frame short of the due one: 0.1 s ahead at 1/60 s steps is 6 frames, so 5 are
  // skipped and the sixth runs the routine.
  const double frames =
      std::ceil((*due - clock_.time() - kTimeEpsilon) / (options_.fixedStep * clock_.timeScale())) - 1;
  if (frames >= 1) clock_.skipFrames(static_cast<std::int64_t>(frames));
}

App::Rest App::restAfterFrame(double frameSeconds) const {
  if (loading_) return {};
  // Zero after a frame slower than the display. It is also the least idle wait, so overdue work
  // does not give a negative one.
  const double toNextFrame = std::max(0.0, kDisplayInterval - frameSeconds);
  if (systems_->drewFrame() || frameRequested_ || !scheduler_.waitsOnlyForTime()) return {toNextFrame, false};
  std::optional<double> due = scheduler_.nextDeadlineWhenIdle();
  if (const std::optional<double> own = systems_->nextDue(); own && (!due || *own < *due)) due = own;
  if (!due) return {kLongestRest, true};
  // Game time runs timeScale times as fast as the wall clock the window waits by.
  return {std::clamp((*due - clock_.time()) / clock_.timeScale(), toNextFrame, kLongestRest), true};
}

void App::run() {
  using Wall = std::chrono::steady_clock;
  const auto seconds = [](Wall::duration d) { return std::chrono::duration<double>(d).count(); };
  auto last = Wall::now();
  double rested = 0;  // of the time since the last frame began, how much was an idle rest
  // A quit() from before this call is forgotten, but its exit status stays.
  quitRequested_ = false;
  while (!quitRequested_) {
    const auto start = Wall::now();
    // If 0.5 s passed since the last start and 0.48 s of it was idle rest, the clock gets 0.02 and
    // 0.48.
    frame(seconds(start - last) - rested, rested);
    last = start;
    rested = 0;
    const Rest rest = restAfterFrame(seconds(Wall::now() - start));
    if (rest.seconds <= 0 || quitRequested_) continue;
    const auto restStart = Wall::now();
    systems_->waitForInput(rest.seconds);
    if (rest.idle) rested = seconds(Wall::now() - restStart);
  }
}

}  // namespace engine
