#pragma once
// Game time, advanced once per frame by the app loop. The rules read it through `Time`.
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Fixed step (headless): time is frameCount * step exactly, so runs are repeatable.
  // A step of zero means the caller passes each frame's measured duration.
  explicit Clock(double fixedStep) : fixedStep_(fixedStep) {}

  // `restedSeconds`: wall time a window waited for input after the last frame. It moves time on in
  // full (nothing was due meanwhile) but is not part of deltaTime: nothing moved while it rested,
  // so what eases by deltaTime goes on from where it stood.
  void advance(double measuredDelta, double restedSeconds = 0);
  // Fixed step only: counts `frames` frames as passed without running them.
  void skipFrames(std::int64_t frames);
  void resetLevelTime() { levelStart_ = time_; }
  // Game time runs `scale` times as fast as the frames (the game speed setting): every wait, tween
  // and animation goes by game time, so all of them speed up together. A whole number, so that a
  // fixed step's time stays an exact multiple of the step.
  void setTimeScale(int scale);
  int timeScale() const { return timeScale_; }

  double fixedStep() const { return fixedStep_; }
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  double timeSinceLevelLoad() const { return time_ - levelStart_; }

 private:
  double fixedStep_;
  int timeScale_ = 1;
  std::int64_t steps_ = 0;  // fixed step: the steps of game time passed (frames × their scale)
  double time_ = 0;
  double deltaTime_ = 0;
  double levelStart_ = 0;
  std::int64_t frameCount_ = 0;
};

// Read access to the clock of the running app.
class Time {
 public:
  static double time();
  static double deltaTime();
  static std::int64_t frameCount();
  static double timeSinceLevelLoad();
  // Something moves by time in this frame: a window runs the next frame instead of resting
  // (App::requestFrame).
  static void requestFrame();
};

}  // namespace engine
