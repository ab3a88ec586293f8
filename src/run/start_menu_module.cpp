#include "run/start_menu_module.h"

namespace modules::startmenu {

void StartMenuModule::init() {
  logic = RegService<StartMenuLogic>();
  RegPanel<StartMenuPanel>(ModuleEnum::START_MENU, "startMenuPanel", "uires.abd");
}

}  // namespace modules::startmenu
