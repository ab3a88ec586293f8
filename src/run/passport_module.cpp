#include "run/passport_module.h"

namespace modules::passport {

void PassportModule::init() {
  createModelAndService();
  RegPanel<PassportPanel>(ModuleEnum::PASSPORT, "startMenuView", "uires.abd");
}

}  // namespace modules::passport
