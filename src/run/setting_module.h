#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::setting {

class SettingModule;
// The module's screen root; its views come with the screen.
class SettingPanel : public kestrel::ui::basic::BasePanel<SettingModule> {};

class SettingModel {};
class SettingLogic : public kestrel::ui::basic::BaseService {};

class SettingModule : public kestrel::ui::basic::ModelServiceModule<SettingModel, SettingLogic> {
 public:
  void init() override;
};

}  // namespace modules::setting
