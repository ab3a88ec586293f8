/*
 * Looks up the skill a node names, logs it, and either plays it through the battle logic or hands
 * it to the runner's callback.
 */
#include "battle/ai/skill_cmds.h"

#include <string>

#include "battle/roles/battle_access.h"
#include "platform/log.h"

namespace forkAI::battle {

namespace {
std::string skillText(const SkillBaseVo& skill) { return std::to_string(skill.ID) + "(" + skill.skillName + ")"; }
}  // namespace

void UseSkillCmd::execute() {
  // Looked up ahead of the dry-run test, so an unknown skill id throws in a dry run as well.
  const SkillBaseVo& skill = skillOfParam(forkAiNodeVo);
  engine::Log::debug("AI使用技能:" + skillText(skill));
  if (!forkAiMonster.skipsGameLogic())
    modules::battle::battleLogic().enemyRealAttack(forkAiMonster.gameRole, &skill, false);
  forkAiMonster.executeNext(true);
}

void CalculateNextSkillCmd::execute() {
  const SkillBaseVo& skill = skillOfParam(forkAiNodeVo);
  engine::Log::debug("AI下回技能:" + skillText(skill));
  // The callback may be empty, in which case the skill is logged but not announced.
  if (!forkAiMonster.skipsGameLogic() && forkAiMonster.skillCallback) forkAiMonster.skillCallback(&skill);
  // Unlike executeNext, moveNext only places the runner on the successor, which is what ends this
  // walk.
  forkAiMonster.moveNext(true);
}

}  // namespace forkAI::battle
