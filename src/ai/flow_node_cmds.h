#pragma once
// Commands that steer a walk without reading anything but their own parameters and counters.
#include <cstdint>

#include "ai/fork_ai_node_cmd.h"

namespace forkAI {

// Parameter 0 not zero: a stop whose yes successor runs at the next walk; else a pass-through.
class EmptyNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

// The first N executions (N = parameter 0) go yes, all later ones no.
class ExeLimitTimeNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
  std::int32_t executedTime = 0;
};

// Writes its raw parameter to the error log, then goes yes.
class PrintNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

// With period X (parameter 0) and position k (parameter 1): executions k, k + X, k + 2X ... go yes.
// X = 0 makes only the k-th execution go yes.
class ExeOnceEveryXNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
  std::int32_t executedTime = 0;
};

// Goes yes at once, and one frame later points the main walk at node parameter 0: an event chain
// puts the pointer back when it ends, so this is how a chain switches the monster to another phase.
class SetMainLogicCurrentNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

}  // namespace forkAI
