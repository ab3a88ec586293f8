/*
 * Commands that steer a walk by their parameters and run counters. getParamInt reads the runner's
 * current node and executeNext runs the rest of the walk before it returns, so parameters are read
 * and counters raised before the hand-over.
 */
#include "ai/flow_node_cmds.h"

#include <exception>

#include "platform/log.h"
#include "platform/routine.h"

namespace forkAI {

namespace {

engine::Routine moveMainWalkNextFrame(engine::Ref<BaseForkAi> ai, std::int32_t target) {
  co_await engine::NextFrame{};
  BaseForkAi* runner = ai.get();
  // The Ref is read after the wait, since the runner may be gone by then.
  if (!runner) co_return;
  try {
    runner->moveTo(target);
  } catch (const std::exception& e) {
    engine::Log::error("AI graph '" + runner->graphName() + "': SetMainLogicCurrentNodeCmd: " + e.what());
  }
}

}  // namespace

void EmptyNodeCmd::execute() {
  if (forkAi.getParamInt(0) != 0)
    forkAi.moveNext(true);
  else
    forkAi.executeNext(true);
}

void ExeLimitTimeNodeCmd::execute() {
  const bool yes = executedTime < forkAi.getParamInt(0);
  ++executedTime;
  forkAi.executeNext(yes);
}

void PrintNodeCmd::execute() {
  engine::Log::debug("打印节点:" + forkAiNodeVo.param);
  forkAi.executeNext(true);
}

void ExeOnceEveryXNodeCmd::execute() {
  const std::int32_t period = forkAi.getParamInt(0);
  const std::int32_t position = forkAi.getParamInt(1);
  // Period 3 and position 2: counts 0 to 4 give places 0, 1, 2, 0, 1, so executions 2 and 5 go
  // yes.
  const std::int32_t place = period == 0 ? executedTime : executedTime % period;
  ++executedTime;
  forkAi.executeNext(place + 1 == position);
}

void SetMainLogicCurrentNodeCmd::execute() {
  forkAi.StartCoroutine(moveMainWalkNextFrame(&forkAi, forkAi.getParamInt(0)));
  forkAi.executeNext(true);
}

}  // namespace forkAI
