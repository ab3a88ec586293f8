/*
 * Runs delayed and repeated actions on a simulated clock. Tests schedule an action, step the app
 * by frames or seconds and compare the frame numbers at which it ran. The expected numbers rest on
 * 60 frames per second, so a delay of 0.5 seconds falls on frame 30.
 */
#include "frame/global_coroutine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app.h"
#include "platform/time.h"

using kestrel::basic::GlobalCoroutine;

namespace {
struct GlobalCoroutineTest : ::testing::Test {
  engine::App app;
  GlobalCoroutine glb{app.scheduler()};
  std::vector<std::int64_t> calls;  // frame of each call

  void record() { calls.push_back(engine::Time::frameCount()); }
};
}  // namespace

TEST_F(GlobalCoroutineTest, IsTheInstanceWhileItLives) {
  EXPECT_EQ(GlobalCoroutine::instance, &glb);
  {
    GlobalCoroutine other(app.scheduler());
    EXPECT_EQ(GlobalCoroutine::instance, &other);
  }
  // The newer object took over the pointer and clears it when it ends; it is not handed back to
  // glb, though glb is still alive.
  EXPECT_EQ(GlobalCoroutine::instance, nullptr);
}

TEST_F(GlobalCoroutineTest, AZeroDelayRunsOnTheNextFrameNotAtOnce) {
  glb.delayApply(0, [this] { record(); });
  EXPECT_TRUE(calls.empty());
  app.runFrame();
  EXPECT_EQ(calls, (std::vector<std::int64_t>{1}));
}

TEST_F(GlobalCoroutineTest, PlainDelaysOfOneActionAllRun) {
  auto action = GlobalCoroutine::Action::of(this, &GlobalCoroutineTest::record);
  glb.delayApply(0.5f, action);
  glb.delayApply(1.0f, action);
  app.advanceSeconds(2);
  // The second call does not cancel the first, although both use the same action.
  EXPECT_EQ(calls, (std::vector<std::int64_t>{30, 60}));
}

TEST_F(GlobalCoroutineTest, ARestartableDelayRunsOnlyItsNewestCall) {
  auto action = GlobalCoroutine::Action::of(this, &GlobalCoroutineTest::record);
  glb.resetAndDelayApply(0.5f, action);
  app.advanceSeconds(0.25);
  glb.resetAndDelayApply(0.5f, action);  // 15 frames in: pushes the call to frame 45
  app.advanceSeconds(2);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{45}));
  // Restarting reuses the action's entry, and that entry stays after the call has run.
  EXPECT_EQ(glb.actionDic.size(), 1u);

  // The clock stands at frame 15 + 120 = 135, and 0.1 seconds add 6 frames: 141.
  glb.resetAndDelayApply(0.1f, action);  // after the earlier call ended: runs again
  app.advanceSeconds(1);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{45, 141}));
}

TEST_F(GlobalCoroutineTest, TimerCallsEveryFrameWithRisingElapsedTime) {
  app.runFrames(10);  // a timer started later measures from its own start
  std::vector<float> elapsed;
  glb.onTimerApply(1.0f, [&](float t) { elapsed.push_back(t); });
  app.advanceSeconds(3);
  // Sixty steps of 1/60 can round to just under 1.0, which costs one more call.
  ASSERT_GE(elapsed.size(), 60u);
  ASSERT_LE(elapsed.size(), 61u);
  for (std::size_t i = 1; i < elapsed.size(); ++i) EXPECT_GT(elapsed[i], elapsed[i - 1]);
  EXPECT_NEAR(elapsed.front(), 1.0f / 60, 1e-5);
  EXPECT_GE(elapsed.back(), 1.0f - 1e-6f);

  int never = 0;
  glb.onTimerApply(0, [&](float) { ++never; });
  glb.onTimerApply(-1, [&](float) { ++never; });
  app.runFrames(5);
  // A duration of zero or less gives no call at all, not even a final one.
  EXPECT_EQ(never, 0);
}

TEST_F(GlobalCoroutineTest, EndOfFrameDelayRunsInTheCurrentFrame) {
  struct DelaysInUpdate : engine::FrameSystems {
    GlobalCoroutineTest* t;
    explicit DelaysInUpdate(GlobalCoroutineTest* t) : t(t) {}
    void update() override {
      // The frame check schedules the action once, in the update of frame 2; a call on frame 3
      // would mean it had waited.
      if (engine::Time::frameCount() == 2) t->glb.delayApplyEndofFrame([this] { t->record(); });
    }
  };
  app.setSystems(std::make_unique<DelaysInUpdate>(this));
  app.runFrames(4);
  EXPECT_EQ(calls, (std::vector<std::int64_t>{2}));
}

TEST_F(GlobalCoroutineTest, ItsRoutinesEndWithIt) {
  int ran = 0;
  {
    GlobalCoroutine shortLived(app.scheduler());
    shortLived.delayApply(0.1f, [&] { ++ran; });
  }
  glb.delayApply(0.1f, [&] { ++ran; });
  app.runFrames(20);
  // The first delay's owner is gone before its 6 frames pass, so only the one on glb counts.
  EXPECT_EQ(ran, 1);
}
