#include "run/passport/run_end.h"

#include <any>

#include "frame/commands.h"
#include "frame/event_dispatcher.h"
#include "frame/module_enum.h"
#include "frame/modules_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "run/levels_module.h"
#include "run/passport_module.h"

namespace modules::passport {

using kestrel::basic::EventDispatcher;
using kestrel::basic::Listener;

namespace {

// The fight's outcome, [won]; the fight sits above the run, so its name is spelled here.
constexpr const char* kBattleFinish = "BattleFinish";

// The screens a run may have up. Closing a node's screen, or the loot screen, may show the map
// again, so they close before the map, the top bar and the fight.
constexpr int kRunScreens[] = {ModuleEnum::Adventure,   ModuleEnum::Rest,     ModuleEnum::Shop,   ModuleEnum::Treasure,
                               ModuleEnum::BattleLoots, ModuleEnum::Battle,   ModuleEnum::Levels, ModuleEnum::TopInfo,
                               ModuleEnum::MagicWeapon, ModuleEnum::PauseGame};

}  // namespace

void RunEnd::listen() {
  stop();
  auto& global = EventDispatcher::globalDispatcher();
  global.AddEventListener(kBattleFinish, Listener::of(this, &RunEnd::onBattleFinish));
  global.AddEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &RunEnd::onShowView));
  listening_ = true;
}

void RunEnd::stop() {
  if (!listening_) return;
  auto& global = EventDispatcher::globalDispatcher();
  global.RemoveEventListener(kBattleFinish, Listener::of(this, &RunEnd::onBattleFinish));
  global.RemoveEventListener(kestrel::ui::ModuleEvent::SHOW_MAIN_VIEW, Listener::of(this, &RunEnd::onShowView));
  listening_ = false;
}

void RunEnd::endRun(bool victory) {
  if (!PassportModel::hasRole()) return;
  engine::Log::info(victory ? "run won" : "run lost");
  ModulesManager::cleaModel();
  EventDispatcher::globalDispatcher().DispatchEvent(PassportEvent::EVENT_RUN_OVER, kestrel::basic::Args{victory});
}

void RunEnd::leave() {
  // What was seen since the last finished node (a shop's shelves, a loot offer) is only in memory
  // until then; the reload below would drop it from the collection.
  ModulesManager::passport->saveModel();
  // Reloaded first: with no node entered, a closing node screen finishes nothing and saves nothing.
  ModulesManager::cleaModel();
  closeRunScreens();
}

void RunEnd::setRunAside() {
  ModulesManager::passport->saveModel();
  engine::PlayerPrefs::Save();
  closeRunScreens();
}

void RunEnd::closeRunScreens() {
  ModulesManager::loadModel();
  for (int screen : kRunScreens) kestrel::ui::HideViewCmd(screen).execute();
  kestrel::ui::ShowViewCmd(ModuleEnum::START_MENU).execute();
}

void RunEnd::onBattleFinish(kestrel::basic::EventData& e) {
  const bool* won = e.aryVal.empty() ? nullptr : std::any_cast<bool>(&e.aryVal.front());
  if (won && !*won) endRun(false);
}

void RunEnd::onShowView(kestrel::basic::EventData& e) {
  if (e.intVal == ModuleEnum::Levels && ModulesManager::levels && ModulesManager::levels->logic->allChaptersCleared())
    endRun(true);
}

}  // namespace modules::passport
