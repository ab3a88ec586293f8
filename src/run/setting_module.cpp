#include "run/setting_module.h"

namespace modules::setting {

void SettingModule::init() {
  createModelAndService();
  RegPanel<SettingPanel>(ModuleEnum::Setting, "SettingPanel", "uires.abd");
}

}  // namespace modules::setting
