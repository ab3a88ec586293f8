#include "rewards/shop_module.h"

namespace modules::shop {

void ShopModule::init() {
  createModelAndService();
  RegPanel<ShopPanel>(ModuleEnum::Shop, "ShopPanel", "uires.abd");
}

}  // namespace modules::shop
