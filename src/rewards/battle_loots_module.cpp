#include "rewards/battle_loots_module.h"

namespace modules::battleloots {

void BattleLootsModule::init() {
  createModelAndService();
  RegPanel(ModuleEnum::BattleLoots, "BattleLootsPanel", "uires.abd");
}

}  // namespace modules::battleloots
