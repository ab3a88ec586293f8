/*
 * Registers one panel type under a module id, a name and "uires.abd".
 */
#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

void TipManagerModule::init() { RegPanel<TipManagerPanel>(ModuleEnum::TipManager, "TipManager", "uires.abd"); }

}  // namespace modules::tipmanager
