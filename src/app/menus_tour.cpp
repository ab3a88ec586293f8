/*
 * Walks the menus once per language, taking each picture at 1920x1080 and then 1280x720. A pass
 * sets the language before it opens a screen, then shows the settings over the start menu, a fight
 * with its pause menu, and the map, and hides each again before the next stage. The help overlays'
 * PlayerPrefs keys are the state the passes share: a key is deleted just before the screen that
 * shows its overlay, and both are written back at the end.
 */
#include "app/menus_tour.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/battle_event.h"
#include "frame/base_module.h"
#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui/base_panel.h"
#include "platform/input/action_scope.h"
#include "platform/input/event_system.h"
#include "platform/player_prefs.h"
#include "platform/ui/widgets/dropdown.h"
#include "run/levels/node_vo.h"
#include "run/levels_module.h"
#include "run/modules_extension.h"
#include "run/pause_game_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "screens/menus/help_canvas.h"

namespace app {

namespace {

// Upper bound on frames for each wait, so a screen or language that never arrives ends the wait
// instead of hanging the tour.
constexpr int kFrameLimit = 1200;
// The screens whose templates place a help overlay, by its key.
constexpr const char* kHelpKeys[] = {"battle", "map"};

// Gives null for a null module, a module without a panel and a panel that is not active in the
// hierarchy alike, so open can poll it from the moment the command is issued.
engine::GameObject* shown(kestrel::ui::basic::BaseModule* module) {
  auto* panel = module ? module->getPanel() : nullptr;
  return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
}

// Checks before each frame, so a screen that is up at once costs none. Null means it was still not
// up after kFrameLimit frames, and the callers that take pictures of the screen then skip them.
engine::GameObject* open(engine::App& app, int moduleID, kestrel::ui::basic::BaseModule* module) {
  kestrel::ui::ShowViewCmd(moduleID).execute();
  for (int i = 0; i < kFrameLimit && !shown(module); ++i) app.runFrame();
  return shown(module);
}

}  // namespace

void skipHelpOverlays() {
  for (const char* key : kHelpKeys) engine::PlayerPrefs::SetInt(std::string(modules::menus::HelpCanvas::kKeyPrefix) + key, 1);
}

void shootMenus(engine::App& app, std::int32_t group, const TourShot& shot) {
  auto both = [&](const std::string& name) {
    shot(name + "_1920x1080", 1920, 1080);
    shot(name + "_1280x720", 1280, 720);
  };
  for (const auto& [lanID, language] : {std::pair{0, "zh_cn"}, std::pair{1, "zh_tw"}, std::pair{2, "en"}}) {
    ModulesManager::setting->logic->changeOrLoadLanID(lanID);
    // Language 0 is not waited for; the others run frames until currentLanAb is set or the limit
    // is reached.
    for (int i = 0; i < kFrameLimit && lanID != 0 && !ModulesManager::currentLanAb; ++i) app.runFrame();
    const std::string suffix = std::string("_") + language;

    open(app, ModuleEnum::START_MENU, ModulesManager::startMenu);
    if (engine::GameObject* settings = open(app, ModuleEnum::Setting, ModulesManager::setting)) {
      if (auto* languages = settings->Find("cmbox_lan")->GetComponent<engine::Dropdown>()) languages->Show();
      app.runFrames(3);
      both("settings_languages" + suffix);
    }
    kestrel::ui::HideViewCmd(ModuleEnum::Setting).execute();
    kestrel::ui::HideViewCmd(ModuleEnum::START_MENU).execute();

    // The seen mark has to go before the fight loads, or the overlay would stay away from its
    // picture.
    engine::PlayerPrefs::DeleteKey(std::string(modules::menus::HelpCanvas::kKeyPrefix) + "battle");
    r3::shared::ModulesExtension::loadBattle(static_cast<std::int32_t>(modules::levels::LevelEventType::MONSTER),
                                             group);
    app.advanceSeconds(4);
    both("help_battle" + suffix);
    if (engine::GameObject* pause = open(app, ModuleEnum::PauseGame, ModulesManager::pauseGame)) {
      app.runFrames(3);
      both("pause_menu" + suffix);
      engine::EventSystem::current().pressWithoutPointer(*pause->Find("buttons/btn_exit"));
      app.runFrames(10);
      both("pause_exit_alert" + suffix);
      engine::ActionScope::perform(engine::InputAction::Back);  // the confirmation says no
      app.runFrames(2);
    }
    kestrel::ui::HideViewCmd(ModuleEnum::PauseGame).execute();
    // Sent whether or not the pause menu came up, so the fight is left before the map opens.
    kestrel::basic::EventDispatcher::globalDispatcher().DispatchEvent(modules::battle::BattleEvent::ExitBattle,
                                                                      kestrel::basic::Args{});
    app.advanceSeconds(1);

    engine::PlayerPrefs::DeleteKey(std::string(modules::menus::HelpCanvas::kKeyPrefix) + "map");
    if (open(app, ModuleEnum::Levels, ModulesManager::levels)) {
      app.runFrames(5);
      both("help_map" + suffix);
    }
    kestrel::ui::HideViewCmd(ModuleEnum::Levels).execute();
    app.runFrames(2);
  }
  // The loop ends in language 2 with both overlay keys deleted, so language and marks are put back
  // for the pictures that follow.
  ModulesManager::setting->logic->changeOrLoadLanID(0);
  skipHelpOverlays();
}

}  // namespace app
