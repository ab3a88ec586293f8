#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::shop {

class ShopModel {};
class ShopLogic : public kestrel::ui::basic::BaseService {};

class ShopModule : public kestrel::ui::basic::ModelServiceModule<ShopModel, ShopLogic> {
 public:
  void init() override;
};

}  // namespace modules::shop
