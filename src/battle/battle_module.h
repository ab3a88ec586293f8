#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::battle {

class BattleModel {};
class BattleLogic : public kestrel::ui::basic::BaseService {};

class BattleModule : public kestrel::ui::basic::ModelServiceModule<BattleModel, BattleLogic> {
 public:
  void init() override;
};

}  // namespace modules::battle
