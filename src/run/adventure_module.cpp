/*
 * Creates the adventure module's model and service and registers its screen's panel.
 */
#include "run/adventure_module.h"

namespace modules::adventure {

void AdventureModule::init() {
  createModelAndService();
  RegPanel<AdventurePanel>(ModuleEnum::Adventure, "AdventurePanel", "uires.abd", {"battle.abd"});
}

}  // namespace modules::adventure
