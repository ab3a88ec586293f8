#pragma once
// Nodes about the whole fight: how many monsters remain, who was hurt most, who misses most HP. In
// dry-run mode checks go yes and nothing changes.
#include "battle/ai/fork_ai_monster_cmd.h"

namespace forkAI::battle {

// Living monsters counted by filter parameter 0 (0 all, f > 0 those of monster id f, f < 0 those
// not of id -f); yes when the count <= parameter 1.
class MonsterRemianCountCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

// Yes when the monster hurt most since the hero's turn started (the first hurt of equals) lives and
// took at least parameter 0.
class HurtMostCheckCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

// The monster missing the most HP (the first of equals; the dead count as missing none): when it
// lives and misses at least parameter 0, it becomes this monster's AI target and the check goes yes.
class AnyMonsterHPCheckCmd : public ForkAiMonsterCmd {
 public:
  using ForkAiMonsterCmd::ForkAiMonsterCmd;
  void execute() override;
};

}  // namespace forkAI::battle
