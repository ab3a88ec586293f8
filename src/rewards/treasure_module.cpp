#include "rewards/treasure_module.h"

namespace modules::treasure {

void TreasureModule::init() {
  createModelAndService();
  RegPanel<TreasurePanel>(ModuleEnum::Treasure, "TreasurePanel", "uires.abd");
}

}  // namespace modules::treasure
