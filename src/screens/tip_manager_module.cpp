#include "screens/tip_manager_module.h"

namespace modules::tipmanager {

void TipManagerModule::init() { RegPanel<TipManagerPanel>(); }

}  // namespace modules::tipmanager
