#pragma once
// Nodes about the monster itself: its HP and its buffs. In dry-run mode checks go yes and nothing
// changes.
#include "battle/ai/fork_ai_monster_cmd.h"

namespace forkAI::battle {

// Yes when parameter 0 <= HP percent (rounded down) <= parameter 1.
class HPRangeCheckCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

// Yes when the monster holds a buff of group parameter 0.
class BuffCheckCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

// Removes the first buff of each group the parameters name, in order; then goes yes.
class ClearBuffCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

}  // namespace forkAI::battle
