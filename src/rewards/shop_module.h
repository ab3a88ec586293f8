#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::shop {

class ShopModule;
// The module's screen root; its views come with the screen.
class ShopPanel : public kestrel::ui::basic::BasePanel<ShopModule> {};

class ShopModel {};
class ShopLogic : public kestrel::ui::basic::BaseService {};

class ShopModule : public kestrel::ui::basic::ModelServiceModule<ShopModel, ShopLogic> {
 public:
  void init() override;
};

}  // namespace modules::shop
