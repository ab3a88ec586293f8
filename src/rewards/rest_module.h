#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::rest {

class RestModel {};
class RestLogic : public kestrel::ui::basic::BaseService {};

class RestModule : public kestrel::ui::basic::ModelServiceModule<RestModel, RestLogic> {
 public:
  void init() override;
};

}  // namespace modules::rest
