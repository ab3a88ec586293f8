#include "rewards/battle_loots_module.h"

namespace modules::battleloots {

void BattleLootsModule::init() {
  createModelAndService();
  RegPanel<BattleLootsPanel>(ModuleEnum::BattleLoots, "BattleLootsPanel", "uires.abd");
}

}  // namespace modules::battleloots
