#include "platform/app.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/routine.h"
#include "platform/time.h"

using engine::App;
using engine::Time;

TEST(AppClock, HeadlessFramesStepTimeByTheFixedAmount) {
  App app;
  EXPECT_EQ(Time::frameCount(), 0);
  app.runFrames(60);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_DOUBLE_EQ(Time::time(), 1.0);
  EXPECT_DOUBLE_EQ(Time::deltaTime(), 1.0 / 60);
  // At 60 frames a second, 2.5 s is 150 frames, taking the count from 60 to 210.
  app.advanceSeconds(2.5);
  EXPECT_EQ(Time::frameCount(), 210);
  EXPECT_DOUBLE_EQ(Time::time(), 3.5);
}

TEST(AppClock, LevelTimeRestartsWhenALevelLoads) {
  App app;
  app.runFrames(30);
  app.clock().resetLevelTime();
  app.runFrames(15);
  EXPECT_DOUBLE_EQ(Time::timeSinceLevelLoad(), 0.25);
  EXPECT_DOUBLE_EQ(Time::time(), 0.75);
}

TEST(AppClock, MeasuredFramesAreClampedSoTimeNeverJumps) {
  engine::Clock clock(0.0);
  clock.advance(0.016);
  clock.advance(5.0);  // a stalled frame
  // The steps count as 0.016, 0.1 and 0, which add up to 0.116; the negative one still counts as a
  // frame.
  clock.advance(-1.0);
  EXPECT_DOUBLE_EQ(clock.time(), 0.116);
  EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.0);
  EXPECT_EQ(clock.frameCount(), 3);
}

TEST(AppClock, ATimeScaleRunsGameTimeFasterByWholeSteps) {
  App app;
  app.runFrames(6);
  app.clock().setTimeScale(3);
  app.runFrames(6);
  EXPECT_EQ(Time::frameCount(), 12);
  EXPECT_DOUBLE_EQ(Time::time(), 24.0 / 60);
  EXPECT_DOUBLE_EQ(Time::deltaTime(), 3.0 / 60);
  app.clock().skipFrames(2);
  EXPECT_DOUBLE_EQ(Time::time(), 30.0 / 60);
  app.clock().setTimeScale(0);  // never stops or reverses time
  app.runFrame();
  EXPECT_DOUBLE_EQ(Time::time(), 31.0 / 60);

  engine::Clock measured(0.0);
  measured.setTimeScale(2);
  measured.advance(0.25, 1.0);  // a long frame counts as 0.1 s, then scaled like the rest
  EXPECT_DOUBLE_EQ(measured.deltaTime(), 0.2);
  EXPECT_DOUBLE_EQ(measured.time(), 2.2);
}

namespace {
engine::Routine waitGameSeconds(double seconds) { co_await engine::WaitForSeconds{seconds}; }
}  // namespace

TEST(AppClock, AtAGreaterSpeedAWindowRestsAndTheBotSkipsByGameTime) {
  App app;
  app.clock().setTimeScale(3);
  app.scheduler().start(waitGameSeconds(0.6));
  EXPECT_NEAR(app.restAfterFrame(0.004).seconds, 0.2, 1e-9);  // 0.6 s of game time at 3x
  app.skipIdleFrames();
  app.runFrame();
  EXPECT_NEAR(Time::time(), 0.6, 1e-9);
  EXPECT_EQ(Time::frameCount(), 12);
}

TEST(AppClock, OnlyOneAppAtATime) {
  App app;
  EXPECT_THROW(App second, std::logic_error);
  EXPECT_EQ(&App::current(), &app);
}

TEST(AppClock, RunStopsWhenAskedToQuit) {
  App app;
  struct QuitAfterThree : engine::FrameSystems {
    void update() override {
      if (Time::frameCount() == 3) App::current().quit();
    }
  };
  app.setSystems(std::make_unique<QuitAfterThree>());
  app.run();
  EXPECT_EQ(Time::frameCount(), 3);
}

TEST(AppClock, ARestMovesTimeOnWithoutCountingInTheFrameStep) {
  engine::Clock clock(0.0);
  clock.advance(0.016);
  clock.advance(0.01, 2.5);  // the window rested 2.5 s for input
  EXPECT_DOUBLE_EQ(clock.time(), 2.526);
  EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.01);
}

namespace {

engine::Routine waitSeconds(double seconds) { co_await engine::WaitForSeconds{seconds}; }
engine::Routine waitFrames() {
  for (;;) co_await engine::NextFrame{};
}

struct ShownSystems : engine::FrameSystems {
  bool drew = false;
  std::optional<double> due;
  bool drewFrame() const override { return drew; }
  std::optional<double> nextDue() const override { return due; }
};

}  // namespace

TEST(AppRest, AWindowRestsUntilTheFirstTimedWorkAndRunsAtTheDisplayRateWhileAnythingMoves) {
  App app;
  auto systems = std::make_unique<ShownSystems>();
  ShownSystems& shown = *systems;
  app.setSystems(std::move(systems));
  app.runFrame();
  const double frame = 0.004;  // how long the frame took
  const double toNextFrame = App::kDisplayInterval - frame;

  // Nothing waits: as long as a rest may last.
  EXPECT_TRUE(app.restAfterFrame(frame).idle);
  EXPECT_DOUBLE_EQ(app.restAfterFrame(frame).seconds, App::kLongestRest);

  // Routines waiting for time, or timed work of the scene: until the earliest.
  app.scheduler().start(waitSeconds(0.5));
  app.scheduler().start(waitSeconds(0.3));
  EXPECT_NEAR(app.restAfterFrame(frame).seconds, 0.3, 1e-9);
  shown.due = Time::time() + 0.2;
  EXPECT_NEAR(app.restAfterFrame(frame).seconds, 0.2, 1e-9);
  EXPECT_TRUE(app.restAfterFrame(frame).idle);
  shown.due = Time::time() - 1;  // overdue: no shorter than one display interval
  EXPECT_NEAR(app.restAfterFrame(frame).seconds, toNextFrame, 1e-9);
  shown.due.reset();

  // A drawn frame, something asking for the next frame, a routine waiting for frames: the rest of
  // the display interval, which is no idle rest; none after a frame longer than the interval.
  const auto expectDisplayRate = [&](const char* what) {
    EXPECT_NEAR(app.restAfterFrame(frame).seconds, toNextFrame, 1e-9) << what;
    EXPECT_FALSE(app.restAfterFrame(frame).idle) << what;
    EXPECT_EQ(app.restAfterFrame(2 * App::kDisplayInterval).seconds, 0) << what;
  };
  shown.drew = true;
  expectDisplayRate("a drawn frame");
  shown.drew = false;
  app.requestFrame();
  expectDisplayRate("an object that moves");
  app.runFrame();  // a request holds for its frame only
  EXPECT_TRUE(app.restAfterFrame(frame).idle);
  app.scheduler().start(waitFrames());
  expectDisplayRate("a routine waiting for frames");
}
