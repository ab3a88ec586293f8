#pragma once
// The base of the commands that read or act in the fight: each keeps its monster's runner and node.
#include <cstdint>

#include "ai/fork_ai_node_vo.h"
#include "battle/ai/fork_ai_monster.h"
#include "battle/roles/monster_logic.h"
#include "data/records/battle/skill_base_vo.h"

namespace forkAI::battle {

class ForkAiMonsterCmd : public IForkAiNodeCmd {
 public:
  using RunnerType = ForkAiMonster;
  ForkAiMonsterCmd(ForkAiMonster& ai, ForkAiNodeVo& node) : forkAiMonster(ai), forkAiNodeVo(node) {}

 protected:
  ForkAiMonster& forkAiMonster;  // owns this command
  ForkAiNodeVo& forkAiNodeVo;    // the node this command runs

  // The runner's monster; only outside dry-run mode, where there is one.
  modules::battle::MonsterLogic& monster() const { return *forkAiMonster.gameRole; }
};

// The skill whose id is parameter 0; throws std::invalid_argument naming the id when the skill
// table has no such skill.
const SkillBaseVo& skillOfParam(const ForkAiNodeVo& node);

}  // namespace forkAI::battle
