/*
 * Registers the role creation panel, which the start menu shows without a stored run.
 */
#include "screens/createrole_module.h"

namespace modules::createrole {

void CreateroleModule::init() { RegPanel<CreaterolePanel>(ModuleEnum::Createrole, "createRolePanel", "uires.abd"); }

}  // namespace modules::createrole
