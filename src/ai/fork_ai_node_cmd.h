#pragma once
// The base of the commands that need only the runner: each keeps the runner and its node.
#include <cstdint>
#include <string>

#include "ai/base_fork_ai.h"
#include "ai/fork_ai_node_vo.h"

namespace forkAI {

class ForkAiNodeCmd : public IForkAiNodeCmd {
 public:
  using RunnerType = BaseForkAi;
  ForkAiNodeCmd(BaseForkAi& ai, ForkAiNodeVo& node) : forkAi(ai), forkAiNodeVo(node) {}

 protected:
  BaseForkAi& forkAi;          // owns this command
  ForkAiNodeVo& forkAiNodeVo;  // the node this command runs
};

// A parameter piece that must be an integer; throws std::invalid_argument naming it otherwise.
std::int32_t requireParamInt(const ForkAiNodeVo& node, std::size_t index);

}  // namespace forkAI
