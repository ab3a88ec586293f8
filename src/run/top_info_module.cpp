#include "run/top_info_module.h"

namespace modules::topinfo {

void TopInfoModule::init() {
  createModelAndService();
  RegPanel<TopInfoPanel>(ModuleEnum::TopInfo, "TopInfoPanel", "uires.abd");
}

}  // namespace modules::topinfo
