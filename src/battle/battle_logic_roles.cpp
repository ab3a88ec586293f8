// Healing roles and refreshing the monsters' shown actions.
#include "battle/battle_event.h"
#include "battle/battle_logic.h"
#include "battle/roles/battle_access.h"
#include "frame/event_dispatcher.h"
#include "run/top_info_module.h"

namespace modules::battle {

void BattleLogic::addRoleHP(const std::shared_ptr<BaseRoleLogic>& role, std::int32_t hp) {
  auto& events = kestrel::basic::EventDispatcher::globalDispatcher();
  BattleModel& model = battleModel();
  // A null role falls through to the hero's branch, as does the hero.
  if (role && !dynamic_cast<const HeroLogic*>(role.get())) {
    // Only the upper limit is applied here: 18 of 20 HP healed by 5 gives 20.
    role->setHp(std::min(role->hpMax(), role->hp() + hp));
    events.DispatchEvent(BattleEvent::MpHpUpdate, kestrel::basic::Args{role});
    return;
  }
  ModulesManager::topInfo->logic->addHP(hp);
  // The run holds the hero's HP and the fight's hero mirrors it, so the copy is made after addHP
  // has settled the value.
  if (model.myState) model.myState->setHp(ModulesManager::topInfo->model->hp);
  events.DispatchEvent(BattleEvent::MpHpUpdate, kestrel::basic::Args{});
}

void BattleLogic::updateAllRolesNextSkill() {
  for (const auto& monster : battleModel().monstersNow())
    if (!monster->isDead) monster->updateNextActData();
}

}  // namespace modules::battle
