#pragma once
// The one fight's model and service, as the roles reach them.
#include "battle/battle_module.h"
#include "frame/modules_manager.h"

namespace modules::battle {

inline BattleModel& battleModel() { return *ModulesManager::battle->model; }
inline BattleLogic& battleLogic() { return *ModulesManager::battle->logic; }

}  // namespace modules::battle
