#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"

namespace modules::setting {

class SettingModel {};
class SettingLogic : public kestrel::ui::basic::BaseService {};

class SettingModule : public kestrel::ui::basic::ModelServiceModule<SettingModel, SettingLogic> {
 public:
  void init() override;
};

}  // namespace modules::setting
