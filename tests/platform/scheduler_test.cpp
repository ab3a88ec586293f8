/*
 * Checks the coroutine scheduler by starting routines, running App frames by hand and comparing a
 * trace of what resumed in which frame. A routine runs inside start() until its first wait; later
 * frames resume it after update and before lateUpdate, or after render for an end-of-frame wait.
 * Counters bumped by destructors show when a stopped routine's locals are gone. The fixture owns
 * the App, so time starts at frame 0 in each of its tests.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "support/frame_recorder.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitForEndOfFrame;
using engine::WaitForSeconds;
using engine::WaitUntil;

namespace {

struct SchedulerTest : ::testing::Test {
  // Declared before the app: routines still waiting at the end are destroyed with the app, and
  // their locals' destructors may write here.
  std::vector<std::string> trace;
  // Routines get pointers to these counters; the second one is for a routine that must survive
  // while others are stopped.
  int destroyed = 0, otherDestroyed = 0;
  engine::App app;
  engine::Scheduler& scheduler = app.scheduler();

  // Entries read like "after@1", so one comparison checks both the order and the frame.
  void note(const std::string& s) { trace.push_back(s + "@" + std::to_string(engine::Time::frameCount())); }
};

// The name is taken by value because the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Routine waitSecondsThenNote(SchedulerTest* t, std::string name, double seconds) {
  co_await WaitForSeconds{seconds};
  t->note(name);
}

Routine nextFrameThenNote(SchedulerTest* t, std::string name) {
  co_await NextFrame{};
  t->note(name);
}

// Counts destructions, so tests can see that a stopped routine's locals were destroyed.
struct Sentinel {
  int* count;
  ~Sentinel() { ++*count; }
};

// The condition never holds, so the sentinel is destroyed only when the routine is stopped or the
// scheduler goes away.
Routine waitForever(int* destroyed) {
  Sentinel s{destroyed};
  co_await WaitUntil{[] { return false; }};
}

}  // namespace

TEST_F(SchedulerTest, RunsSynchronouslyUntilItsFirstWait) {
  // The fixture is passed as a parameter, not captured: parameters are copied into the coroutine,
  // while captures stay in the lambda object and die with it.
  auto body = [](SchedulerTest* t) -> Routine {
    t->note("before");
    co_await NextFrame{};
    t->note("after");
  };
  scheduler.start(body(this));
  EXPECT_EQ(trace, (std::vector<std::string>{"before@0"}));
  app.runFrame();
  EXPECT_EQ(trace, (std::vector<std::string>{"before@0", "after@1"}));
  EXPECT_EQ(scheduler.liveCount(), 0u);
}

TEST_F(SchedulerTest, SecondsResumeOnTheFirstFrameAtOrAfterTheDeadline) {
  struct Case {
    double seconds;
    std::int64_t frame;
  };
  // At 60 frames a second; a zero wait still waits for the next frame.
  const Case cases[] = {{0, 1}, {1.0 / 60, 1}, {0.02, 2}, {0.4, 24}, {1.5, 90}, {2, 120}};
  // A wait of 0.02 s is 1.2 frames and so resumes on frame 2, while 0.4 s is exactly 24 frames.
  for (const auto& c : cases) scheduler.start(waitSecondsThenNote(this, std::to_string(c.seconds), c.seconds));
  app.runFrames(130);
  std::vector<std::string> expected;
  // Table order can serve as the expected order because the due frames never decrease; the two
  // waits due on frame 1 resume in the order they were started.
  for (const auto& c : cases) expected.push_back(std::to_string(c.seconds) + "@" + std::to_string(c.frame));
  EXPECT_EQ(trace, expected);
}

TEST_F(SchedulerTest, WaitsBegunDuringAFrameResumeNoEarlierThanTheNextOne) {
  struct StartsInUpdate : engine::FrameSystems {
    SchedulerTest* t;
    explicit StartsInUpdate(SchedulerTest* t) : t(t) {}
    void update() override {
      // Routines resume after update in the same frame, so without a rule against it both of these
      // would already run on frame 3.
      if (engine::Time::frameCount() == 3) {
        t->scheduler.start(nextFrameThenNote(t, "next"));
        t->scheduler.start(waitSecondsThenNote(t, "zero", 0));
      }
    }
  };
  app.setSystems(std::make_unique<StartsInUpdate>(this));
  app.runFrames(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"next@4", "zero@4"}));
}

TEST_F(SchedulerTest, DueRoutinesResumeInTheOrderTheyBeganWaiting) {
  scheduler.start(waitSecondsThenNote(this, "half-second", 0.5));  // waits from frame 0, due at frame 30
  app.runFrames(29);
  scheduler.start(nextFrameThenNote(this, "next-frame"));  // waits from frame 29, due at frame 30
  scheduler.start(waitSecondsThenNote(this, "zero", 0));
  app.runFrame();
  EXPECT_EQ(trace, (std::vector<std::string>{"half-second@30", "next-frame@30", "zero@30"}));
}

TEST_F(SchedulerTest, EndOfFrameResumesAfterDrawingInTheSameFrame) {
  std::vector<std::string> phases;
  app.setSystems(std::make_unique<testsupport::FrameRecorder>(phases));
  auto body = [](std::vector<std::string>* phases) -> Routine {
    // Moves the routine off frame 0, so its first entry lands between update and lateUpdate of
    // frame 1.
    co_await NextFrame{};
    phases->push_back("routine");
    co_await WaitForEndOfFrame{};
    phases->push_back("end of frame");
    co_await WaitForEndOfFrame{};  // begun at the end of frame 1: the end of frame 2
    phases->push_back("end of next frame");
  };
  scheduler.start(body(&phases));
  app.runFrames(2);
  std::vector<std::string> expected = {"input",      "update",  "routine",      "lateUpdate", "destroy",
                                       "layout",     "render",  "end of frame", "input",      "update",
                                       "lateUpdate", "destroy", "layout",       "render",     "end of next frame"};
  EXPECT_EQ(phases, expected);
}

TEST_F(SchedulerTest, ConditionThatAlreadyHoldsDoesNotWait) {
  bool open = true;
  auto body = [](bool* open, SchedulerTest* t) -> Routine {
    // The condition is true at the start, so "first" is noted inside start(). The second wait
    // finds it false and holds through frames 1 to 3, then resumes on frame 4 once the test sets
    // it again.
    co_await WaitUntil{[open] { return *open; }};
    t->note("first");
    *open = false;
    co_await WaitUntil{[open] { return *open; }};
    t->note("second");
  };
  scheduler.start(body(&open, this));
  EXPECT_EQ(trace, (std::vector<std::string>{"first@0"}));
  app.runFrames(3);
  open = true;
  app.runFrames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"first@0", "second@4"}));
}

TEST_F(SchedulerTest, WaitsForALoadToComplete) {
  auto load = std::make_shared<engine::AsyncOperation>();
  auto body = [](std::shared_ptr<engine::AsyncOperation> op, SchedulerTest* t) -> Routine {
    co_await *op;
    t->note("loaded");
  };
  scheduler.start(body(load, this));
  app.runFrames(2);
  // Completing the load between frames does not resume the routine on the spot; it goes on in the
  // next frame, which is frame 3.
  load->complete();
  app.runFrames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"loaded@3"}));
}

TEST_F(SchedulerTest, AwaitingARoutineStartsItAndResumesWhenItEnds) {
  auto child = [](SchedulerTest* t) -> Routine {
    t->note("child starts");
    co_await WaitForSeconds{0.1};
    t->note("child ends");
  };
  auto instant = [](SchedulerTest* t) -> Routine {
    t->note("instant");
    co_return;
  };
  // The child's 0.1 s is six frames, and the parent goes on in that same frame 6. The captured
  // lambdas are read after a wait or during start, so the parent lambda must outlive the routine.
  auto parent = [child, instant](SchedulerTest* t) -> Routine {
    co_await instant(t);  // ends at once: no frame is lost
    t->note("after instant");
    co_await child(t);
    t->note("parent goes on");
  };
  scheduler.start(parent(this));
  app.runFrames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"instant@0", "after instant@0", "child starts@0", "child ends@6",
                                             "parent goes on@6"}));
}

TEST_F(SchedulerTest, ChildFailureReachesTheAwaitingRoutineAndUnobservedFailuresAreLogged) {
  engine::Log::Capture log;
  auto failing = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("asset is null battlePanel");
  };
  auto parent = [failing](std::string* caught) -> Routine {
    try {
      // The child's exception is rethrown here and caught, which counts as observed, so it must
      // not reach the log.
      co_await failing();
    } catch (const std::runtime_error& e) {
      *caught = e.what();
    }
  };
  std::string caught;
  scheduler.start(parent(&caught));
  // Nobody awaits this one, so its failure is logged once, and the handle still gives access to
  // the error after the end.
  Routine lone = scheduler.start(failing());
  app.runFrame();
  EXPECT_EQ(caught, "asset is null battlePanel");
  EXPECT_TRUE(lone.finished());
  EXPECT_TRUE(lone.error());
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"routine failed: asset is null battlePanel"}));
}

TEST_F(SchedulerTest, StoppingEndsTheRoutineDestroysItsLocalsAndReleasesItsWaiters) {
  Routine forever = scheduler.start(waitForever(&destroyed));
  auto waiter = [](Routine r, SchedulerTest* t) -> Routine {
    co_await r;
    t->note("released");
  };
  scheduler.start(waiter(forever, this));
  app.runFrames(2);
  // Stopping acts at once: the locals are destroyed and the waiter resumes inside this call, hence
  // "released@2" with no further frame. Being stopped is not an error, so error() stays empty.
  scheduler.stop(forever);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(forever.finished());
  EXPECT_FALSE(forever.error());
  EXPECT_EQ(trace, (std::vector<std::string>{"released@2"}));
  EXPECT_EQ(scheduler.liveCount(), 0u);
}

TEST_F(SchedulerTest, StoppingAParentStopsWhatItStartedByAwaitingButNotWhatItMerelyAwaits) {
  Routine independent = scheduler.start(waitForever(&otherDestroyed));
  auto parent = [](Routine other, int* nestedDestroyed) -> Routine {
    // The routine passed here was not started before, so awaiting it starts it as part of the
    // parent, and it is stopped along with the parent.
    co_await waitForever(nestedDestroyed);
    co_await other;
  };
  Routine p = scheduler.start(parent(independent, &destroyed));
  scheduler.stop(p);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(otherDestroyed, 0);
  EXPECT_TRUE(independent.running());
}

TEST_F(SchedulerTest, StopAllEndsOnlyTheRoutinesOfThatOwner) {
  // An owner is given at start and groups routines, so that stopAll can end a whole group without
  // handles to its members.
  const auto ownerA = scheduler.newOwner(), ownerB = scheduler.newOwner();
  for (int i = 0; i < 100; ++i) scheduler.start(waitForever(&destroyed), ownerA);  // past the list's compaction
  Routine kept = scheduler.start(waitForever(&otherDestroyed), ownerB);
  scheduler.stopAll(ownerA);
  EXPECT_EQ(destroyed, 100);
  EXPECT_EQ(otherDestroyed, 0);
  EXPECT_TRUE(kept.running());
}

TEST_F(SchedulerTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  auto body = [](engine::Scheduler* s, Routine* self, SchedulerTest* t) -> Routine {
    co_await NextFrame{};
    // A running coroutine cannot be destroyed from within its own body, so the stop takes effect
    // only when it reaches the next wait.
    s->stop(*self);
    t->note("still runs to its wait");
    co_await NextFrame{};
    t->note("never");
  };
  // The handle exists only once start() returns, so the routine gets its address and reads it
  // after the first wait, when the assignment has been made.
  Routine self;
  self = scheduler.start(body(&scheduler, &self, this));
  app.runFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"still runs to its wait@1"}));
  EXPECT_TRUE(self.finished());
}

TEST_F(SchedulerTest, StartingTwiceOrStartingNothingIsRefused) {
  Routine r = scheduler.start(nextFrameThenNote(this, "x"));
  EXPECT_THROW(scheduler.start(r), std::logic_error);
  EXPECT_THROW(scheduler.start(Routine{}), std::logic_error);
}

TEST(SchedulerTeardown, DestroysWaitingRoutinesWithoutResumingAnything) {
  // These outlive the inner scope because the sentinel writes its count while the App is being
  // destroyed.
  int destroyed = 0;
  bool waiterRan = false;
  {
    engine::App app;
    Routine forever = app.scheduler().start(waitForever(&destroyed));
    auto waiter = [](Routine r, bool* ran) -> Routine {
      co_await r;
      *ran = true;
    };
    app.scheduler().start(waiter(forever, &waiterRan));
  }
  // Unlike stop(), teardown does not release waiters: the awaited routine's locals are destroyed,
  // but the waiter is never resumed.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(waiterRan);
}

TEST_F(SchedulerTest, IdleFramesAreSkippedOnlyWhileEveryRoutineWaitsForTime) {
  scheduler.start(waitSecondsThenNote(this, "late", 2.0));
  scheduler.start(waitSecondsThenNote(this, "later", 3.0));
  app.runFrame();
  // Skipping ends one frame short of the earliest deadline, at 119, so the next runFrame is frame
  // 120.
  app.skipIdleFrames();
  app.runFrame();
  EXPECT_EQ(trace, std::vector<std::string>{"late@120"});  // the first frame at or after 2 s
  scheduler.start(nextFrameThenNote(this, "soon"));
  app.skipIdleFrames();  // a routine waits for the next frame: nothing is skipped
  app.runFrame();
  EXPECT_EQ(trace.back(), "soon@121");
  // Deadlines count from when the wait began, at frame 0, so 3 s falls on frame 180 despite the
  // earlier skip.
  app.skipIdleFrames();
  app.runFrame();
  EXPECT_EQ(trace.back(), "later@180");
  app.skipIdleFrames();  // nothing waits: nothing to skip to
  app.runFrame();
  EXPECT_EQ(engine::Time::frameCount(), 181);
}
