/*
 * Connects the start menu to the run: the module registers the service and the panel, the panel
 * makes its view once in Init and passes each Show on to it, and StartGame leads from the menu
 * into play.
 */
#include "run/start_menu_module.h"

#include "frame/commands.h"
#include "frame/modules_manager.h"
#include "run/passport_module.h"

namespace modules::startmenu {

std::function<StartMenuPanel::View*(StartMenuPanel&)>& StartMenuPanel::viewMaker() {
  static std::function<View*(StartMenuPanel&)> maker;
  return maker;
}

void StartMenuPanel::Init() {
  BasePanel::Init();
  if (viewMaker()) view_ = viewMaker()(*this);
}

void StartMenuPanel::Show(const kestrel::basic::Args& args) {
  BasePanel::Show(args);
  if (view_) view_->Show(args);
}

void StartMenuLogic::StartGame() {
  ModulesManager::passport->logic->setAsideDamagedRun();
  ModulesManager::loadModel();
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  // Asked after loadModel(), so the choice between login and role creation rests on the reloaded
  // state.
  if (passport::PassportModel::hasRole())
    ModulesManager::passport->logic->loginRole();
  else
    kestrel::ui::ShowViewCmd(ModuleEnum::Createrole).execute();
}

void StartMenuModule::init() {
  logic = RegService<StartMenuLogic>();
  RegPanel<StartMenuPanel>();
}

}  // namespace modules::startmenu
