#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::drug {

class DrugModel {};
class DrugLogic : public kestrel::ui::basic::BaseService {};

class DrugModule : public kestrel::ui::basic::ModelServiceModule<DrugModel, DrugLogic> {
 public:
  void init() override;
};

}  // namespace modules::drug
