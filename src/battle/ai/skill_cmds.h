#pragma once
// The nodes that name a skill: one used at once, or the one announced for the monsters' next phase.
#include "battle/ai/fork_ai_monster_cmd.h"

namespace forkAI::battle {

// Plays skill parameter 0 at once as an extra action of the monster, then goes yes.
class UseSkillCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

// Announces skill parameter 0 as the monster's next action and ends the walk; the next walk
// starts at the yes successor.
class CalculateNextSkillCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

}  // namespace forkAI::battle
