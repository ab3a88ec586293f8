#include "rewards/rest_module.h"

namespace modules::rest {

void RestModule::init() {
  createModelAndService();
  RegPanel<RestPanel>(ModuleEnum::Rest, "RestPanel", "uires.abd", {"battle.abd"});
}

}  // namespace modules::rest
