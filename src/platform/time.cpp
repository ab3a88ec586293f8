#include "platform/time.h"

#include <algorithm>

#include "platform/app.h"

namespace engine {

namespace {
// A frame longer than this (a breakpoint, a dragged window) counts as this long, so timed rules
// never jump ahead by seconds at once.
constexpr double kMaxFrameDelta = 0.1;
}  // namespace

void Clock::advance(double measuredDelta, double restedSeconds) {
  ++frameCount_;
  if (fixedStep_ > 0) {
    steps_ += timeScale_;
    deltaTime_ = fixedStep_ * timeScale_;
    time_ = static_cast<double>(steps_) * fixedStep_;
  } else {
    deltaTime_ = std::clamp(measuredDelta, 0.0, kMaxFrameDelta) * timeScale_;
    time_ += deltaTime_ + std::max(0.0, restedSeconds) * timeScale_;
  }
}

void Clock::skipFrames(std::int64_t frames) {
  if (fixedStep_ <= 0 || frames <= 0) return;
  frameCount_ += frames;
  steps_ += frames * timeScale_;
  time_ = static_cast<double>(steps_) * fixedStep_;
}

void Clock::setTimeScale(int scale) { timeScale_ = std::max(1, scale); }

double Time::time() { return App::current().clock().time(); }
double Time::deltaTime() { return App::current().clock().deltaTime(); }
std::int64_t Time::frameCount() { return App::current().clock().frameCount(); }
double Time::timeSinceLevelLoad() { return App::current().clock().timeSinceLevelLoad(); }
void Time::requestFrame() { App::current().requestFrame(); }

}  // namespace engine
