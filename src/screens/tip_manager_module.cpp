#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

void TipManagerModule::init() { RegPanel(ModuleEnum::TipManager, "TipManager", "uires.abd"); }

}  // namespace modules::tipmanager
