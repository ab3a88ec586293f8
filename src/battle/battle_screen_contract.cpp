/*
 * Turns the battle panel's calls into a global event, view commands and the finishing of a map
 * node, keeping no state of its own.
 */
#include "battle/battle_screen_contract.h"

#include <string>

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "battle/battle_module.h"
#include "run/levels_module.h"

namespace modules::battle::battle_screen {

void ready() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      "InitPanel" + std::to_string(ModuleEnum::Battle), kestrel::basic::Args{});
}

void decided(bool won) {
  if (ModulesManager::battle && won) kestrel::ui::ShowViewCmd(ModuleEnum::BattleLoots).execute();
}

void left() {
  kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute();
  // The hide command has already run, so the screen closes even when a module is absent; only
  // finishing the node needs both.
  if (!ModulesManager::battle || !ModulesManager::levels) return;
  const BattleMapBaseVo* map = ModulesManager::battle->model->currentMapVo;
  if (map && map->RandomEventBase == 0) ModulesManager::levels->logic->NodeFinish();
}

}  // namespace modules::battle::battle_screen
