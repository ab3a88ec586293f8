/*
 * Holds the module registry's static state and runs the bulk operations over it. The module list
 * macro generates one typed pointer per module, while allModules owns the objects, so both have to
 * be emptied together. Interface lookups put the language pack ahead of the ordinary one.
 */
#include "frame/modules_manager.h"

#include <exception>
#include <string>

#include "frame/asset_bundle_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

// A screen entry drops its name and id and reuses the service form, so both kinds get the same
// pointer definition.
#define CLOUDPEAK_DEFINE_SCREEN(name, id, ns, cls, field, ...) CLOUDPEAK_DEFINE_SERVICE(ns, cls, field)
#define CLOUDPEAK_DEFINE_SERVICE(ns, cls, field) modules::ns::cls* ModulesManager::field = nullptr;
CLOUDPEAK_MODULES(CLOUDPEAK_DEFINE_SCREEN, CLOUDPEAK_DEFINE_SERVICE)
#undef CLOUDPEAK_DEFINE_SCREEN
#undef CLOUDPEAK_DEFINE_SERVICE
std::vector<std::unique_ptr<kestrel::ui::basic::BaseModule>> ModulesManager::allModules;
std::shared_ptr<engine::Pack> ModulesManager::currentLanAb;

void ModulesManager::removeAll() {
  allModules.clear();
#define CLOUDPEAK_FORGET_SCREEN(name, id, ns, cls, field, ...) CLOUDPEAK_FORGET_SERVICE(ns, cls, field)
#define CLOUDPEAK_FORGET_SERVICE(ns, cls, field) field = nullptr;
  CLOUDPEAK_MODULES(CLOUDPEAK_FORGET_SCREEN, CLOUDPEAK_FORGET_SERVICE)
#undef CLOUDPEAK_FORGET_SCREEN
#undef CLOUDPEAK_FORGET_SERVICE
}

std::shared_ptr<engine::Pack> ModulesManager::globalUIRes() {
  return currentLanAb ? currentLanAb : kestrel::basic::AssetBundleManager::getOne("uires.abd");
}

engine::PackResolver ModulesManager::uiResolver(std::shared_ptr<engine::Pack> pack) {
  std::vector<std::shared_ptr<engine::Pack>> chain;
  if (currentLanAb) chain.push_back(currentLanAb);
  if (!pack) pack = kestrel::basic::AssetBundleManager::getOne("uires.abd");
  // A caller may pass the language pack itself; it is then listed once, not twice.
  if (pack && pack != currentLanAb) chain.push_back(pack);
  return engine::PackResolver(std::move(chain));
}

void ModulesManager::saveModel() {
  for (auto& module : allModules) module->saveModel();
  // Preferences are written once, after every module has stored its values.
  engine::PlayerPrefs::Save();
}

void ModulesManager::cleaModel() {
  for (auto& module : allModules) module->clearModel();
  engine::PlayerPrefs::Save();
}

void ModulesManager::loadModel() {
  for (auto& module : allModules) {
    // Catching inside the loop lets the remaining modules load after one fails.
    try {
      module->loadModel();
    } catch (const std::exception& e) {
      engine::Log::error("loadModel of module " + std::to_string(module->moduleID) + " failed: " + e.what());
    }
  }
}
