/*
 * Hands out the run state's model and service as pointers their module keeps owning, and passes
 * fights on to a replaceable loader.
 */
#include "run/modules_extension.h"

#include <string>

#include "frame/modules_manager.h"
#include "platform/log.h"

namespace r3::shared {

modules::topinfo::TopInfoModel* ModulesExtension::getUserData() { return ModulesManager::topInfo->model.get(); }
modules::topinfo::TopInfoLogic* ModulesExtension::getUserLogic() { return ModulesManager::topInfo->logic.get(); }

ModulesExtension::BattleLoader& ModulesExtension::battleLoader() {
  // Empty until a loader is assigned through the returned reference, which is why loadBattle tests
  // it first.
  static BattleLoader loader;
  return loader;
}

void ModulesExtension::loadBattle(std::int32_t evnetType, std::int32_t evnetParam) {
  if (!battleLoader()) {
    engine::Log::error("cannot start the fight of battle map group " + std::to_string(evnetParam) +
                       ": the game has no battle");
    return;
  }
  battleLoader()(evnetType, evnetParam);
}

}  // namespace r3::shared
