/*
 * Switches role highlights by sending an event with the role and an on/off flag through the global
 * dispatcher, taking the roles from the battle model. What is lit is not remembered here, so
 * clearing sends "off" to roles that were never lit as well. Without a battle module both
 * functions do nothing.
 */
#include "screens/battle/target_tips.h"

#include <memory>

#include "battle/battle_event.h"
#include "battle/roles/battle_access.h"
#include "data/base_data.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"

namespace modules::battle {

namespace {

void tip(const std::shared_ptr<BaseRoleLogic>& role, bool on) {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(BattleEvent::AttackTargetSelTip,
                                                                    kestrel::basic::Args{role, on});
}

}  // namespace

void showTargetTips(const CardInstVo& card) {
  if (!ModulesManager::battle || card.skill == 0) return;
  const auto skill = BaseData::SkillBaseMap.find(card.skill);
  // A skill id that is missing from the table lights nothing.
  if (skill == BaseData::SkillBaseMap.end()) return;
  const BattleModel& model = battleModel();
  if (skill->second.target == SkillTargetEnum::ALL_ENEMIES) {
    for (const auto& monster : model.enemyStates) tip(monster, true);
  } else if (skill->second.target == SkillTargetEnum::SELF && model.myState) {
    tip(model.myState, true);
  }
}

void clearTargetTips() {
  if (!ModulesManager::battle) return;
  const BattleModel& model = battleModel();
  for (const auto& monster : model.enemyStates) tip(monster, false);
  if (model.myState) tip(model.myState, false);
}

}  // namespace modules::battle
