#pragma once
// The start menu: starting a new run or continuing the stored one.
#include <memory>

#include "frame/base_module.h"
#include "frame/base_service.h"
#include "frame/ui/base_panel.h"

namespace modules::startmenu {

class StartMenuModule;
class StartMenuView;

// The module's screen root; it carries the menu's view, refreshed every time it is shown.
class StartMenuPanel : public kestrel::ui::basic::BasePanel<StartMenuModule> {
 public:
  void Init() override;
  void Show(const kestrel::basic::Args& args) override;

 private:
  engine::Ref<StartMenuView> view_;
};

class StartMenuLogic : public kestrel::ui::basic::BaseService {
 public:
  // Sets a stored run that cannot be continued aside, reloads every module from the store (a
  // module that fails is logged and skipped), hides the start menu, then enters the stored run or,
  // without one, opens role creation.
  void StartGame();
};

class StartMenuModule : public kestrel::ui::basic::BaseModule {
 public:
  std::unique_ptr<StartMenuLogic> logic;

  void init() override;
};

}  // namespace modules::startmenu
