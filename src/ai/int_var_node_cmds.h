#pragma once
// The graph's named integer variables.
#include "ai/fork_ai_node_cmd.h"

namespace forkAI {

// Variable parameter 0, operator parameter 1 ("+", "=", "-"; others leave it), value parameter 2;
// then goes yes. A missing variable starts from 0.
class IntVarSetNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

// Yes when parameter 1 <= the variable parameter 0 <= parameter 2.
class IntVarCheckNodeCmd : public ForkAiNodeCmd {
 public:
  using ForkAiNodeCmd::ForkAiNodeCmd;
  void execute() override;
};

}  // namespace forkAI
