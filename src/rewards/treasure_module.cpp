#include "rewards/treasure_module.h"

namespace modules::treasure {

void TreasureModule::init() {
  createModelAndService();
  RegPanel(ModuleEnum::Treasure, "TreasurePanel", "uires.abd");
}

}  // namespace modules::treasure
