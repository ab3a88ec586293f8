/*
 * Decides yes or no from the state of the whole fight and sends the graph on along that branch.
 * Each command starts from yes, replaces it with a real test only when the runner may touch the
 * fight, and ends in executeNext, so a dry run follows the yes branches without reading the
 * battle. The monsters come from the battle model's list, the damage tally from the battle logic.
 */
#include "battle/ai/fight_check_cmds.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/roles/battle_access.h"
#include "platform/log.h"

namespace forkAI::battle {

namespace {

using modules::battle::MonsterLogic;

// HP below max, with the dead missing none.
std::int64_t missingHP(const MonsterLogic& m) { return m.isDead ? 0 : std::int64_t{m.hpMax()} - m.hp(); }

}  // namespace

void MonsterRemianCountCmd::execute() {
  bool yes = true;
  if (!forkAiMonster.skipsGameLogic()) {
    // Wide enough that the filter of the lowest integer negates.
    const std::int64_t filter = forkAiMonster.getParamInt(0);
    const auto& all = modules::battle::battleModel().enemyStates;
    // With filter 0 all the living count, with 7 those of id 7, with -7 those of other ids. If two
    // match, a parameter 1 of 2 goes yes and 1 goes no.
    const auto counted = std::count_if(all.begin(), all.end(), [filter](const std::shared_ptr<MonsterLogic>& m) {
      if (!m || m->isDead) return false;
      return filter == 0 || (filter > 0 ? m->monsterID == filter : m->monsterID != -filter);
    });
    yes = counted <= forkAiMonster.getParamInt(1);
  }
  forkAiMonster.executeNext(yes);
}

void HurtMostCheckCmd::execute() {
  bool yes = true;
  if (!forkAiMonster.skipsGameLogic()) {
    const auto& tally = modules::battle::battleLogic().hurtedEnemyDic;
    // The first of the largest is where a stable sort from most to least damage would start.
    const auto most =
        std::max_element(tally.begin(), tally.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // An empty tally goes no. So does a dead leader: the check does not fall back to the living
    // monster hurt next most.
    yes = most != tally.end() && most->first && !most->first->isDead;
    if (yes) {
      engine::Log::debug("mstID:" + std::to_string(most->first->monsterID));
      // With tallies of 12, 30 and 30 the second entry is the one judged; a parameter of 25 goes
      // yes, 31 goes no.
      yes = most->second >= forkAiMonster.getParamInt(0);
    }
  }
  forkAiMonster.executeNext(yes);
}

void AnyMonsterHPCheckCmd::execute() {
  bool yes = true;
  if (!forkAiMonster.skipsGameLogic()) {
    const auto& all = modules::battle::battleModel().enemyStates;
    const auto most = std::max_element(all.begin(), all.end(),
                                       [](const auto& a, const auto& b) { return missingHP(*a) < missingHP(*b); });
    // A monster at 20 of 50 HP misses 30, so it passes a parameter of 30 and fails 31.
    yes = most != all.end() && !(*most)->isDead && missingHP(**most) >= forkAiMonster.getParamInt(0);
    if (yes) {
      // Set before executeNext, so the commands down the yes branch already find the new target;
      // on no the old target stays.
      monster().aiSkillTarget = *most;
      engine::Log::debug("AnyMonsterHPCheckCmd,mstID:" + std::to_string((*most)->monsterID));
    }
  }
  forkAiMonster.executeNext(yes);
}

}  // namespace forkAI::battle
