/*
 * Drives App frame by frame and reads the outcome through the static Time functions. Constructing
 * a second App while one is alive throws, so a test's App must go out of scope before another is
 * built.
 */
#include "platform/app.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
