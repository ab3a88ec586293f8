#pragma once
#include <memory>

#include "frame/base_module.h"
#include "frame/base_service.h"

namespace modules::startmenu {

class StartMenuLogic : public kestrel::ui::basic::BaseService {};

class StartMenuModule : public kestrel::ui::basic::BaseModule {
 public:
  std::unique_ptr<StartMenuLogic> logic;

  void init() override;
};

}  // namespace modules::startmenu
