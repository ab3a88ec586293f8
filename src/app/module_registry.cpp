// Creates the game's modules from the module list (frame/module_list.h); every module's header is
// included here.
#include "battle/battle_module.h"
#include "data/multi_language_extensions.h"
#include "frame/event_dispatcher.h"
#include "frame/modules_manager.h"
#include "frame/ui_event_dispatcher.h"
#include "rewards/adventure_module.h"
#include "rewards/baolu_module.h"
#include "rewards/battle_loots_module.h"
#include "rewards/drug_module.h"
#include "rewards/magic_weapon_module.h"
#include "rewards/rest_module.h"
#include "rewards/shop_module.h"
#include "rewards/treasure_module.h"
#include "run/levels_module.h"
#include "run/passport_module.h"
#include "run/pause_game_module.h"
#include "run/setting_module.h"
#include "run/start_menu_module.h"
#include "run/top_info_module.h"
#include "screens/createrole_module.h"
#include "screens/tip_manager_module.h"

// Ownership goes to allModules, while the field keeps a plain pointer to the same object. Growing
// the list moves only the unique_ptrs, so the fields set earlier stay valid.
template <class M>
void ModulesManager::add(M*& field) {
  auto module = std::make_unique<M>();
  field = module.get();
  allModules.push_back(std::move(module));
}

void ModulesManager::init() {
  removeAll();
  kestrel::basic::EventDispatcher::globalDispatcher().transmitDispatcher =
      &kestrel::basic::UIEventDispatcher::globalUIDispatcher();
// Each list entry shrinks to add(field); the other columns are dropped here. All modules are built
// before the loop below calls the first init, so one module's init can already reach another
// through its field.
#define CLOUDPEAK_ADD_SCREEN(name, id, ns, cls, field, ...) add(field);
#define CLOUDPEAK_ADD_SERVICE(ns, cls, field) add(field);
  CLOUDPEAK_MODULES(CLOUDPEAK_ADD_SCREEN, CLOUDPEAK_ADD_SERVICE)
#undef CLOUDPEAK_ADD_SCREEN
#undef CLOUDPEAK_ADD_SERVICE
  for (auto& module : allModules) module->init();
  // Reads the setting on each call instead of capturing its value, so a changed language is seen
  // by the next lookup.
  MultiLanguageExtensions::sources().lanID = [] { return setting->model->lanID; };
  loadModel();
  tipManager->loadResAndShow({});  // the tip layer is up from the start
}
