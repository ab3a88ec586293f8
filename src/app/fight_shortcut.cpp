/*
 * Takes the game from the start menu straight into a fight, as one routine. It waits for the menu,
 * hides it, creates a role and logs it in, then loads the battle of the group. The wait is the one
 * place where it suspends; the steps after it run in one go.
 */
#include "app/fight_shortcut.h"

#include <string>

#include "frame/commands.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "run/levels/node_vo.h"
#include "run/modules_extension.h"
#include "run/passport/role_creation.h"
#include "run/passport_module.h"
#include "run/start_menu_module.h"

namespace app {

namespace {
// Polled while the game is still booting, so a module or panel that does not exist yet counts as
// not up.
bool startMenuUp() {
  auto* panel = ModulesManager::startMenu ? ModulesManager::startMenu->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy();
}
}  // namespace

engine::Routine enterFightShortcut(std::int32_t group, std::optional<std::int32_t> role) {
  co_await engine::WaitUntil{startMenuUp};
  kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();
  // The argument of value_or is evaluated even when a role is given, so RoleCreation is built
  // either way.
  const std::int32_t hero = role.value_or(modules::passport::RoleCreation().selectedRole());
  modules::passport::PassportLogic& passport = *ModulesManager::passport->logic;
  passport.createRole(hero, {});
  passport.loginRole();
  // Closes the map view after the login, so that it does not stay over the fight.
  kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();  // as entering a node of the map does
  engine::Log::info("fight of battle map group " + std::to_string(group) + " with role " + std::to_string(hero));
  r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER), group);
}

}  // namespace app
