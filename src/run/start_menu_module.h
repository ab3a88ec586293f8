#pragma once
// The start menu: starting a new run or continuing the stored one.
#include <functional>
#include <memory>

#include "frame/base_module.h"
#include "frame/base_service.h"
#include "frame/ui/base_panel.h"
#include "frame/ui/base_view.h"

namespace modules::startmenu {

class StartMenuModule;

// The module's screen root; it carries the menu's view, refreshed every time it is shown.
class StartMenuPanel : public kestrel::ui::basic::BasePanel<StartMenuModule> {
 public:
  using View = kestrel::ui::basic::BaseView<StartMenuModule, StartMenuPanel>;
  // Makes the menu's view on the panel with its buttons connected. The screens fill it in (the
  // view draws and opens web pages); left empty, the panel has no view.
  static std::function<View*(StartMenuPanel&)>& viewMaker();

  void Init() override;
  void Show(const kestrel::basic::Args& args) override;

 private:
  engine::Ref<View> view_;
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
