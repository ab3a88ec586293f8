#pragma once
#include "frame/base_service.h"
#include "frame/feature_module.h"
#include "frame/ui/base_panel.h"

namespace modules::topinfo {

class TopInfoModule;
// The module's screen root; its views come with the screen.
class TopInfoPanel : public kestrel::ui::basic::BasePanel<TopInfoModule> {};

class TopInfoModel {};
class TopInfoLogic : public kestrel::ui::basic::BaseService {};

class TopInfoModule : public kestrel::ui::basic::ModelServiceModule<TopInfoModel, TopInfoLogic> {
 public:
  void init() override;
};

}  // namespace modules::topinfo
