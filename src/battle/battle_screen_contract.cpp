#include "battle/battle_screen_contract.h"

#include <string>

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "battle/battle_module.h"

namespace modules::battle::battle_screen {

void ready() {
  kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(
      "InitPanel" + std::to_string(ModuleEnum::Battle), kestrel::basic::Args{});
}

void decided(bool won) {
  if (ModulesManager::battle && won) kestrel::ui::ShowViewCmd(ModuleEnum::BattleLoots).execute();
}

void left() { kestrel::ui::HideViewCmd(ModuleEnum::Battle).execute(); }

}  // namespace modules::battle::battle_screen
