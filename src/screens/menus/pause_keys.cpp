/*
 * Binds Pause and Back in the object's ActionScope to one handler that shows the pause menu and
 * returns true; the scope is added first if the object has none.
 */
#include "screens/menus/pause_keys.h"

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "platform/input/action_scope.h"
#include "platform/scene/game_object.h"

namespace modules::menus {

void PauseKeys::Awake() {
  auto* scope = GetComponent<engine::ActionScope>();
  if (!scope) scope = gameObject().AddComponent<engine::ActionScope>();
  const auto pause = [] {
    kestrel::ui::ShowViewCmd(ModuleEnum::PauseGame).execute();
    return true;
  };
  scope->on(engine::InputAction::Pause, *this, pause);
  scope->on(engine::InputAction::Back, *this, pause);
}

}  // namespace modules::menus
