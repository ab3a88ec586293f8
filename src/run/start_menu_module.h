#pragma once
#include <memory>

#include "frame/base_module.h"
#include "frame/base_service.h"
#include "frame/ui/base_panel.h"

namespace modules::startmenu {

class StartMenuModule;
// The module's screen root; its views come with the screen.
class StartMenuPanel : public kestrel::ui::basic::BasePanel<StartMenuModule> {};

class StartMenuLogic : public kestrel::ui::basic::BaseService {};

class StartMenuModule : public kestrel::ui::basic::BaseModule {
 public:
  std::unique_ptr<StartMenuLogic> logic;

  void init() override;
};

}  // namespace modules::startmenu
