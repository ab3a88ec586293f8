#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::treasure {

class TreasureModel {};
class TreasureLogic : public kestrel::ui::basic::BaseService {};

class TreasureModule : public kestrel::ui::basic::ModelServiceModule<TreasureModel, TreasureLogic> {
 public:
  void init() override;
};

}  // namespace modules::treasure
