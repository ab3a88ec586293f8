#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::passport {

class PassportModel {};
class PassportLogic : public kestrel::ui::basic::BaseService {};

class PassportModule : public kestrel::ui::basic::ModelServiceModule<PassportModel, PassportLogic> {
 public:
  void init() override;
};

}  // namespace modules::passport
