// Routines of a service or a module end with their owner; the app-wide runner's other routines go on.
#include "frame/owned_routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/base_service.h"
#include "platform/app.h"

namespace {

using kestrel::basic::GlobalCoroutine;

struct OwnedRoutinesTest : ::testing::Test {
  engine::App app;
  GlobalCoroutine glb{app.scheduler()};
  std::vector<std::string> calls;
};

// A service whose routine reads its own state after every wait, as the fight's hit sequence does.
struct CountingService : kestrel::ui::basic::BaseService {
  std::vector<std::string>* calls = nullptr;
  int hits = 0;

  engine::Routine hitThrice() {
    for (int i = 0; i < 3; ++i) {
      calls->push_back("hit " + std::to_string(++hits));
      co_await engine::WaitForSeconds{0.5};
    }
  }
};

TEST_F(OwnedRoutinesTest, AServicesRoutinesAndDelayedCallsEndWithItWhileOthersGoOn) {
  auto service = std::make_unique<CountingService>();
  service->calls = &calls;
  service->routines.start(service->hitThrice());
  service->routines.delayApply(0.2f, [this] { calls.push_back("late call"); });
  glb.delayApply(0.8f, [this] { calls.push_back("app-wide call"); });
  app.advanceSeconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit 1"}));

  service.reset();  // the module goes: its routine must not resume into the freed service
  app.advanceSeconds(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit 1", "app-wide call"}));
}

TEST_F(OwnedRoutinesTest, ARoutineThatEndsItsOwnOwnerStopsAtItsNextWait) {
  auto owner = std::make_optional<kestrel::basic::OwnedRoutines>();
  auto selfEnding = [&]() -> engine::Routine {
    calls.push_back("before");
    owner.reset();
    calls.push_back("after, on the same stack");
    co_await engine::NextFrame{};
    calls.push_back("resumed");
  };
  owner->start(selfEnding());
  app.runFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after, on the same stack"}));
}

TEST(OwnedRoutinesWithoutRunnerTest, StartingBeforeTheRunnerExistsIsAnError) {
  kestrel::basic::OwnedRoutines routines;
  EXPECT_THROW(routines.delayApply(1, [] {}), std::logic_error);
}

}  // namespace
