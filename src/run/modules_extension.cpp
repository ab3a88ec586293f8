#include "run/modules_extension.h"

#include "frame/modules_manager.h"

namespace r3::shared {

modules::topinfo::TopInfoModel* ModulesExtension::getUserData() { return ModulesManager::topInfo->model.get(); }
modules::topinfo::TopInfoLogic* ModulesExtension::getUserLogic() { return ModulesManager::topInfo->logic.get(); }

}  // namespace r3::shared
