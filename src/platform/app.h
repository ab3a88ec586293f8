#pragma once
// The app: owns the clock, the scheduler and the frame loop. One frame:
//   poll input, advance time, updates, routines, late updates, destroy requests, layout, render,
//   end-of-frame routines.
// Headless apps step time by a fixed amount per frame and never wait for the wall clock, so tests
// and the bot run game time as fast as the CPU allows. A window rests between frames: after a frame
// that drew nothing new it waits for input until the next routine or timed work is due, and while
// anything moves it runs at the display rate.
#include <algorithm>
#include <memory>
#include <optional>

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
  // Whether this frame put a new picture on the screen.
  virtual bool drewFrame() const { return false; }
  // The earliest game time of timed work of their own (delayed destroys), if any.
  virtual std::optional<double> nextDue() const { return std::nullopt; }
  // Waits up to `seconds` of wall time for input, returning as soon as some arrives.
  virtual void waitForInput(double /*seconds*/) {}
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

  // The time between two frames of the display, in seconds.
  static constexpr double kDisplayInterval = 1.0 / 60;
  // The longest a window waits for input at once, in seconds.
  static constexpr double kLongestRest = 1.0;
  // Something moves by time in this frame (an animation, a tween): the window runs the next frame at
  // the display rate instead of resting. Holds for the current frame only.
  void requestFrame() { frameRequested_ = true; }
  // A loading screen is up: a window runs frames back to back, waiting neither for the display nor
  // for a rest, and draws them at most at the display rate.
  void setLoading(bool loading) { loading_ = loading; }
  bool loading() const { return loading_; }
  // How long a window may wait for input after the frame just run, which took `frameSeconds`.
  struct Rest {
    double seconds = 0;
    // Nothing moves and nothing waits for a frame: the wait lasts until the earliest timed work is
    // due (at most kLongestRest) and moves time on without counting in deltaTime. Otherwise it is
    // what remains of the display interval after a drawn frame, while something moves or while a
    // routine waits for a frame or a condition.
    bool idle = false;
  };
  Rest restAfterFrame(double frameSeconds) const;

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
  void frame(double measuredDelta, double restedSeconds = 0);

  Options options_;
  Clock clock_;
  Scheduler scheduler_;
  std::unique_ptr<FrameSystems> systems_;
  bool quitRequested_ = false;
  bool frameRequested_ = false;
  bool loading_ = false;
  int exitStatus_ = 0;
};

}  // namespace engine
