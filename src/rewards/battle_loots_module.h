#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::battleloots {

class BattleLootsModel {};
class BattleLootsLogic : public kestrel::ui::basic::BaseService {};

class BattleLootsModule : public kestrel::ui::basic::ModelServiceModule<BattleLootsModel, BattleLootsLogic> {
 public:
  void init() override;
};

}  // namespace modules::battleloots
