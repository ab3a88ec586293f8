#include "run/pause_game_module.h"

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "frame/tip_commands.h"
#include "run/passport_module.h"

namespace modules::pausegame {

namespace {
// Clearing the store alone would leave the run in memory, and the next finished node would save it
// again: the restart ends the run and goes back to the start menu.
void restartAnswered(bool yes) {
  if (yes) ModulesManager::passport->logic->runEnd.leave();
}
void exitAnswered(bool yes) {
  if (yes) ModulesManager::passport->logic->runEnd.setRunAside();
}
}  // namespace

void PauseGameLogic::close() { kestrel::ui::HideViewCmd(ModuleEnum::PauseGame).execute(); }

void PauseGameLogic::openSettings() {
  kestrel::ui::ShowViewCmd(ModuleEnum::Setting).execute();
  kestrel::ui::HideViewCmd(ModuleEnum::PauseGame).execute();
}

void PauseGameLogic::askRestart(const std::string& title) {
  tipmanager::ShowAlertCmd(title, std::string(), restartAnswered).execute();
}

void PauseGameLogic::askExit(const std::string& title) {
  tipmanager::ShowAlertCmd(title, std::string(), exitAnswered).execute();
}

void PauseGameModule::init() {
  createModelAndService();
  RegPanel<PauseGamePanel>();
}

}  // namespace modules::pausegame
