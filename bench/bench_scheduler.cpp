// Scheduler cost of one frame while 10,000 routines wait on seconds.
#include <benchmark/benchmark.h>

#include "platform/app.h"
#include "platform/routine.h"

namespace {
engine::Routine sleeper(double seconds) {
  for (;;) co_await engine::WaitForSeconds{seconds};
}
}  // namespace

static void FrameWithTenThousandWaitingRoutines(benchmark::State& state) {
  engine::App app;
  // Waits from 1 s to 11 s: a few of them come due in any frame, as in a busy fight.
  for (int i = 0; i < 10000; ++i) app.scheduler().start(sleeper(1.0 + i * 0.001));
  for (auto _ : state) {
    app.clock().advance(0);
    app.scheduler().resumeFrame();
    app.scheduler().resumeEndOfFrame();
  }
  state.counters["live"] = static_cast<double>(app.scheduler().liveCount());
}
BENCHMARK(FrameWithTenThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);
