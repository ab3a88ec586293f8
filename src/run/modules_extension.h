#pragma once
// Every service reaches the run state (the TopInfo model and service) through these shortcuts, and
// starts a fight through the battle's loader.
#include <cstdint>
#include <functional>

#include "run/top_info_module.h"

namespace r3::shared {

struct ModulesExtension {
  static modules::topinfo::TopInfoModel* getUserData();
  static modules::topinfo::TopInfoLogic* getUserLogic();

  // The battle sits above the run; its module installs the loader when it is initialised and takes
  // it back when it goes. The map and the random events start fights through loadBattle.
  using BattleLoader = std::function<void(std::int32_t evnetType, std::int32_t evnetParam)>;
  static BattleLoader& battleLoader();
  // Starts a fight over the battle map group evnetParam; without a battle, logs an error.
  static void loadBattle(std::int32_t evnetType, std::int32_t evnetParam);
};

}  // namespace r3::shared
