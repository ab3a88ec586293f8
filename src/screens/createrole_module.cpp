#include "screens/createrole_module.h"

namespace modules::createrole {

void CreateroleModule::init() { RegPanel<CreaterolePanel>(); }

}  // namespace modules::createrole
