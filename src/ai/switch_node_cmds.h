#pragma once
// Weighted random choices of the next node.
#include <cstdint>

#include "ai/fork_ai_node_cmd.h"

namespace forkAI {

// Parameters: n weights (per hundred), then n node ids. Runs the node whose weight the draw hits;
// when the weights leave the draw unhit, the walk ends with the pointer on this node.
class RandomSwitchNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

// A weighted choice that depends on the previous one: each group of the parameter is the previous
// target as key, then n weights, then n node ids. The first choice uses the group keyed -1, or a
// group drawn at random.
class ComplexSwitchNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
  std::int32_t lastNodeID = -1;
};

}  // namespace forkAI
