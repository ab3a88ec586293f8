#include "battle/battle_module.h"

namespace modules::battle {

void BattleModule::init() {
  createModelAndService();
  RegPanel<BattlePanel>(ModuleEnum::Battle, "battlePanel", "uires.abd");
}

}  // namespace modules::battle
