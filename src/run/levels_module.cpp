#include "run/levels_module.h"

namespace modules::levels {

void LevelsModule::init() {
  createModelAndService();
  RegPanel<LevelsPanel>(ModuleEnum::Levels, "LevelsPanel", "uires.abd");
}

}  // namespace modules::levels
