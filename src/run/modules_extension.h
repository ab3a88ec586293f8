#pragma once
// Every service reaches the run state (the TopInfo model and service) through these shortcuts.
#include "run/top_info_module.h"

namespace r3::shared {

struct ModulesExtension {
  static modules::topinfo::TopInfoModel* getUserData();
  static modules::topinfo::TopInfoLogic* getUserLogic();
};

}  // namespace r3::shared
