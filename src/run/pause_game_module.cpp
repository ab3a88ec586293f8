#include "run/pause_game_module.h"

namespace modules::pausegame {

void PauseGameModule::init() {
  createModelAndService();
  RegPanel<PauseGamePanel>(ModuleEnum::PauseGame, "PauseGamePanel", "uires.abd");
}

}  // namespace modules::pausegame
