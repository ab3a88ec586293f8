#include "run/passport_module.h"

namespace modules::passport {

void PassportModule::init() {
  createModelAndService();
  RegPanel(ModuleEnum::PASSPORT, "startMenuView", "uires.abd");
}

}  // namespace modules::passport
