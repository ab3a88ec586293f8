#include "rewards/baolu_module.h"

namespace modules::baolu {

void BaoluModule::init() {
  createModelAndService();
  RegPanel<BaoluPanel>(ModuleEnum::Baolu, "BaoluPanel", "uires.abd");
}

}  // namespace modules::baolu
