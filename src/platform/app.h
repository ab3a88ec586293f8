#pragma once
// The app: owns the clock, the scheduler and the frame loop. One frame:
//   poll input, advance time, updates, routines, late updates, destroy requests, layout, render,
//   end-of-frame routines.
// Headless apps step time by a fixed amount per frame and never wait for the wall clock, so tests
// and the bot run game time as fast as the CPU allows.
#include <algorithm>
#include <memory>

#include "platform/scheduler.h"
#include "platform/time.h"

namespace engine {

// The per-frame work of the layers above (scene objects, interface, drawing). Empty by default.
class FrameSystems {
 public:
  virtual ~FrameSystems() = default;
  virtual void pollInput() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void flushDestroyed() {}
  virtual void layout() {}
  virtual void render() {}
};

class App {
 public:
  struct Options {
    bool headless = true;
    double fixedStep = 1.0 / 60.0;  // used when headless
  };

  App();
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The running app; throws std::logic_error when there is none.
  static App& current();
  // Whether an app exists: false while the objects of a closed app are torn down.
  static bool running();

  bool headless() const { return options_.headless; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  void setSystems(std::unique_ptr<FrameSystems> systems);

  void runFrame();
  void runFrames(int count);
  // Runs frames until `seconds` of game time have passed.
  void advanceSeconds(double seconds);
  // Headless only: when every routine waits for time, skips the frames before the first of them
  // is due, so that the next frame runs it. For runs in which nothing changes between frames but
  // through routines (the fight benchmark, the bot); objects' own per-frame work is skipped too.
  void skipIdleFrames();
  // Runs frames until quit() is called.
  void run();
  // Ends run() after this frame; `status` is what the program should exit with.
  void quit(int status = 0) {
    quitRequested_ = true;
    failWith(status);
  }
  // The program will exit with at least `status`, also after a later ordinary quit().
  void failWith(int status) { exitStatus_ = std::max(exitStatus_, status); }
  bool quitRequested() const { return quitRequested_; }
  int exitStatus() const { return exitStatus_; }

 private:
  void frame(double measuredDelta);

  Options options_;
  Clock clock_;
  Scheduler scheduler_;
  std::unique_ptr<FrameSystems> systems_;
  bool quitRequested_ = false;
  int exitStatus_ = 0;
};

}  // namespace engine
