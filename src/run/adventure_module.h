#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::adventure {

class AdventureModel {};
class AdventureLogic : public kestrel::ui::basic::BaseService {};

class AdventureModule : public kestrel::ui::basic::ModelServiceModule<AdventureModel, AdventureLogic> {
 public:
  void init() override;
};

}  // namespace modules::adventure
