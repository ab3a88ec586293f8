#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::baolu {

class BaoluModel {};
class BaoluLogic : public kestrel::ui::basic::BaseService {};

class BaoluModule : public kestrel::ui::basic::ModelServiceModule<BaoluModel, BaoluLogic> {
 public:
  void init() override;
};

}  // namespace modules::baolu
