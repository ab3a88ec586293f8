#include "run/levels/map_screen_contract.h"

#include "frame/modules_manager.h"
#include "run/levels_module.h"

namespace modules::levels::map_screen {

void started() {
  if (ModulesManager::levels && !ModulesManager::levels->logic->allChaptersCleared())
    ModulesManager::levels->logic->LayoutLevels();
}

}  // namespace modules::levels::map_screen
