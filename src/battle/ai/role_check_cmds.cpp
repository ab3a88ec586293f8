/*
 * Tests or changes the runner's own monster and passes the result to executeNext. monster()
 * dereferences gameRole, so each use stands behind the skipsGameLogic test.
 */
#include "battle/ai/role_check_cmds.h"

#include <algorithm>
#include <cstdint>

#include "ai/fork_ai_node_cmd.h"

namespace forkAI::battle {

void HPRangeCheckCmd::execute() {
  bool yes = true;
  if (!forkAiMonster.skipsGameLogic()) {
    const std::int64_t hpMax = monster().hpMax();
    // The 64-bit product cannot overflow, and a max of 0 counts as 0 percent. Rounding down makes
    // 1 HP of 300 0 percent, and 199 of 200 99.
    const std::int64_t percent = hpMax == 0 ? 0 : std::int64_t{monster().hp()} * 100 / hpMax;
    yes = forkAiMonster.getParamInt(0) <= percent && percent <= forkAiMonster.getParamInt(1);
  }
  forkAiMonster.executeNext(yes);
}

void BuffCheckCmd::execute() {
  bool yes = true;
  if (!forkAiMonster.skipsGameLogic()) {
    const std::int32_t group = forkAiMonster.getParamInt(0);
    yes = std::any_of(monster().buffs.begin(), monster().buffs.end(),
                      [group](const auto& buff) { return buff && buff->baseVo && buff->baseVo->marshalling == group; });
  }
  forkAiMonster.executeNext(yes);
}

void ClearBuffCmd::execute() {
  if (!forkAiMonster.skipsGameLogic())
    for (std::size_t i = 0; i < forkAiNodeVo.paramArray.size(); ++i)
      monster().clearBuff(requireParamInt(forkAiNodeVo, i));
  forkAiMonster.executeNext(true);
}

}  // namespace forkAI::battle
