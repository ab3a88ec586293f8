#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::topinfo {

class TopInfoModel {};
class TopInfoLogic : public kestrel::ui::basic::BaseService {};

class TopInfoModule : public kestrel::ui::basic::ModelServiceModule<TopInfoModel, TopInfoLogic> {
 public:
  void init() override;
};

}  // namespace modules::topinfo
